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
class GuideOverlay {
 public:
  static constexpr const char* kHand = "Hand";
  // The dimmed screen with a clear rectangle (a HollowOutMask), in the overlays that have one.
  static constexpr const char* kMask = "Mask";
  // Loops on the hand while it shows.
  static constexpr const char* kHandAnimation = "click";

  // The overlay Ui from its template; null (logged) without a HUD or when the template does not load.
  template <typename Ui>
  static std::unique_ptr<GuideOverlay> Create() {
    platform::GameObject* root = Instantiate(Ui::kTemplate);
    return root != nullptr ? std::unique_ptr<GuideOverlay>(new Ui(*root)) : nullptr;
  }
  virtual ~GuideOverlay();
  GuideOverlay(const GuideOverlay&) = delete;
  GuideOverlay& operator=(const GuideOverlay&) = delete;

  // Shows the named child, at the position when one is given.
  void Show(const std::string& child);
  void ShowAt(const std::string& child, platform::Vector3 position);
  // Shows the mask clear around the HUD positions, each widened by half_cell HUD units; nothing without one.
  void ShowMaskAround(const std::vector<platform::Vector3>& positions, double half_cell);
  void Hide(const std::string& child);
  void HideAll();
  bool IsShown(const std::string& child) const;
  bool IsAlive() const { return root_.IsAlive(); }

 protected:
  explicit GuideOverlay(platform::GameObject& root);

 private:
  static platform::GameObject* Instantiate(const std::string& template_path);
  platform::GameObject* Child(const std::string& name) const;
  static void PlayHandClick(const std::string& child, platform::GameObject& object);

  platform::WeakHandle<platform::GameObject> root_;
};

// The level-1 tutorial's overlay: a text panel per step and the hand.
class GuideLevel1UI final : public GuideOverlay {
 public:
  static constexpr const char* kTemplate = "EscapeUI/Guide/GuideLevel1";
  static constexpr const char* kDesc0Root = "Desc0";
  static constexpr const char* kDesc1Root = "Desc1";

 private:
  friend class GuideOverlay;
  explicit GuideLevel1UI(platform::GameObject& root) : GuideOverlay(root) {}
};

// The level-2 tutorial's overlay: one text panel and the hand.
class GuideLevel2UI final : public GuideOverlay {
 public:
  static constexpr const char* kTemplate = "EscapeUI/Guide/GuideLevel2";
  static constexpr const char* kDesc0Root = "Desc0";

 private:
  friend class GuideOverlay;
  explicit GuideLevel2UI(platform::GameObject& root) : GuideOverlay(root) {}
};

// The prop tutorials' overlay: the frames round the prop button, a cell pair or a group pair, a text panel
// per prop ("Desc" and the prop's name) and the hand.
class PropGuideUI final : public GuideOverlay {
 public:
  static constexpr const char* kTemplate = "EscapeUI/Guide/PropGuideUI";
  static constexpr const char* kPropMask = "PropMask";
  static constexpr const char* kCoordMask = "CoordMask";
  static constexpr const char* kGroupMask = "GroupMask";

 private:
  friend class GuideOverlay;
  explicit PropGuideUI(platform::GameObject& root) : GuideOverlay(root) {}
};

}  // namespace escape
