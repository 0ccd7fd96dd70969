/*
 * Keeps the count of ice left over a hole and turns it into crack stages. Init sets the full count
 * and stage 0; each DecreaseScore lowers the count, compares what is left with the starting count
 * and moves on through SetStage. SetStage plays the stage's visuals and, for the last one,
 * schedules the object to switch off.
 */
#include "levelscene/views/EscapeHoleIceMono.h"

#include <algorithm>
#include <string>

#include "levelscene/views/EscapeWorldLabel.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/Animator.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/tween/TweenManager.h"

namespace escape {
namespace {

// Indexed by stage number, so the order must match stages 0 to 3.
constexpr const char* kStageStates[] = {"EscapeHoleIce_a", "EscapeHoleIce_b", "EscapeHoleIce_c",
                                        "EscapeHoleIce_disappear"};

}  // namespace

void EscapeHoleIceMono::Init(int ice_limit) {
  need_score_ = ice_limit;
  if (ice_limit <= 0) {
    GetGameObject().SetActive(false);
    return;
  }
  origin_score_ = ice_limit;
  GetGameObject().SetActive(true);
  SetStage(0);
  if (_text != nullptr) {
    _text->SetText(std::to_string(need_score_));
  }
}

int EscapeHoleIceMono::DecreaseScore(int n, const std::vector<float>& ratios) {
  need_score_ = std::max(0, need_score_ - n);
  if (_text != nullptr) {
    _text->SetText(std::to_string(need_score_));
  }
  // A hole that had no ice has no share to crack.
  const double share = origin_score_ > 0 ? static_cast<double>(need_score_) / origin_score_ : 0.0;
  const double first = ratios.size() > 0 ? ratios[0] : 0.0;
  const double second = ratios.size() > 1 ? ratios[1] : 0.0;
  // With a limit of 8 and ratios 0.5 and 0.25, 4 left gives stage 1 and 2 left gives stage 2. One
  // large decrease can skip a stage.
  if (share > second && share <= first && cur_buf_lv_ != 1) {
    SetStage(1);
  } else if (share > 0 && share <= second && cur_buf_lv_ != 2) {
    SetStage(2);
  }
  if (need_score_ <= 0 && cur_buf_lv_ != 3) {
    SetStage(3);
  }
  return need_score_;
}

void EscapeHoleIceMono::SetStage(int stage) {
  cur_buf_lv_ = stage;
  if (stage > 0 && _starSkeleton != nullptr) {
    _starSkeleton->GetGameObject().SetActive(true);
    _starSkeleton->SetAnimation(0, "animation", false);
  }
  if (_spiderNetAni != nullptr) {
    _spiderNetAni->Play(kStageStates[stage]);
  }
  if (stage != 3) {
    return;
  }
  // Drops an earlier pending switch-off so that one timer at most is kept.
  if (delay_tween_ != nullptr) {
    delay_tween_->Kill();
  }
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    delay_tween_ = tweens->DelayedCall(kDisappearDelay, [this] { GetGameObject().SetActive(false); });
    delay_tween_->SetClock(platform::TweenClock::Real);
    delay_tween_->SetTarget(platform::TweenTarget::Of(*this));
  }
}

void EscapeHoleIceMono::OnDestroy() {
  if (delay_tween_ != nullptr) {
    delay_tween_->Kill();
  }
}

}  // namespace escape
