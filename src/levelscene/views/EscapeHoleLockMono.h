#pragma once

#include <memory>
#include <string>

#include "levelscene/views/EscapeColorConfig.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace platform {
class Animator;
class GameObject;
class ShapeRenderer;
class Tween;
class TweenManager;
}  // namespace platform

namespace escape {

// The lock on a locked hole: its keyhole shows the hole's colour; it pulses when tapped until it starts to
// open, readies, opens and hides when the key has flown in.
class EscapeHoleLockMono final : public platform::Component {
 public:
  using platform::Component::OnCreate;

  static constexpr double kClickScale = 1.07;
  static constexpr float kClickDuration = 0.12f;
  static constexpr float kPrepareUnlockSeconds = 0.5f;
  static constexpr float kUnlockSeconds = 1.2f;

  struct KeyEnterPose {
    platform::Vector3 Position;
    platform::Vector3 EulerAngles;
    platform::Vector3 Scale = platform::Vector3::One();
  };

  void OnCreate(const EscapeColorConfig::Item& item);
  // Nothing once it has started to open.
  void PlayClick(platform::TweenManager& tweens);
  // A 0.5 s real-time wait while it readies.
  std::shared_ptr<platform::Tween> PlayPrepareUnlock(platform::TweenManager& tweens);
  // Its open state, then 1.2 s.
  std::shared_ptr<platform::Tween> PlayUnlock(platform::TweenManager& tweens);
  void EndUnlockAndHide();
  // Where the key lands, local to the lock.
  KeyEnterPose GetKeyEnterPos() const;
  void OnRelease(platform::TweenManager& tweens);
  bool IsEliminated() const { return is_eliminated_; }

  platform::GameObject* _modelRoot = nullptr;
  platform::ShapeRenderer* _keyMeshRenderer = nullptr;
  platform::GameObject* _keyEnterPos = nullptr;
  platform::Animator* _animator = nullptr;
  std::string _anim_idle = "Lock_Idle";
  std::string _anim_open = "Lock_Open";
  std::string _anim_open_idle = "Lock_OpenIdle";
  std::string _anim_open_ready = "Lock_OpenReady";

 protected:
  void OnDestroy() override;

 private:
  void Eliminate(platform::TweenManager& tweens);
  void PlayState(const std::string& state);

  bool is_eliminated_ = false;
  platform::Vector3 init_scale_ = platform::Vector3::One();
};

}  // namespace escape
