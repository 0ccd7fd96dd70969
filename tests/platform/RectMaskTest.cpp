/*
 * Checks that nested rectangular masks limit both drawing and input. One scene of overlapping
 * images and a label is built, then turned into draw commands to compare their clip rectangles,
 * and probed with raycasts to see which graphic takes a tap.
 */
#include "WidgetTestScene.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UIRaycaster.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// An outer mask over [0, 400) x [0, 400), an inner one over [200, 600) x [100, 300) below it.
class RectMaskTest : public ::testing::Test {
 protected:
  // Rectangles are given as x, y, width and height. "Gone" starts at (500, 500), wholly outside
  // the outer mask. The label does not catch input, so raycasts can land only on images.
  RectMaskTest() {
    GameObject& layer = scene.AddLayer("Layer", 10);
    outer = &scene.AddImage(layer, "Outer", {0, 0, 400, 400}).GetGameObject();
    outer->AddComponent<RectMask>();
    inner = &scene.AddImage(*outer, "Inner", {200, 100, 400, 200}).GetGameObject();
    inner->AddComponent<RectMask>();
    scene.AddImage(*inner, "Row", {250, 150, 500, 50});
    scene.AddImage(*outer, "Gone", {500, 500, 50, 50});
    GameObject& text = scene.engine.CreateObject("Text", inner);
    Label* label = text.AddComponent<Label>();
    label->SetText("x");
    label->SetCatchesInput(false);
  }

  std::vector<DrawCommand> Commands() { return DrawListBuilder::Build(scene.engine, nullptr).commands; }

  testing::UiTestScene scene;
  GameObject* outer = nullptr;
  GameObject* inner = nullptr;
};

TEST_F(RectMaskTest, EveryUiCommandCarriesTheOverlapOfItsMasks) {
  const std::vector<DrawCommand> commands = Commands();
  ASSERT_EQ(commands.size(), 4u) << "the image clipped away entirely is left out";
  const Rect outer_clip{0, 0, 400, 400};
  // The inner mask spans x 200 to 600, but the outer one ends at 400, which leaves a width of 200.
  const Rect inner_clip{200, 100, 200, 200};
  EXPECT_EQ(std::get<ImageDraw>(commands[0]).clip, outer_clip);
  EXPECT_EQ(std::get<ImageDraw>(commands[1]).clip, inner_clip);
  EXPECT_EQ(std::get<ImageDraw>(commands[2]).clip, inner_clip);
  EXPECT_EQ(std::get<TextDraw>(commands[3]).clip, inner_clip);
}

TEST_F(RectMaskTest, DisabledMasksAndUnmaskedGraphicsCarryNoClip) {
  inner->GetComponent<RectMask>()->SetEnabled(false);
  outer->GetComponent<RectMask>()->SetEnabled(false);
  const std::vector<DrawCommand> commands = Commands();
  // Without masks "Gone" is drawn again, which makes five commands instead of four.
  ASSERT_EQ(commands.size(), 5u);
  for (const DrawCommand& command : commands) {
    const std::optional<Rect> clip = std::holds_alternative<ImageDraw>(command)
                                         ? std::get<ImageDraw>(command).clip
                                         : std::get<TextDraw>(command).clip;
    EXPECT_FALSE(clip.has_value());
  }
}

TEST_F(RectMaskTest, TapsOutsideTheMasksFallThrough) {
  Graphic* row = &testing::Find<Graphic>(*inner, "Row");
  EXPECT_EQ(UIRaycaster::Raycast(scene.engine, {300, 175}), row);
  // Inside the row, outside the inner mask: the outer image below takes it.
  EXPECT_EQ(UIRaycaster::Raycast(scene.engine, {420, 175}), nullptr);
  // x = 390 is still short of 400, where the overlap of the two masks ends, so the row takes the
  // tap.
  EXPECT_EQ(UIRaycaster::Raycast(scene.engine, {390, 175}), row);
  // This point lies left of and below the inner image, so the outer one gets it.
  EXPECT_EQ(UIRaycaster::Raycast(scene.engine, {100, 50}), outer->GetComponent<Graphic>());
}

}  // namespace
}  // namespace platform
