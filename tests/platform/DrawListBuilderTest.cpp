/*
 * Checks how a scene becomes a list of draw commands and how that list reaches a renderer each
 * frame. The fixture builds a small UI and a few board shapes, including objects that must produce
 * no command. Most tests call DrawListBuilder directly and examine order, geometry and colour; the
 * last one lets the engine's frames drive FrameRenderer and also covers a destroyed camera and a
 * destroyed frame renderer.
 */
#include "UiTestScene.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchArea.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::UiTestScene;

// Copies each list it is given, so a test can still examine the latest one after the frame that
// built it has ended.
class RecordingRenderer final : public IRenderer {
 public:
  void Render(const DrawList& list) override { last = list; }
  DrawList last;
};

class DrawListBuilderTest : public ::testing::Test {
 protected:
  DrawListBuilderTest() {
    GameObject& layer = scene.AddLayer("Layer", 140);
    scene.AddImage(layer, "Background", {0, 0, 720, 1280}).SetSprite("bg");
    Image& faded = scene.AddImage(layer, "Faded", {10, 10, 100, 100});
    faded.GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5);
    // Fully transparent, so it must be left out of the list; the touch area below likewise adds no
    // command.
    scene.AddImage(layer, "Invisible", {10, 10, 100, 100}).SetAlpha(0);
    GameObject& title = scene.engine.CreateObject("Title", &layer);
    Label* label = title.AddComponent<Label>();
    label->SetFontSize(20);
    label->SetText("a b");
    label->GetRectTransform()->SetSizeDelta({200, 40});
    GameObject& touch = scene.engine.CreateObject("Touch", &layer);
    touch.AddComponent<TouchArea>();

    GameObject& camera_object = scene.engine.CreateObject("MainCamera");
    // The camera hangs at height 10 and looks straight down. The tile at the origin is thus 10
    // units in front of it, while the object at height 20 lies behind it and must be dropped.
    camera_object.GetTransform().SetPosition({0, 10, 0});
    camera_object.GetTransform().SetEulerAngles({90, 0, 0});
    camera = camera_object.AddComponent<Camera>();
    GameObject& tile = scene.engine.CreateObject("Tile");
    tile.AddComponent<ShapeRenderer>()->SetColor({0, 1, 0, 1});
    GameObject& behind = scene.engine.CreateObject("Behind");
    behind.GetTransform().SetPosition({0, 20, 0});
    behind.AddComponent<ShapeRenderer>()->SetKind(ShapeKind::Disc);
  }

  UiTestScene scene;
  Camera* camera = nullptr;
};

TEST_F(DrawListBuilderTest, BoardShapesComeFirstThenTheVisibleUIInDrawingOrder) {
  const DrawList list = DrawListBuilder::Build(scene.engine, camera);
  // The four are the tile, the background, the faded image and the label.
  ASSERT_EQ(list.commands.size(), 4u);

  const auto* tile = std::get_if<ShapeDraw>(&list.commands[0]);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->color, (Color{0, 1, 0, 1}));
  EXPECT_DOUBLE_EQ(tile->depth, 10);
  ASSERT_EQ(tile->outline.size(), 4u);
  // The extent is taken over all outline points, so the check does not depend on which corner
  // comes first.
  double left = 1e9;
  double right = -1e9;
  for (const Vector2 point : tile->outline) {
    left = std::min(left, point.x);
    right = std::max(right, point.x);
  }
  // One unit at depth 10 under a 60 degree view across 1280 pixels.
  const double pixels_per_unit = 640 / (10 * std::tan(std::numbers::pi / 6));
  EXPECT_NEAR(right - left, pixels_per_unit, 1e-6);
  // The tile lies on the camera's axis, so it is centred on half of the 720 pixel width.
  EXPECT_NEAR((left + right) / 2, 360, 1e-6);

  const auto* background = std::get_if<ImageDraw>(&list.commands[1]);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->sprite, "bg");
  EXPECT_EQ(background->corners[2], (Vector2{720, 1280}));
  const auto* faded = std::get_if<ImageDraw>(&list.commands[2]);
  ASSERT_NE(faded, nullptr);
  // The image keeps its own alpha; the half comes from the CanvasGroup on the same object.
  EXPECT_DOUBLE_EQ(faded->color.a, 0.5);

  const auto* text = std::get_if<TextDraw>(&list.commands[3]);
  ASSERT_NE(text, nullptr);
  // The text has three characters, but the space moves the pen without producing a glyph.
  ASSERT_EQ(text->glyphs.size(), 2u);
  EXPECT_EQ(text->glyphs[1].code, U'b');
  // Top-left aligned in a 200 x 40 rectangle centred on the screen: the second glyph starts two advances in.
  EXPECT_EQ(text->glyphs[1].corners[1], (Vector2{260 + 20, 660}));
}

