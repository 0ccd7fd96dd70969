/*
 * Runs a tutorial overlay by the names of its template's children. Instantiate puts the template
 * under the HUD's guide root, the constructor hides its children, and the Show methods then turn
 * on single ones. The root is held weakly, so once it is gone lookups find nothing and the calls
 * have no effect.
 */
#include "levelscene/hud/GuideOverlay.h"

#include "framework/ui/LayerController.h"
#include "levelscene/hud/EscapeGameUI.h"
#include "levelscene/hud/HollowOutMask.h"
#include "levelscene/hud/HudPlacement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace escape {

GuideOverlay::GuideOverlay(platform::GameObject& root) : root_(root.Handle()) {
  HideAll();
}

GuideOverlay::~GuideOverlay() {
  // The root may already be gone, as it hangs under the HUD's guide root; the overlay destroys it
  // only while it still exists.
  if (platform::GameObject* root = root_.Get()) {
    root->Destroy();
  }
}

platform::GameObject* GuideOverlay::Instantiate(const std::string& template_path) {
  EscapeGameUI* hud = EscapeGameUI::Instance();
  platform::GameObject* root = nullptr;
  if (hud != nullptr && hud->GuideRoot != nullptr && LayerController::HasInstance()) {
    root = LayerController::Instance().InstantiateTemplate(template_path, hud->GuideRoot->Owner());
  }
  if (root == nullptr) {
    platform::Log::Error("tutorial: no overlay ", template_path);
  }
  return root;
}

platform::GameObject* GuideOverlay::Child(const std::string& name) const {
  const platform::GameObject* root = root_.Get();
  return root != nullptr ? root->FindChild(name) : nullptr;
}

void GuideOverlay::Show(const std::string& child) {
  if (platform::GameObject* object = Child(child)) {
    object->SetActive(true);
    if (auto* rect = object->GetComponent<platform::RectTransform>()) {
      // The layout is rebuilt at once, after activation, so that the panel has its final size when
      // it first shows.
      platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
    PlayHandClick(child, *object);
  }
}

void GuideOverlay::ShowAt(const std::string& child, platform::Vector3 position) {
  if (platform::GameObject* object = Child(child)) {
    // Places the child before activating it, so unlike Show it needs a position but does no layout
    // rebuild.
    HudPlacement::ShowAt(*object, position);
    PlayHandClick(child, *object);
  }
}

void GuideOverlay::ShowMaskAround(const std::vector<platform::Vector3>& positions, double half_cell) {
  platform::GameObject* object = Child(kMask);
  auto* mask = object != nullptr ? object->GetComponent<HollowOutMask>() : nullptr;
  if (mask == nullptr || positions.empty()) {
    return;
  }
  object->SetActive(true);
  const platform::RectTransform* rect = mask->GetRectTransform();
  if (rect == nullptr) {
    return;
  }
  // The bands are computed from this size, so it is taken from the current rectangle here and does
  // not depend on OnStart having run.
  mask->SetSize(rect->Size());
  // The mask's own space: its rectangle's centre at 0, 0.
  const platform::Transform& transform = object->GetTransform();
  const platform::Vector2 centre = rect->GetRect().Center();
  // Turns a HUD position into the mask's space. Subtracting the centre makes the result
  // independent of the rectangle's pivot; HollowOutMask::LocalTriangles adds it back.
  const auto local = [&](platform::Vector3 world) {
    const platform::Vector3 point = transform.InverseTransformPoint(world);
    return platform::Vector2{point.x, point.y} - centre;
  };
  std::vector<platform::Vector2> points;
  for (const platform::Vector3 position : positions) {
    points.push_back(local(position));
  }
  // Measures half a cell in the mask's units by converting a point half_cell to the right of the
  // first position and taking the distance. On a mask scaled by 2, a half_cell of 40 becomes 20.
  // The front elements exist because empty positions returned above.
  const double local_half =
      (local(positions.front() + platform::Vector3{half_cell, 0, 0}) - points.front()).Magnitude();
  mask->SetShowRect(HollowOutMask::GetMaskRect(points, local_half));
}

void GuideOverlay::PlayHandClick(const std::string& child, platform::GameObject& object) {
  // Only the child named kHand is animated; other children pass through here unchanged.
  if (child != kHand) {
    return;
  }
  if (auto* hand = object.GetComponent<platform::SkeletonAnimation>()) {
    hand->SetAnimation(0, kHandAnimation, true);
  }
}

void GuideOverlay::Hide(const std::string& child) {
  if (platform::GameObject* object = Child(child)) {
    object->SetActive(false);
  }
}

void GuideOverlay::HideAll() {
  if (platform::GameObject* root = root_.Get()) {
    // Only direct children are switched off. The root stays active, so a single child can be shown
    // again later.
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
      root->Child(i)->SetActive(false);
    }
  }
}

bool GuideOverlay::IsShown(const std::string& child) const {
  const platform::GameObject* object = Child(child);
  return object != nullptr && object->ActiveSelf();
}

}  // namespace escape
