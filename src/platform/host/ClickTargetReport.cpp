/*
 * Walks the active scene depth first and adds a JSON entry for each object that can be clicked and
 * has a rectangle. Each entry is tested with a raycast at the middle of its screen bounds, so the
 * result reflects what covers the object at the time of the call.
 */
#include "platform/host/ClickTargetReport.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRaycaster.h"

#include <string>

namespace platform {
namespace {

bool HasEnabledClickHandler(const GameObject& object) {
  for (const Component* component : object.GetComponents<Component>()) {
    // The handler interface is found by dynamic_cast on each component, so a disabled handler does
    // not count but another enabled one on the same object does.
    if (component->IsEnabled() && dynamic_cast<const IPointerClickHandler*>(component) != nullptr) {
      return true;
    }
  }
  return false;
}

nlohmann::json Target(const Engine& engine, const GameObject& object, const RectTransform& rect,
                      const std::string& path) {
  const Rect screen = RectMask::ScreenBounds(rect);
  const Vector2 middle{screen.x + screen.width / 2, screen.y + screen.height / 2};
  const double width = engine.GetDevice().ScreenWidth();
  const double height = engine.GetDevice().ScreenHeight();
  // A finger cannot tap outside the window, whatever the raycast would say there.
  const bool inside = middle.x >= 0 && middle.x < width && middle.y >= 0 && middle.y < height;
  const Graphic* hit = inside ? UIRaycaster::Raycast(engine, middle) : nullptr;
  // A hit on a descendant counts, so a button covered by its own label stays reachable. A hit on a
  // parent or sibling does not.
  const bool reachable =
      hit != nullptr && (&hit->GetGameObject() == &object || hit->GetGameObject().IsDescendantOf(object));
  // The y axis is flipped to count from the top: in a window 600 high, a rectangle at y 100 with
  // height 50 is reported at 450.
  return {{"name", object.Name()},
          {"path", path},
          {"rect",
           {{"x", screen.x},
            {"y", height - screen.y - screen.height},
            {"width", screen.width},
            {"height", screen.height}}},
          {"reachable", reachable}};
}

void Collect(const Engine& engine, const GameObject& object, const std::string& parent_path,
             nlohmann::json& targets) {
  // Returning here leaves out the whole subtree, not just this object.
  if (!object.ActiveInHierarchy() || object.IsDestroying()) {
    return;
  }
  const std::string path = parent_path.empty() ? object.Name() : parent_path + "/" + object.Name();
  const auto* rect = object.GetComponent<RectTransform>();
  if (rect != nullptr && HasEnabledClickHandler(object)) {
    targets.push_back(Target(engine, object, *rect, path));
  }
  // Children are visited below a target too, so nested targets get their own entries after it.
  for (std::size_t index = 0; index < object.ChildCount(); ++index) {
    Collect(engine, *object.Child(index), path, targets);
  }
}

}  // namespace

nlohmann::json ClickTargetReport::Build(const Engine& engine) {
  // Created as an array so that a scene without targets gives [] and not null.
  nlohmann::json targets = nlohmann::json::array();
  for (const GameObject* root : engine.ActiveScene().RootObjects()) {
    Collect(engine, *root, {}, targets);
  }
  return targets;
}

}  // namespace platform
