#pragma once

#include <vector>

#include "levelscene/views/AbsEscapeMapBufMono.h"
#include "platform/task/TaskHandle.h"

namespace platform {
class GameObject;
class ParticleSystem;
}  // namespace platform

namespace escape {

class EscapeWorldLabel;

// An ice block over a group of cells: its remaining score as text, a crack model per stage (intact to most
// broken), particles at every break; it goes half a second of real time after it ends.
class EscapeMapBufMono_Ice final : public AbsEscapeMapBufMono {
 public:
  using AbsEscapeMapBufMono::OnCreate;

  static constexpr double kLowered = 1.2;
  static constexpr double kExitRealSeconds = 0.5;
  static constexpr double kEffectRealSeconds = 0.6;

  void OnCreate(const IEscapeBufData& buf) override;
  void OnLayout(EscapeMapMono& map) override;
  void Enter() override;
  int DecreaseScore(int delta) override;
  void Exit() override;

  // 0, 1: that model only; -1: label and models hidden; any other: the last model only.
  void SetIceModelLevel(int level);
  void PlayIceEffect();

  int NeedScore() const { return need_score_; }
  int CurBufLv() const { return cur_buf_lv_; }

  EscapeWorldLabel* _text = nullptr;
  platform::GameObject* _a = nullptr;
  platform::GameObject* _b = nullptr;
  platform::GameObject* _c = nullptr;
  std::vector<platform::ParticleSystem*> _iceEffects;

 protected:
  void OnDestroy() override;

 private:
  platform::Task SwitchEffectsOffLater();
  platform::Task DestroyLater();

  std::vector<TileCoord> covers_;
  int need_score_ = 0;
  int origin_score_ = 0;
  int cur_buf_lv_ = 0;
  platform::TaskHandle ice_effect_delay_;
  platform::TaskHandle exit_delay_;
};

}  // namespace escape
