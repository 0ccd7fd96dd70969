/*
 * Builds one scene of stacked UI layers over a board of shapes and times two readings of it:
 * turning it into a draw list, and finding what a screen point hits. The scene is built before the
 * timing loop and is not stepped or changed in it, so each iteration does the same work.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRaycaster.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace platform;

// A busy screen: five layers of 40 images and 10 labels each over a board of 12 x 12 tiles with a man on
// every tile.
class BusyFrame {
 public:
  // The root canvas comes first, since the layers are created as its children; the board's tiles
  // have no parent.
  BusyFrame() {
    GameObject& root = engine_.CreateObject("Root");
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    for (int layer_index = 0; layer_index < 5; ++layer_index) {
      GameObject& layer = engine_.CreateObject("Layer" + std::to_string(layer_index), &root);
      layer.AddComponent<RectTransform>()->StretchOverParent();
      Canvas* canvas = layer.AddComponent<Canvas>();
      canvas->SetOverrideSorting(true);
      // Orders run 35, 65, 95, 125, 155, so each layer has a sorting order of its own above the
      // one before.
      canvas->SetSortingOrder(35 + layer_index * 30);
      for (int i = 0; i < 40; ++i) {
        GameObject& image = engine_.CreateObject("Image", &layer);
        // The images form a diagonal from (-140, -220) to (133, 209), each overlapping its
        // neighbours if larger than the 7 x 11 step.
        image.AddComponent<Image>()->GetRectTransform()->SetAnchoredPosition({i * 7.0 - 140, i * 11.0 - 220});
      }
      for (int i = 0; i < 10; ++i) {
        GameObject& label = engine_.CreateObject("Label", &layer);
        label.AddComponent<Label>()->SetText("Level " + std::to_string(i));
      }
    }
    GameObject& camera_object = engine_.CreateObject("MainCamera");
    camera_object.GetTransform().SetPosition({0, 20, -12});
    // Looking 60 degrees down from height 20, the view axis meets the ground 20 / tan 60 = 11.5
    // units ahead, at about z = -0.5, the middle of tiles placed from -6 to 5.
    camera_object.GetTransform().SetEulerAngles({60, 0, 0});
    camera_ = camera_object.AddComponent<Camera>();
    for (int x = 0; x < 12; ++x) {
      for (int z = 0; z < 12; ++z) {
        GameObject& tile = engine_.CreateObject("Tile");
        tile.GetTransform().SetPosition({x - 6.0, 0, z - 6.0});
        tile.AddComponent<ShapeRenderer>();
        GameObject& man = engine_.CreateObject("Man", &tile);
        // Relative to the parent tile, so each man follows its tile's position.
        man.GetTransform().SetLocalPosition({0, 0.5, 0});
        man.AddComponent<ShapeRenderer>()->SetKind(ShapeKind::Box);
      }
    }
  }

  Engine& GetEngine() { return engine_; }
  const Camera* BoardCamera() const { return camera_; }

 private:
  Engine engine_;
  // Owned by its object in engine_, so it is valid only as long as the frame is.
  Camera* camera_ = nullptr;
};

void BM_DrawListOfABusyFrame(benchmark::State& state) {
  BusyFrame frame;
  for (auto _ : state) {
    DrawList list = DrawListBuilder::Build(frame.GetEngine(), frame.BoardCamera());
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_DrawListOfABusyFrame);

// Casts the same point every time, so the cost measured is that of one position on the screen.
void BM_TapHitTestOnABusyScreen(benchmark::State& state) {
  BusyFrame frame;
  for (auto _ : state) {
    benchmark::DoNotOptimize(UIRaycaster::Raycast(frame.GetEngine(), {5, 5}));
  }
}
BENCHMARK(BM_TapHitTestOnABusyScreen);

}  // namespace
