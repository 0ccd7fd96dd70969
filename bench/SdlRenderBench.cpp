#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/sdl/SdlFontFile.h"
#include "platform/sdl/SdlLibrary.h"
#include "platform/sdl/SdlOffscreenSurface.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using namespace platform;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// SDL's software renderer on a 540 x 960 surface in memory, as headless runs draw, but keeping no presented
// frame: no frame is skipped or drawn again only where it changed.
class SoftwareScreen {
 public:
  SoftwareScreen()
      : library_(SdlLibrary::Open(true)),
        surface_(library_ ? SdlOffscreenSurface::Open(kWidth, kHeight, false) : nullptr),
        renderer_(surface_ ? std::make_unique<SdlRenderer>(*surface_, ESCAPE_CONTENT_DIR "/resources",
                                                           SdlFontFile::Find({}))
                           : nullptr) {
    if (!renderer_) {
      throw std::runtime_error("no SDL software renderer");
    }
  }

  SdlRenderer& Renderer() { return *renderer_; }

 private:
  std::unique_ptr<SdlLibrary> library_;
  std::unique_ptr<SdlOffscreenSurface> surface_;
  std::unique_ptr<SdlRenderer> renderer_;
};

// A 64 x 64 board seen from above, a tile under every cell and a man on every other one, under a screen full
// of UI: a 12 x 20 grid of panels and 40 lines of text.
DrawList BusyBoardAndUiList() {
  Engine engine;
  engine.GetDevice().SetScreenSize(kWidth, kHeight);
  GameObject& camera_object = engine.CreateObject("MainCamera");
  camera_object.GetTransform().SetPosition({0, 115, 0});
  camera_object.GetTransform().SetEulerAngles({90, 0, 0});
  const Camera* camera = camera_object.AddComponent<Camera>();
  for (int x = 0; x < 64; ++x) {
    for (int z = 0; z < 64; ++z) {
      GameObject& tile = engine.CreateObject("Tile");
      tile.GetTransform().SetPosition({x - 32.0, 0, z - 32.0});
      tile.AddComponent<ShapeRenderer>()->SetColor({0.3, 0.5, 0.3, 1});
      if ((x + z) % 2 == 0) {
        GameObject& man = engine.CreateObject("Man", &tile);
        man.GetTransform().SetLocalPosition({0, 0.5, 0});
        ShapeRenderer* body = man.AddComponent<ShapeRenderer>();
        body->SetKind(ShapeKind::Box);
        body->SetSize({0.6, 1, 0.6});
        body->SetColor({0.9, 0.2, 0.2, 1});
      }
    }
  }
  GameObject& root = engine.CreateObject("Root");
  root.AddComponent<RectTransform>();
  root.AddComponent<Canvas>();
  root.AddComponent<CanvasScaler>()->SetReferenceResolution({kWidth, kHeight});
  for (int row = 0; row < 20; ++row) {
    for (int column = 0; column < 12; ++column) {
      GameObject& panel = engine.CreateObject("Panel", &root);
      Image* image = panel.AddComponent<Image>();
      image->SetColor({0.2, 0.3, 0.6, 0.5});
      RectTransform* rect = image->GetRectTransform();
      rect->SetSizeDelta({40, 42});
      rect->SetAnchoredPosition({column * 45.0 - 247, row * 48.0 - 456});
    }
  }
  for (int line = 0; line < 40; ++line) {
    GameObject& text = engine.CreateObject("Text", &root);
    Label* label = text.AddComponent<Label>();
    label->SetFontSize(22);
    label->SetText("Level " + std::to_string(100 + line) + " <color=#FFD700>coins 4567</color> x3");
    RectTransform* rect = label->GetRectTransform();
    rect->SetSizeDelta({kWidth, 24});
    rect->SetAnchoredPosition({0, line * 24.0 - 468});
  }
  engine.Step(1.0 / 60);
  return DrawListBuilder::Build(engine, camera);
}

// A screen-wide image that draws nothing: a list that starts with it shares no leading command with one that
// does not, so that neither starts from a snapshot of the other.
ImageDraw InvisibleScreen() {
  return ImageDraw{{Vector2{0, 0}, Vector2{0, kHeight}, Vector2{kWidth, kHeight}, Vector2{kWidth, 0}},
                   Color{0, 0, 0, 0},
                   {},
                   {},
                   1,
                   std::nullopt,
                   nullptr};
}

// Two lists that draw nothing over the background, never skipped after each other.
std::array<DrawList, 2> EmptyLists() {
  std::array<DrawList, 2> lists;
  lists[1].commands.emplace_back(InvisibleScreen());
  return lists;
}

// Seconds per frame of clearing and presenting nothing, measured outside the benchmark's own loop.
double EmptyFrameSeconds(SdlRenderer& renderer) {
  constexpr int kFrames = 200;
  const std::array<DrawList, 2> empty = EmptyLists();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFrames; ++i) {
    renderer.Render(empty[i % 2]);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kFrames;
}

// Clearing and presenting, never skipped.
void BM_SoftwareEmptyFrame(benchmark::State& state) {
  SoftwareScreen screen;
  const std::array<DrawList, 2> empty = EmptyLists();
  std::size_t next = 0;
  for (auto _ : state) {
    screen.Renderer().Render(empty[next]);
    next = 1 - next;
  }
}
BENCHMARK(BM_SoftwareEmptyFrame)->Unit(benchmark::kMillisecond);

// The busy frame drawn whole every time: it alternates with a copy that starts with an invisible screen-wide
// image, so that nothing of the last frame can be kept. Reports the frame's cost as "x_empty", a multiple of
// an empty frame's.
void BM_SoftwareBusyFrame(benchmark::State& state) {
  SoftwareScreen screen;
  const DrawList busy = BusyBoardAndUiList();
  DrawList altered = busy;
  altered.commands.insert(altered.commands.begin(), InvisibleScreen());
  screen.Renderer().Render(busy);
  const double empty_seconds = EmptyFrameSeconds(screen.Renderer());
  bool odd = false;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    screen.Renderer().Render(odd ? altered : busy);
    odd = !odd;
  }
  const double busy_seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / state.iterations();
  state.counters["commands"] = static_cast<double>(busy.commands.size());
  state.counters["x_empty"] = busy_seconds / empty_seconds;
}
BENCHMARK(BM_SoftwareBusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
