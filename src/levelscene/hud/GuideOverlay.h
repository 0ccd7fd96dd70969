#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WeakHandle.h"
#include "platform/math/Vector3.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace escape {

// A tutorial overlay made from a template under the HUD's guide root: text panels, highlight frames and the
// pointing hand, all children by name and hidden at start; the hand plays its click in a loop.
class GuideOverlay final {
 public:
  static constexpr const char* kHand = "Hand";
  // Loops on the hand while it shows.
  static constexpr const char* kHandAnimation = "click";

  // Null (logged) without a HUD or when the template does not load.
  static std::unique_ptr<GuideOverlay> Create(const std::string& template_path);
  ~GuideOverlay();
  GuideOverlay(const GuideOverlay&) = delete;
  GuideOverlay& operator=(const GuideOverlay&) = delete;

  // Shows the named child, at the position when one is given.
  void Show(const std::string& child);
  void ShowAt(const std::string& child, platform::Vector3 position);
  void Hide(const std::string& child);
  void HideAll();
  bool IsShown(const std::string& child) const;
  bool IsAlive() const { return root_.IsAlive(); }

 private:
  explicit GuideOverlay(platform::GameObject& root);
  platform::GameObject* Child(const std::string& name) const;
  static void PlayHandClick(const std::string& child, platform::GameObject& object);

  platform::WeakHandle<platform::GameObject> root_;
};

}  // namespace escape
