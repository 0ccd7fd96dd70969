/*
 * Checks which graphic takes a tap at a given point and in what order graphics are drawn. The
 * fixture builds two overlapping canvas layers whose objects each cover one special case, such as
 * transparency, a group that does not block or an inactive object. Tests then tap at points chosen
 * so that the name of the hit object tells which rule decided. The fixture is built anew for each
 * test, so tests may change the scene freely.
 */
#include "UiTestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicOrder.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/UIRaycaster.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::UiTestScene;

// The popup layer is made first, so hierarchy order alone would put it below the game layer.
class UIRaycasterTest : public ::testing::Test {
 protected:
  UIRaycasterTest() {
    GameObject& popup = scene.AddLayer("Popup", 140);
    GameObject& game = scene.AddLayer("Game", 35);
    scene.AddImage(game, "Board", {0, 0, 400, 400});
    scene.AddImage(game, "Later", {350, 0, 100, 100});
    scene.AddImage(popup, "Dialog", {200, 200, 400, 400});
    // Zero alpha hides the mask but does not stop it from catching taps; Decor below is the
    // opposite, visible but not catching.
    scene.AddImage(popup, "Mask", {0, 0, 100, 100}).SetAlpha(0);
    scene.AddImage(popup, "Decor", {0, 100, 100, 50}).SetCatchesInput(false);
    GameObject& ghost = scene.engine.CreateObject("GhostGroup", &popup);
    ghost.AddComponent<RectTransform>()->StretchOverParent();
    // The setting is on the parent, and Ghost itself is left as created, so a tap passing through
    // shows that the group's setting reaches its children.
    ghost.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    scene.AddImage(ghost, "Ghost", {0, 150, 100, 50});
    scene.AddImage(popup, "Hidden", {100, 0, 50, 50}).GetGameObject().SetActive(false);
    GameObject& touch = scene.engine.CreateObject("Touch", &popup);
    // The point {360, 640} used for this area lies below Dialog, which ends at y = 600, so no
    // other graphic competes for the tap.
    touch.AddComponent<TouchArea>()->GetRectTransform()->SetSizeDelta({10, 10});
  }

  // An empty string stands for no hit, so a miss can be compared in the same table as the names.
  std::string HitAt(Vector2 point) {
    Graphic* hit = UIRaycaster::Raycast(scene.engine, point);
    return hit != nullptr ? hit->GetGameObject().Name() : "";
  }

  UiTestScene scene;
};

TEST_F(UIRaycasterTest, TopmostCatchingGraphicTakesTheTap) {
  struct Case {
    const char* what;
    Vector2 point;
    const char* expected;
  };
  const Case cases[] = {
      {"higher layer wins over hierarchy order", {300, 300}, "Dialog"},
      {"only the lower layer is there", {50, 300}, "Board"},
      {"later sibling on the same layer", {375, 50}, "Later"},
      {"transparent catching mask still blocks", {50, 50}, "Mask"},
      {"graphic that catches nothing lets the tap through", {50, 120}, "Board"},
      {"group that does not block lets the tap through", {50, 175}, "Board"},
      {"inactive object takes nothing", {120, 20}, "Board"},
      {"an empty touch area catches", {360, 640}, "Touch"},
      {"outside every graphic", {700, 1200}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitAt(c.point), c.expected) << c.what;
  }
}

TEST_F(UIRaycasterTest, DrawingOrderRunsFromLowLayerToHighLayer) {
  std::vector<std::string> names;
  // Graphics that catch no input are still drawn, so Decor and Ghost are listed, while the
  // inactive Hidden is left out. Both layers keep hierarchy order inside themselves.
  for (const Graphic* graphic : GraphicOrder::Collect(scene.engine)) {
    names.push_back(graphic->GetGameObject().Name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Board", "Later", "Dialog", "Mask", "Decor", "Ghost", "Touch"}));
}

TEST_F(UIRaycasterTest, NestedCanvasWithoutOverrideDrawsInItsParentsBatch) {
  GameObject& game = *scene.root->FindChild("Game");
  GameObject& nested = scene.engine.CreateObject("Nested", &game);
  nested.AddComponent<RectTransform>()->StretchOverParent();
  // 500 is above the popup's 140, so if it counted, Inner would win the tap at {305, 305}. Without
  // an override the nested canvas keeps the 35 of its parent, and Dialog stays on top.
  nested.AddComponent<Canvas>()->SetSortingOrder(500);
  scene.AddImage(nested, "Inner", {300, 300, 10, 10});
  EXPECT_EQ(nested.GetComponent<Canvas>()->EffectiveSortingOrder(), 35);
  EXPECT_EQ(HitAt({305, 305}), "Dialog");
}

TEST_F(UIRaycasterTest, DisabledCanvasHidesItsTree) {
  // Disabling the canvas takes all its graphics out of hit testing at once, so the points of both
  // Dialog and Mask fall through to Board.
  scene.root->FindChild("Popup")->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(HitAt({300, 300}), "Board");
  EXPECT_EQ(HitAt({50, 50}), "Board");
}

}  // namespace
}  // namespace platform
