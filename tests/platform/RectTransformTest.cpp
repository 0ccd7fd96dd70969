/*
 * Checks how UI rectangles are laid out from anchors, offsets and the parent's size, and how the
 * canvas scaler fits a 720 x 1280 reference to other screens. Sizes are in canvas units while
 * world corners are in pixels, with y pointing up. After a change of screen size the tests step
 * the engine before reading the canvas rectangle, whereas changes to a parent rectangle show in
 * its children at once.
 */
#include "ExpectNearVector.h"
#include "UiTestScene.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::UiTestScene;

TEST(RectTransformTest, RootCanvasCoversTheScreenInPixels) {
  UiTestScene scene;
  // The corners run from bottom left to top left, top right and bottom right.
  const auto corners = scene.root->GetComponent<RectTransform>()->WorldCorners();
  ExpectNear(corners[0], {0, 0, 0});
  ExpectNear(corners[1], {0, 1280, 0});
  ExpectNear(corners[2], {720, 1280, 0});
  ExpectNear(corners[3], {720, 0, 0});
}

TEST(RectTransformTest, ScalerKeepsTheReferenceWidthOnAWiderScreen) {
  UiTestScene scene;
  scene.engine.GetDevice().SetScreenSize(1440, 2560);
  scene.engine.Step(0.016);
  const RectTransform* rect = scene.root->GetComponent<RectTransform>();
  // Both 1440 / 720 and 2560 / 1280 give 2, so the canvas keeps its size in units and doubles in
  // pixels.
  EXPECT_DOUBLE_EQ(scene.root->GetComponent<CanvasScaler>()->ScaleFactor(), 2);
  EXPECT_EQ(rect->Size(), (Vector2{720, 1280}));
  ExpectNear(rect->WorldCorners()[2], {1440, 2560, 0});
}

TEST(RectTransformTest, ScalerBlendsWidthAndHeightInLogSpace) {
  UiTestScene scene;
  CanvasScaler* scaler = scene.root->GetComponent<CanvasScaler>();
  scene.engine.GetDevice().SetScreenSize(720, 1280 * 4);
  scaler->SetMatchWidthOrHeight(0.5);
  // The width ratio is 1 and the height ratio 4. Halfway between them in log space is sqrt(1 * 4)
  // = 2, where a plain average would give 2.5.
  EXPECT_DOUBLE_EQ(scaler->ScaleFactor(), 2);
  // The match value is limited to 1, so 7 means height alone: the factor is 4 and the canvas
  // becomes 720 / 4 = 180 units wide.
  scaler->SetMatchWidthOrHeight(7);
  EXPECT_DOUBLE_EQ(scaler->ScaleFactor(), 4);
  scene.engine.Step(0.016);
  EXPECT_EQ(scene.root->GetComponent<RectTransform>()->Size(), (Vector2{180, 1280}));
}

TEST(RectTransformTest, LetterboxingScalerCentresAPortraitCanvasInALandscapeWindow) {
  UiTestScene scene;
  CanvasScaler* scaler = scene.root->GetComponent<CanvasScaler>();
  scaler->SetLetterbox(true);
  scene.engine.GetDevice().SetScreenSize(1280, 720);
  scene.engine.Step(0.016);
  const RectTransform* rect = scene.root->GetComponent<RectTransform>();
  // Letterboxing takes the smaller of the two ratios, here 720 / 1280 = 0.5625 against 1280 / 720,
  // so the whole canvas fits the window.
  EXPECT_DOUBLE_EQ(scaler->ScaleFactor(), 720.0 / 1280);
  EXPECT_EQ(rect->Size(), (Vector2{720, 1280}));
  // 405 pixels wide, with 437.5 empty on either side.
  ExpectNear(rect->WorldCorners()[0], {437.5, 0, 0});
  ExpectNear(rect->WorldCorners()[2], {842.5, 720, 0});
  // A portrait window narrower than the reference shape still fits the width.
  scene.engine.GetDevice().SetScreenSize(540, 1280);
  scene.engine.Step(0.016);
  // 540 / 720 = 0.75 is smaller than 1280 / 1280 = 1, so the width decides.
  EXPECT_DOUBLE_EQ(scaler->ScaleFactor(), 0.75);
}

