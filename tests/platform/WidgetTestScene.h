/*
 * Adds template loading, path lookup and simulated taps to the UI scene. A test instantiates a
 * template under the root canvas, finds its parts by path and taps them; lookups and loads that
 * fail throw, so a wrong path ends the test with its name instead of a null pointer.
 */
#pragma once

#include "UiTestScene.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/ui/PointerInput.h"

#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform::testing {

// The component T on the object at `path` below `from` ("" for `from` itself), which the test expects.
template <typename T = GameObject>
T& Find(const GameObject& from, const std::string& path) {
  // The cast lets an empty path return the starting object itself as mutable, although it was
  // passed in as const.
  GameObject* object = path.empty() ? const_cast<GameObject*>(&from) : from.FindChild(path);
  if (object == nullptr) {
    throw std::logic_error("no object at " + path);
  }
  if constexpr (std::is_same_v<T, GameObject>) {
    return *object;
  } else {
    T* component = object->GetComponent<T>();
    if (component == nullptr) {
      throw std::logic_error("no such component at " + path);
    }
    return *component;
  }
}

// The UI test screen with the single pointer and the fixture templates.
class WidgetTestScene : public UiTestScene {
 public:
  WidgetTestScene()
      : input(engine),
        resources(std::string(ESCAPE_FIXTURES_DIR) + "/resources"),
        instantiator(engine, resources, registry) {}

  GameObject& Instantiate(const std::string& path) {
    GameObject* object = instantiator.Instantiate(path, root);
    if (object == nullptr) {
      throw std::logic_error("fixture template " + path + " is missing");
    }
    return *object;
  }

  // Press and release are queued at the same point and handled by a single step of zero seconds,
  // so a tap does not advance timers.
  void Tap(Vector2 point) {
    input.Enqueue(PointerEventKind::Down, point);
    input.Enqueue(PointerEventKind::Up, point);
    engine.Step(0.0);
  }

  PointerInput input;
  Resources resources;
  ComponentRegistry registry;
  // Declared last because members are built in declaration order and this one receives the
  // resources and the registry.
  TemplateInstantiator instantiator;
};

}  // namespace platform::testing
