#pragma once

#include <memory>

#include "platform/core/WeakHandle.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace escape {

// The idle hint's hand on the HUD, over a hole that would take men.
class IdleClickGuideUI final {
 public:
  static constexpr const char* kTemplate = "EscapeUI/Guide/IdleClickGuideUI";

  // Null (logged) when the template does not load. The hand starts hidden.
  static std::unique_ptr<IdleClickGuideUI> Create(platform::Transform& parent);
  // A hole whose view is missing or not clickable changes nothing; a negative id hides the hand. True when
  // the hand now shows.
  bool ShowHoleClick(int hole_id);
  bool IsHandShown() const;
  void Release();

 private:
  explicit IdleClickGuideUI(platform::GameObject& root);

  platform::WeakHandle<platform::GameObject> root_;
  platform::WeakHandle<platform::GameObject> hand_;
};

}  // namespace escape
