#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace platform::testing {

// A 720 x 1280 screen with a root canvas fitted to it (one canvas unit = one pixel) and helpers to place
// layers and images on it.
class UiTestScene {
 public:
  UiTestScene() {
    engine.GetDevice().SetScreenSize(720, 1280);
    root = &engine.CreateObject("Root");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>();
  }

  // A stretched layer canvas with override sorting.
  GameObject& AddLayer(const std::string& name, int order) {
    GameObject& layer = engine.CreateObject(name, root);
    layer.AddComponent<RectTransform>()->StretchOverParent();
    Canvas* canvas = layer.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    return layer;
  }

  // An image whose rectangle covers [x, x + width) × [y, y + height) in screen pixels.
  Image& AddImage(GameObject& parent, const std::string& name, Rect screen_rect) {
    GameObject& object = engine.CreateObject(name, &parent);
    Image* image = object.AddComponent<Image>();
    RectTransform* rect = object.GetComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(screen_rect.Size());
    const RectTransform* parent_rect = parent.GetComponent<RectTransform>();
    const Vector3 parent_corner = parent_rect->WorldCorners()[0];
    rect->SetAnchoredPosition({screen_rect.x - parent_corner.x, screen_rect.y - parent_corner.y});
    return *image;
  }

  Engine engine;
  GameObject* root = nullptr;
};

}  // namespace platform::testing