TEST(RectTransformTest, StretchedChildFollowsItsParentsSize) {
  UiTestScene scene;
  GameObject& panel = scene.engine.CreateObject("Panel", scene.root);
  RectTransform* panel_rect = panel.AddComponent<RectTransform>();
  panel_rect->SetSizeDelta({200, 100});
  GameObject& fill = scene.engine.CreateObject("Fill", &panel);
  RectTransform* fill_rect = fill.AddComponent<RectTransform>();
  fill_rect->StretchOverParent();
  EXPECT_EQ(fill_rect->Size(), (Vector2{200, 100}));
  panel_rect->SetSizeDelta({300, 50});
  EXPECT_EQ(fill_rect->Size(), (Vector2{300, 50}));
  // The panel is centred on the screen at (360, 640), so half of its new 300 x 50 size puts this
  // corner at (210, 615).
  ExpectNear(fill_rect->WorldCorners()[0], {360 - 150, 640 - 25, 0});
}

TEST(RectTransformTest, CornerAnchoredChildKeepsItsOffsetWhenTheParentResizes) {
  UiTestScene scene;
  GameObject& panel = scene.engine.CreateObject("Panel", scene.root);
  RectTransform* panel_rect = panel.AddComponent<RectTransform>();
  panel_rect->SetSizeDelta({200, 100});
  GameObject& badge = scene.engine.CreateObject("Badge", &panel);
  RectTransform* badge_rect = badge.AddComponent<RectTransform>();
  // With both anchors on the parent's top right corner, the position is measured from there and
  // the size delta is the full size.
  badge_rect->SetAnchorMin({1, 1});
  badge_rect->SetAnchorMax({1, 1});
  badge_rect->SetSizeDelta({20, 20});
  badge_rect->SetAnchoredPosition({-10, -10});
  panel_rect->SetSizeDelta({400, 300});
  EXPECT_EQ(badge_rect->AnchoredPosition(), (Vector2{-10, -10}));
  // The panel's top right corner is (560, 790); the badge's centre hangs 10 pixels inside it.
  ExpectNear(badge.GetTransform().Position(), {550, 780, 0});
}

TEST(RectTransformTest, OffsetsSetTheEdgesInsideTheAnchors) {
  UiTestScene scene;
  GameObject& bar = scene.engine.CreateObject("Bar", scene.root);
  RectTransform* rect = bar.AddComponent<RectTransform>();
  rect->StretchOverParent();
  rect->SetOffsetMin({10, 20});
  // The maximum offset is measured from the parent's top right corner, so negative values move the
  // edges inwards: 720 - 30 = 690 and 1280 - 40 = 1240.
  rect->SetOffsetMax({-30, -40});
  EXPECT_EQ(rect->OffsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(rect->OffsetMax(), (Vector2{-30, -40}));
  ExpectNear(rect->WorldCorners()[0], {10, 20, 0});
  ExpectNear(rect->WorldCorners()[2], {690, 1240, 0});
}

TEST(RectTransformTest, HitTestFollowsRotationAndRefusesAZeroScale) {
  UiTestScene scene;
  GameObject& panel = scene.engine.CreateObject("Panel", scene.root);
  RectTransform* rect = panel.AddComponent<RectTransform>();
  rect->SetSizeDelta({200, 20});
  // The panel covers x 260 to 460 and y 630 to 650, so x = 450 is inside until the quarter turn
  // stands it upright.
  EXPECT_TRUE(rect->ContainsWorldPoint({360 + 90, 640}));
  panel.GetTransform().SetLocalEulerAngles({0, 0, 90});
  EXPECT_FALSE(rect->ContainsWorldPoint({360 + 90, 640}));
  EXPECT_TRUE(rect->ContainsWorldPoint({360, 640 + 90}));
  // A zero scale cannot be inverted to map the point back into the rectangle, so even its centre
  // is refused.
  panel.GetTransform().SetLocalScale({0, 0, 0});
  EXPECT_FALSE(rect->ContainsWorldPoint({360, 640}));
}

TEST(RectTransformTest, RectUnderAPlainObjectMeasuresFromAnEmptyParentRect) {
  Engine engine;
  GameObject& holder = engine.CreateObject("Holder");
  GameObject& child = engine.CreateObject("Child", &holder);
  RectTransform& rect = *child.AddComponent<RectTransform>();
  rect.SetSizeDelta({100, 50});
  rect.SetAnchoredPosition({10, 20});
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{10, 20}));
  // The holder has no rectangle, so the child is centred on (10, 20), and taking off half its size
  // gives (-40, -5).
  ExpectNear(rect.WorldCorners()[0], {-40, -5, 0});
}

}  // namespace
}  // namespace platform
