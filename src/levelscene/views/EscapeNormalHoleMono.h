#pragma once

#include <functional>

#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "platform/core/WeakHandle.h"
#include "puzzle/model/EscapeDataListener_Hole.h"
#include "puzzle/model/EscapeDataListener_ManEscapeProcess.h"
#include "puzzle/seam/IEscapeHoleView.h"

namespace platform {
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class Tween;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeDataManager;
class EscapeHoleIceMono;
class EscapeHoleLockKeyMono;
class EscapeHoleLockMono;
class EscapeTileContent_NormalHole;
class EscapeWorldLabel;
class SingleHoleMono;

// One hole: a ring of its colour (two rings for a two-colour hole) over its cells, its counters as text
// (men still taken, bomb taps left, ice left), and a lock or a key when it has one. Reads its record while
// on the map, and listens to the model's hole news meanwhile: it breathes in while men run into it (a light
// haptic per man collected) and twitches as each one jumps. Its tweens run on the current tween manager.
class EscapeNormalHoleMono final : public AbsEscapeTileContentMono,
                                   public IEscapeHoleView,
                                   public EscapeDataListener_Hole,
                                   public EscapeDataListener_ManEscapeProcess {
 public:
  using AbsEscapeTileContentMono::OnCreate;

  static constexpr double kClickScale = 1.07;
  static constexpr float kClickDuration = 0.12f;
  static constexpr double kRainbowScale = 1.2;
  static constexpr float kRainbowDuration = 0.2f;
  static constexpr float kLimitOverDuration = 0.3f;
  static constexpr float kLabelFadeDuration = 0.3f;
  static constexpr float kCornerFlagMove = 0.4f;

  void OnCreate(const IEscapeTileContentData& data, EscapeComponentFactory& factory) override;
  void OnLayout(EscapeMapMono& map) override;
  int GetContentId() const override { return id_; }
  void OnRelease() override;
  bool ClickEnable() const override { return click_enable_; }
  // An empty reason sets the flag directly and leaves the reason set alone.
  void SetClickEnable(bool b, const std::string& reason) override;
  std::string_view KindName() const override { return "hole"; }
  const platform::ShapeRenderer* MainShape() const override;

  void PlayClickEff() override;
  void PlayUnHidden() override { AbsEscapeTileContentMono::PlayUnHidden(); }
  void UpdateLimitUI() override;
  void UpdateSecondLayerHoleUI() override { UpdateLimitUI(); }
  void PlayLimitOverHidden() override;
  void PlaySecondLayerHoleHidden() override;
  void PlayRainbowEff() override;
  void DecreaseIceLimit(int count) override;
  void UpdateBombLimitUI(bool init_mode, bool has_man_of_color) override;

  // The key-and-lock steps, each a tween the key-lock process appends in this order: the lock readies
  // (on the locked hole), the key flies into it (on the key hole), the lock opens and hides (locked hole).
  std::shared_ptr<platform::Tween> PlayPrepareUnlock(platform::TweenManager& tweens);
  std::shared_ptr<platform::Tween> PlayKeyMoveToLock(platform::TweenManager& tweens,
                                                     EscapeNormalHoleMono& locked);
  std::shared_ptr<platform::Tween> PlayUnlockByKey(platform::TweenManager& tweens);
  // Null once opened or flown.
  EscapeHoleLockMono* LockView() const;
  EscapeHoleLockKeyMono* KeyView() const;

  void OnHoleCollectManAnimStart(int man_id, int hole_id, int action_id,
                                 IEscapeTileContentData& man) override;
  void OnHoleCollectManAnimEnd(int man_id, int hole_id, int action_id, IEscapeTileContentData& man) override;
  void OnManEscapeStartJump(int action_id, int hole_id, int man_id) override;

  // Men on their way into this hole.
  int RunningToThisManCount() const { return running_to_this_man_count_; }
  SingleHoleMono* HoleModel() const { return model_.Get(); }
  SingleHoleMono* CornerFlag() const { return corner_flag_.Get(); }

  int ColorId() const { return color_id_; }
  // The count of men still to take, as shown ("" when the hole has no limit).
  std::string LimitCounterText() const;

  platform::GameObject* _goalModelPos = nullptr;
  platform::GameObject* _secondHoleCornerPos = nullptr;
  platform::GameObject* _lockRoot = nullptr;
  EscapeWorldLabel* _limitText = nullptr;
  // The bomb's countdown and the ice's count, each beside its icon ("" when the hole has none).
  EscapeWorldLabel* _bombText = nullptr;
  EscapeWorldLabel* _iceText = nullptr;
  platform::GameObject* _bombLimitObj = nullptr;
  platform::SkeletonAnimation* _hourGlassSkeleton = nullptr;
  platform::ParticleSystem* _bombSandEffect = nullptr;
  EscapeHoleIceMono* _iceMono = nullptr;

 protected:
  void OnDestroy() override {
    StopListening();
    on_release_anim_action_ = nullptr;
  }

 private:
  void ShowModel(EscapeComponentFactory& factory);
  // The first layer's model: the two-colour one for a two-colour hole; null when it cannot be built.
  SingleHoleMono* CreateFirstLayerModel(EscapeComponentFactory& factory, platform::GameObject& parent);
  void ShowCornerFlag(EscapeComponentFactory& factory);
  // The corner flag takes the centre and becomes the hole model; the counter fades back in after it.
  void PromoteCornerFlag(SingleHoleMono& flag);
  void SetLabelAlpha(double alpha);
  void StopListening();
  void Pulse(double scale, float duration);
  void KillTweens();

  const EscapeTileContent_NormalHole* data_ = nullptr;
  EscapeDataManager* listened_ = nullptr;
  EscapeComponentFactory* factory_ = nullptr;
  int id_ = 0;
  int color_id_ = 0;
  int ice_remain_ = 0;
  platform::WeakHandle<SingleHoleMono> model_;
  // The first layer, small in a corner while the second layer is on top.
  platform::WeakHandle<SingleHoleMono> corner_flag_;
  EscapeHoleLockMono* lock_ = nullptr;
  platform::WeakHandle<platform::GameObject> lock_view_;
  EscapeHoleLockKeyMono* key_ = nullptr;
  platform::WeakHandle<platform::GameObject> key_view_;
  int running_to_this_man_count_ = 0;
  // Played when the map releases the hole.
  std::function<void()> on_release_anim_action_;
};

}  // namespace escape
