#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Animator;
class SkeletonAnimation;
class Tween;
}  // namespace platform

namespace escape {

class EscapeWorldLabel;

// The ice over a hole: its counter and its cracks in stages. Stage 1 once the share left is at most the
// first ratio, 2 at most the second, 3 (melted) at none; melted ice goes off kDisappearDelay of real time
// later. Each stage plays once.
class EscapeHoleIceMono final : public platform::Component {
 public:
  static constexpr float kDisappearDelay = 0.6f;

  // A limit of 0 or less: no ice, the object goes off.
  void Init(int ice_limit);
  // Lowers the counter by n (not below 0) and gives what is left; ratios are the two stage fractions.
  int DecreaseScore(int n, const std::vector<float>& ratios);
  int Remaining() const { return need_score_; }
  int Stage() const { return cur_buf_lv_; }

  EscapeWorldLabel* _text = nullptr;
  platform::Animator* _spiderNetAni = nullptr;
  platform::SkeletonAnimation* _starSkeleton = nullptr;

 protected:
  void OnDestroy() override;

 private:
  void SetStage(int stage);

  int need_score_ = 0;
  int origin_score_ = 0;
  int cur_buf_lv_ = 0;
  std::shared_ptr<platform::Tween> delay_tween_;
};

}  // namespace escape