TEST_F(DrawListBuilderTest, ShapesDrawByTheirSortingOrderThenFarToNear) {
  GameObject& near_mark = scene.engine.CreateObject("NearMark");
  // Height 5 is 5 units from the camera at height 10, while the far mark at -5 is 15 units away.
  near_mark.GetTransform().SetPosition({0, 5, 0});
  near_mark.AddComponent<ShapeRenderer>()->SetColor({0, 0, 1, 1});
  GameObject& far_mark = scene.engine.CreateObject("FarMark");
  far_mark.GetTransform().SetPosition({0, -5, 0});
  ShapeRenderer* mark = far_mark.AddComponent<ShapeRenderer>();
  mark->SetColor({1, 0, 0, 1});
  // By distance alone the far mark would be drawn first; the higher order has to outweigh that and
  // put it last.
  mark->SetSortingOrder(1);
  const DrawList list = DrawListBuilder::Build(scene.engine, camera);
  std::vector<Color> colors;
  for (const DrawCommand& command : list.commands) {
    if (const auto* shape = std::get_if<ShapeDraw>(&command)) {
      colors.push_back(shape->color);
    }
  }
  // The tile (depth 10) and the near mark (depth 5) by distance, then the far mark of the higher order.
  EXPECT_EQ(colors, (std::vector<Color>{{0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}}));
}

TEST_F(DrawListBuilderTest, WithoutABoardCameraOnlyTheUIIsDrawn) {
  const DrawList list = DrawListBuilder::Build(scene.engine, nullptr);
  ASSERT_EQ(list.commands.size(), 3u);
  // Without shapes the list starts directly with the background image.
  EXPECT_TRUE(std::holds_alternative<ImageDraw>(list.commands[0]));
}

TEST_F(DrawListBuilderTest, ImagesCarryTheirCanvasScale) {
  // A reference canvas twice the screen's size draws at half scale.
  CanvasScaler* scaler = scene.root->GetComponent<CanvasScaler>();
  // The screen is 720 by 1280, so the scale is 720 / 1440 = 0.5.
  scaler->SetReferenceResolution({1440, 2560});
  scaler->Apply();
  const DrawList list = DrawListBuilder::Build(scene.engine, nullptr);
  const auto* background = std::get_if<ImageDraw>(&list.commands[0]);
  ASSERT_NE(background, nullptr);
  EXPECT_DOUBLE_EQ(background->canvas_scale, 0.5);
}

TEST_F(DrawListBuilderTest, FrameRendererHandsOneListPerFrameToItsRenderer) {
  RecordingRenderer recording;
  NullRenderer null_renderer;
  {
    FrameRenderer frames(scene.engine, recording);
    frames.SetBoardCamera(camera);
    // Two frame renderers share one engine, and each serves its own renderer on every step.
    FrameRenderer dropped(scene.engine, null_renderer);
    scene.engine.Step(0.016);
    scene.engine.Step(0.016);
    EXPECT_EQ(recording.last.commands.size(), 4u);
    // Gone at the end of the frame it was destroyed in, after that frame was drawn.
    camera->GetGameObject().Destroy();
    scene.engine.Step(0.016);
    EXPECT_EQ(recording.last.commands.size(), 4u);
    scene.engine.Step(0.016);
    // The frame renderer was never told that the camera is gone, yet it must stop using it and
    // fall back to the three UI commands.
    EXPECT_EQ(recording.last.commands.size(), 3u);
  }
  // Both frame renderers are destroyed by now, so this fifth step must not reach the null
  // renderer, whose count stays at the four steps made inside the block.
  scene.engine.Step(0.016);
  EXPECT_EQ(null_renderer.FramesDropped(), 4);
}

}  // namespace
}  // namespace platform
