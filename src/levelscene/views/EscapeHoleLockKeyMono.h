#pragma once

#include <memory>
#include <string>

#include "levelscene/views/EscapeColorConfig.h"
#include "levelscene/views/EscapeHoleLockMono.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
class GameObject;
class Tween;
class TweenManager;
}  // namespace platform

namespace escape {

// The key standing on a key hole, in the colour of the lock it opens; it flies into that lock.
class EscapeHoleLockKeyMono final : public platform::Component {
 public:
  using platform::Component::OnCreate;

  static constexpr float kScaleDelay = 0.2f;
  static constexpr float kScaleDuration = 0.4f;
  static constexpr float kFlight = 0.6f;
  static constexpr double kArcBack = 2.0;

  void OnCreate(const EscapeColorConfig::Item& item);
  // Becomes a child of root keeping its world pose, then flies along an arc to the entry pose local to root.
  std::shared_ptr<platform::Tween> PlayMoveToLock(platform::TweenManager& tweens, platform::GameObject& root,
                                                  const EscapeHoleLockMono::KeyEnterPose& entry);
  void EndMoveAndHide();
  void OnRelease(platform::TweenManager& tweens);

  platform::GameObject* _modelRoot = nullptr;
  platform::Animator* _animator = nullptr;
  std::string _anim_idle = "Key_Idle";
  std::string _anim_trail = "Key_Trail";

 protected:
  void OnDestroy() override;

 private:
  void PlayState(const std::string& state);
};

}  // namespace escape
