/*
 * Checks the loaded level scene against the puzzle data, and the controller's handling of taps,
 * input locks, unloading and the delayed victory screen. The first test walks the model's contents
 * and compares each with its drawn view and floor. The others load one level, drive the controller
 * or the pointer, step the clock and read the effects from the recorded screen requests and the
 * action id counter. A level has to be shown before the controller, map or data manager is used.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelSceneFixture.h"
#include "levelscene/input/EscapeWorldInputControl.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeNormalHoleMono.h"
#include "levelscene/views/EscapeTileFloorMono.h"
#include "platform/core/GameObject.h"
#include "platform/render/ShapeRenderer.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"

namespace escape::test {
namespace {

constexpr int kSampleLevelCount = 18;

std::size_t CountRequests(EscapeBoardOnlyScreens& screens, const std::string& prefix) {
  return static_cast<std::size_t>(
      std::count_if(screens.Requests().begin(), screens.Requests().end(),
                    [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
}

TEST(LevelSceneTest, EverySampleLevelHasOneViewPerContentOnItsCellInItsColour) {
  LevelSceneFixture scene;
  for (int level = 1; level <= kSampleLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(scene.Preview().ShowSampleLevel(level));
    const EscapeDataManager& data = *EscapeDataManager::Instance();
    const EscapeColorConfig& colors = scene.Preview().Factory().Colors();
    EscapeMapMono& map = scene.Map();
    // Equal sizes, together with the lookup of each content below, catch surplus views as well as
    // missing ones.
    ASSERT_EQ(map.ContendDict().size(), data.MapData().TileContents().size());
    for (const auto& content : data.MapData().TileContents()) {
      const AbsEscapeTileContentMono* view = map.FindContent(content->GetContentId());
      ASSERT_NE(view, nullptr);
      // The expected place is worked out from the cells the content covers. Height is not
      // compared, only x and z.
      const platform::Vector3 expected = map.CalculateCoversLocalPosition(content->Covers());
      const platform::Vector3 actual = view->GetTransform().LocalPosition();
      EXPECT_NEAR(actual.x, expected.x, 1e-9);
      EXPECT_NEAR(actual.z, expected.z, 1e-9);
      ASSERT_NE(view->MainShape(), nullptr);
      // Zero means there is no colour to compare, as for a hidden man or a content that is neither
      // man nor hole.
      int color_id = 0;
      // A hidden man fails this condition and goes on to the hole cast, so his real colour is
      // never demanded of the view.
      if (const auto* man = dynamic_cast<const EscapeTileContent_Man*>(content.get());
          man != nullptr && !man->IsHidden()) {
        color_id = man->ColorId();
      } else if (const auto* hole = dynamic_cast<const EscapeTileContent_NormalHole*>(content.get())) {
        int second_color = 0;
        int second_need = 0;
        // While a hole's second layer is active the view must show that layer's colour; the out
        // parameters matter only when the call returns true.
        color_id = hole->IsSecondLayerActive(second_color, second_need) ? second_color : hole->ColorId();
      }
      if (color_id != 0) {
        EXPECT_EQ(view->MainShape()->GetColor(), colors.Get(color_id).Color) << view->KindName();
      }
    }
    for (const auto& [coord, floor] : map.FloorDict()) {
      IEscapeTileContentData* content = nullptr;
      const bool under_hole = data.HasMapContent(coord, content) && content != nullptr &&
                              content->GetContentType() == MapElementType::NormalHole;
      // The check works both ways: a floor under a normal hole must be dark, and one elsewhere
      // must not be.
      EXPECT_EQ(floor->IsDark(), under_hole);
    }
  }
}

// The centre of the first hole's view, in screen pixels from the bottom left.
platform::Vector2 FirstHoleScreenPoint(LevelSceneFixture& scene, int& hole_id) {
  // Takes the first hole in the dictionary's order and hands its id back through hole_id. Without
  // a hole the test is marked failed but runs on, with point (0, 0) and hole_id unchanged.
  for (const auto& [id, view] : scene.Map().ContendDict()) {
    if (dynamic_cast<const EscapeNormalHoleMono*>(view) != nullptr) {
      hole_id = id;
      const platform::Vector3 screen =
          scene.Preview().MainCamera()->WorldToScreenPoint(view->GetTransform().Position());
      return {screen.x, screen.y};
    }
  }
  ADD_FAILURE() << "no hole";
  return {};
}

TEST(LevelSceneTest, ATapOnAHoleReachesTheRulesWithAFreshActionIdUnlessInputIsLocked) {
  LevelSceneFixture scene;
  ASSERT_TRUE(scene.Preview().ShowSampleLevel(1));
  scene.Step();
  int hole_id = 0;
  const platform::Vector2 point = FirstHoleScreenPoint(scene, hole_id);

  // A single named reason is enough to close input; the same name has to be given again to lift
  // it.
  scene.Controller().SetInteractEnable(false, "ufo");
  // Reading the counter uses up an id itself. If this returns 10, the next call returns 11 when
  // the tap took no id, and 12 when it took one.
  int before = EscapeWorldInputControl::NewActionId();
  scene.Pointer().Enqueue(platform::PointerEventKind::Down, point);
  scene.Pointer().Enqueue(platform::PointerEventKind::Up, point);
  scene.Step();
  EXPECT_EQ(CountRequests(scene.Preview().Screens(), "swap"), 0u);
  // A difference of one shows that the locked tap was dropped before it was given an action id.
  EXPECT_EQ(EscapeWorldInputControl::NewActionId(), before + 1);

  scene.Controller().SetInteractEnable(true, "ufo");
  before = EscapeWorldInputControl::NewActionId();
  scene.Pointer().Enqueue(platform::PointerEventKind::Down, point);
  scene.Pointer().Enqueue(platform::PointerEventKind::Up, point);
  scene.Step();
  EXPECT_EQ(CountRequests(scene.Preview().Screens(), "swap"), 1u);
  // A difference of two shows that the open tap took exactly one id, in step with the single swap
  // request above.
  EXPECT_EQ(EscapeWorldInputControl::NewActionId(), before + 2);
  EXPECT_TRUE(scene.Controller().InputControl()->InteractEnable());
}

TEST(LevelSceneTest, InputIsBornClosedAndTheLockReasonsFormASet) {
  LevelSceneFixture scene;
  ASSERT_TRUE(scene.Preview().ShowSampleLevel(2));
  EscapeGameController& controller = scene.Controller();
  EXPECT_TRUE(controller.InputControl()->InteractEnable());
  controller.SetInteractEnable(false, "wait_revive");
  // The same reason is given twice but lifted once. With a counter, "wait_revive" would still hold
  // input closed at the end.
  controller.SetInteractEnable(false, "wait_revive");
  controller.SetInteractEnable(false, "click_request");
  controller.SetInteractEnable(true, "wait_revive");
  // Input stays closed here because "click_request" is still in the set.
  EXPECT_FALSE(controller.InputControl()->InteractEnable());
  controller.SetInteractEnable(true, "click_request");
  EXPECT_TRUE(controller.InputControl()->InteractEnable());
}

TEST(LevelSceneTest, UnloadingTwiceIsHarmlessAndCancelsADelayedScreen) {
  LevelSceneFixture scene;
  ASSERT_TRUE(scene.Preview().ShowSampleLevel(3));
  EscapeGameController& controller = scene.Controller();
  // Starts the delayed victory screen, so that there is something pending for the unload to
  // cancel.
  controller.PerformSuccess(LevelSuccInfo{3, 0});
  EXPECT_TRUE(controller.HasPendingScreen());
  controller.UnloadLevelLogics();
  controller.UnloadLevel();
  controller.UnloadLevel();
  EXPECT_EQ(EscapeDataManager::Instance(), nullptr);
  EXPECT_FALSE(controller.HasPendingScreen());
  // Three seconds is well past the victory delay, so a screen that had survived the unload would
  // have been requested by now.
  for (int frame = 0; frame < 30; ++frame) {
    scene.Step(0.1);
  }
  EXPECT_EQ(CountRequests(scene.Preview().Screens(), "victory"), 0u);
  EscapeGameController::Destroy();
  // The second call finds the controller already destroyed and must do nothing. The fixture's own
  // teardown follows after that.
  EscapeGameController::Destroy();
}

TEST(LevelSceneTest, VictoryOpensAfterItsRealTimeDelay) {
  LevelSceneFixture scene;
  ASSERT_TRUE(scene.Preview().ShowSampleLevel(1));
  scene.Controller().PerformSuccess(LevelSuccInfo{1, 0});
  // The two steps reach 0.6 s, when the screen must not be open yet, and the third reaches 0.8 s,
  // when it must. The delay may therefore change within that span without breaking the test.
  scene.Step(0.3);
  scene.Step(0.3);
  EXPECT_EQ(CountRequests(scene.Preview().Screens(), "victory"), 0u);
  scene.Step(0.2);
  EXPECT_EQ(CountRequests(scene.Preview().Screens(), "victory 1"), 1u);
}

}  // namespace
}  // namespace escape::test
