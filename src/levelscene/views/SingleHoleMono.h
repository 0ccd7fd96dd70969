#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace platform {
class Animator;
class ParticleSystem;
class ShapeRenderer;
class Tween;
class TweenManager;
}  // namespace platform

namespace escape {

// A hole model: its coloured band, and for a two-colour hole a second band; it breathes in while men run
// into it and twitches when one jumps in. Its tweens run on the current tween manager.
class SingleHoleMono final : public platform::Component {
 public:
  static constexpr float kInhaleStopDelay = 0.9f;
  static constexpr double kManEnterScale = 1.03;
  static constexpr float kManEnterGrow = 0.1f;
  static constexpr float kManEnterHold = 0.05f;
  static constexpr float kManEnterBack = 0.05f;
  static constexpr float kShrinkDuration = 0.4f;

  void SetColors(platform::Color first, platform::Color second);
  const platform::ShapeRenderer* Band() const { return _band; }

  void PlayInhaleEffect();
  // The inhale goes off kInhaleStopDelay later unless it is played again meanwhile.
  void StopInhaleEffect();
  // Nothing while the previous twitch runs.
  void PlayManEnter();
  // Scales to 0 and destroys the model.
  void PlaySecondLayerHide();
  // Grows from nothing to scale 1.
  std::shared_ptr<platform::Tween> PlayFirstLayerShow();
  bool IsInhaling() const { return inhaling_; }
  // The carrier's state of this model: its fail state when it carries men to the dead pool.
  void PlayHoleUFOAnim(bool dead);

  platform::ShapeRenderer* _band = nullptr;
  platform::ShapeRenderer* _renderer_multiColor1 = nullptr;
  platform::ShapeRenderer* _renderer_multiColor2 = nullptr;
  platform::ParticleSystem* _inhaleEffect = nullptr;
  platform::Animator* _holeAnimator = nullptr;
  std::string _holeUfoOutputAnimName = "Hole_UFO_Output";
  std::string _holeUfoDeadFailAnimName = "Hole_UFO_DeadFail";

 protected:
  void OnDestroy() override;

 private:
  void KillPendingStop();
  static platform::TweenManager* Tweens();

  // The scale it rests at, taken at its first twitch (the hole places it after creation).
  std::optional<platform::Vector3> local_scale_;
  bool inhaling_ = false;
  std::shared_ptr<platform::Tween> pending_stop_;
  std::shared_ptr<platform::Tween> man_enter_;
};

}  // namespace escape
