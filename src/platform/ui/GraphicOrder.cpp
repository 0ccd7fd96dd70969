/*
 * Gathers the active scene's graphics into one batch per sorting canvas and flattens the batches
 * back to front. Walk descends depth first from each root object, handing down the index of the
 * batch that graphics join; Collect then sorts the batches and joins them. A parent is visited
 * before its children, so within a batch it is drawn beneath them.
 */
#include "platform/ui/GraphicOrder.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace platform {
namespace {

struct Batch {
  const Canvas* canvas;
  std::vector<Graphic*> graphics;
};

constexpr std::size_t kNoBatch = static_cast<std::size_t>(-1);

// Batches are reached by index: the vector grows under deeper sorting-root canvases.
void Walk(GameObject& object, std::size_t batch, std::vector<Batch>& batches) {
  if (!object.ActiveInHierarchy() || object.IsDestroying()) {
    return;
  }
  const Canvas* canvas = object.GetComponent<Canvas>();
  // Returns before the children are visited, so nested canvases with override sorting are hidden
  // too.
  if (canvas != nullptr && !canvas->IsEnabled()) {
    return;
  }
  if (canvas != nullptr && (batch == kNoBatch || canvas->IsSortingRoot())) {
    batches.push_back({canvas, {}});
    // `batch` is this call's own copy: the new index reaches this object and its descendants,
    // while siblings stay in the outer batch.
    batch = batches.size() - 1;
  }
  if (batch != kNoBatch) {
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      if (graphic->IsActiveAndEnabled()) {
        batches[batch].graphics.push_back(graphic);
      }
    }
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    Walk(*object.Child(i), batch, batches);
  }
}

}  // namespace

std::vector<Graphic*> GraphicOrder::Collect(const Engine& engine) {
  std::vector<Batch> batches;
  for (GameObject* root : engine.ActiveScene().RootObjects()) {
    Walk(*root, kNoBatch, batches);
  }
  // Stability keeps equal orders as the walk met them: A(0), B(5), C(0) becomes A, C, B.
  std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
    return a.canvas->SortingOrder() < b.canvas->SortingOrder();
  });
  std::vector<Graphic*> ordered;
  for (const Batch& batch : batches) {
    ordered.insert(ordered.end(), batch.graphics.begin(), batch.graphics.end());
  }
  return ordered;
}

}  // namespace platform
