#pragma once

#include "framework/pfx/PfxInfo.h"
#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {
class Canvas;
class CanvasGroup;
class Tween;
class TweenManager;
}  // namespace platform

namespace escape {

// The component on every effect template: shows one play (PfxInfo) with tweens of the current tween
// manager targeting its transform or alpha group. Its renderers (canvases) take the play's render order.
// Derived kinds add an animation or a text.
class PfxBehaviour : public platform::Component {
 public:
  bool IsAutoControl() const { return is_auto_control_; }
  void SetAutoControl(bool auto_control) { is_auto_control_ = auto_control; }
  bool IsFromPool() const { return is_from_pool_; }
  void SetFromPool(bool from_pool) { is_from_pool_ = from_pool; }
  PfxInfo Info() const { return info_; }
  std::size_t RunningTweenCount() const;

  virtual void OnEnter(const PfxInfo& info);
  virtual void OnPlay() {}
  virtual void OnMove();
  virtual void OnScale();
  virtual void OnRotate();
  virtual void OnFade();
  virtual void OnFinish();
  virtual void OnExit();

 private:
  friend class FrameworkComponentTypes;

  // Loops the tween when the play loops, and keeps it for OnExit.
  void Keep(const std::shared_ptr<platform::Tween>& tween);
  void MoveAxis(int axis, platform::TweenManager& tweens);

  std::vector<platform::WeakHandle<platform::Canvas>> renderers_;
  platform::WeakHandle<platform::CanvasGroup> alpha_group_;
  bool is_auto_control_ = false;
  bool is_from_pool_ = false;
  PfxInfo info_;
  std::array<std::optional<platform::AnimationCurve>, 3> bounce_curves_;
  std::vector<std::shared_ptr<platform::Tween>> tweens_;
};

}  // namespace escape
