/*
 * Plays sample levels by tapping holes through the pointer queue and judges the outcome from the
 * list of screen requests. TapHole finds the tappable holes, projects one to screen pixels, queues
 * a press and release, and steps the scene so the tap is handled. IsOver then decides between
 * turns whether to go on. Since one scene serves all 18 levels and its request list keeps growing,
 * a level's own requests are told apart by the list size noted before it loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LevelSceneFixture.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeNormalHoleMono.h"
#include "platform/core/GameObject.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/services/EscapeService.h"

namespace escape::test {
namespace {

bool HasRequest(EscapeBoardOnlyScreens& screens, const std::string& prefix) {
  // Calling rfind with position 0 tests for a leading match, so "victory 1" would also accept
  // "victory 12".
  return std::any_of(screens.Requests().begin(), screens.Requests().end(),
                     [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

// Taps the turn-th hole (counting round) still on the board and open for taps, through the pointer, and lets
// the level's tasks run.
bool TapHole(LevelSceneFixture& scene, int turn) {
  std::vector<const AbsEscapeTileContentMono*> holes;
  for (const auto& [id, view] : scene.Map().ContendDict()) {
    if (dynamic_cast<const EscapeNormalHoleMono*>(view) != nullptr &&
        view->GetGameObject().ActiveInHierarchy() && view->ClickEnable()) {
      holes.push_back(view);
    }
  }
  if (holes.empty()) {
    return false;
  }
  // The list is rebuilt on every call, so turn indexes the holes open now: turn 7 with 3 open
  // holes takes index 1.
  const AbsEscapeTileContentMono* view = holes[static_cast<std::size_t>(turn) % holes.size()];
  const platform::Vector3 screen =
      scene.Preview().MainCamera()->WorldToScreenPoint(view->GetTransform().Position());
  scene.Pointer().Enqueue(platform::PointerEventKind::Down, {screen.x, screen.y});
  scene.Pointer().Enqueue(platform::PointerEventKind::Up, {screen.x, screen.y});
  // Five steps of 0.1 s give the tap half a second to play out.
  for (int frame = 0; frame < 5; ++frame) {
    scene.Step(0.1);
  }
  return true;
}

bool TapFirstHole(LevelSceneFixture& scene) {
  return TapHole(scene, 0);
}

// Won (the rules let go) or failed since request number first.
bool IsOver(LevelSceneFixture& scene, std::size_t first) {
  // Service() may be null once a level has gone; that counts as over and is tested before
  // IsReleased() is called on it.
  const EscapeService* rules = scene.Controller().Service();
  const auto& requests = scene.Preview().Screens().Requests();
  return rules == nullptr || rules->IsReleased() ||
         std::any_of(requests.begin() + static_cast<std::ptrdiff_t>(first), requests.end(),
                     [](const std::string& line) { return line.rfind("fail", 0) == 0; });
}

TEST(LevelPlayTest, EverySampleLevelPlaysThroughTheBoardToItsVictoryOrFailScreen) {
  LevelSceneFixture scene;
  for (int level = 1; level <= 18; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::size_t first = scene.Preview().Screens().Requests().size();
    ASSERT_TRUE(scene.Preview().ShowSampleLevel(level));
    scene.Step();
    for (int turn = 0; turn < 200 && !IsOver(scene, first); ++turn) {
      if (!TapHole(scene, turn)) {
        break;
      }
      // The men's runs, the carriers and the turn-outs take their time before the next tap.
      for (int frame = 0; frame < 60 && !IsOver(scene, first); ++frame) {
        scene.Step(0.1);
      }
    }
    EXPECT_TRUE(IsOver(scene, first));
    // A further 2.5 s lets a delayed end screen open before the requests are counted.
    for (int frame = 0; frame < 25; ++frame) {
      scene.Step(0.1);
    }
    const auto& requests = scene.Preview().Screens().Requests();
    const auto ends = std::count_if(requests.begin(), requests.end(), [](const std::string& line) {
      return line.rfind("victory", 0) == 0 || line.rfind("fail", 0) == 0;
    });
    // The count runs over the requests of all levels so far, so it equals level exactly when each
    // level asked for one end screen: 3 after level 3.
    EXPECT_EQ(ends, level);
  }
}

TEST(LevelPlayTest, TappingTheFirstLevelsHolesWinsItAndTheVictoryScreenOpensAfterTheDelay) {
  LevelSceneFixture scene;
  ASSERT_TRUE(scene.Preview().ShowSampleLevel(1));
  scene.Step();
  for (int tap = 0; tap < 20 && EscapeGameController::Instance()->Service() != nullptr &&
                    !EscapeGameController::Instance()->Service()->IsReleased();
       ++tap) {
    ASSERT_TRUE(TapHole(scene, tap));
  }
  ASSERT_TRUE(scene.Controller().Service()->IsReleased());
  for (int frame = 0; frame < 10; ++frame) {
    scene.Step(0.1);
  }
  EXPECT_TRUE(HasRequest(scene.Preview().Screens(), "victory 1"));
  EXPECT_EQ(scene.Preview().Screens().Level(), 2);
  // Taps after the win reach no rule.
  const std::size_t requests = scene.Preview().Screens().Requests().size();
  // The result is ignored, because there may be no open hole left to tap.
  TapFirstHole(scene);
  EXPECT_EQ(scene.Preview().Screens().Requests().size(), requests);
}

}  // namespace
}  // namespace escape::test
