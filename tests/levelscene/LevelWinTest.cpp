/*
 * Plays sample levels to their end on uneven frame lengths and checks that the drawn board stays
 * consistent on the way. PlayToTheEnd is the shared driver: it loads a level, taps open holes in
 * turn, steps by a random frame length and runs ExpectBoardInvariants after the step while a world
 * exists. It stops at the first victory or fail request, at a fatal failure, or at a frame limit.
 * The tests then look at what is left in the world, such as goal boxes and link connectors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LevelSceneFixture.h"
#include "levelscene/EscapeWorldManager.h"
#include "levelscene/input/EscapeWorldInputControl.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeGoalConnectorMono.h"
#include "levelscene/views/EscapeGoalGroupMono.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "levelscene/views/EscapeNormalHoleMono.h"
#include "levelscene/views/EscapeStationMono.h"
#include "levelscene/views/EscapeSubStation32Mono.h"
#include "platform/core/GameObject.h"
#include "platform/core/RandomSource.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeGoalData.h"
#include "puzzle/model/EscapeGoalItemData.h"
#include "puzzle/model/LinkGroup.h"
#include "puzzle/services/EscapeService.h"

namespace escape::test {
namespace {

// This level must hold exactly one link group, which the connector test asserts before it relies
// on it.
constexpr int kLinkedLevel = 12;

// Looks only at requests from index first on, so the end screens of levels played earlier in the
// same scene do not count.
bool Requested(EscapeBoardOnlyScreens& screens, std::size_t first, const std::string& prefix) {
  const auto& requests = screens.Requests();
  return std::any_of(requests.begin() + static_cast<std::ptrdiff_t>(first), requests.end(),
                     [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
}

// What the drawn board must show after every frame.
void ExpectBoardInvariants(EscapeWorldZoneMono& world) {
  // A failing ASSERT leaves just this helper, not the test, so the caller has to ask
  // HasFatalFailure() afterwards.
  for (const EscapeGoalGroupMono* lane : world.Goal->Groups()) {
    for (const EscapeGoalItemMono* box : lane->Items()) {
      // The count drawn on a box may neither fall below zero nor pass the box's goal.
      ASSERT_GE(box->UiCount(), 0) << "box " << box->GoalId();
      ASSERT_LE(box->UiCount(), box->Data().GoalCount()) << "box " << box->GoalId();
    }
  }
  for (const EscapeSubStation32Mono* block : world.Station->SubStations()) {
    ASSERT_LE(block->GetLogicOwnCount(), EscapeStationMono::kSeatsPerSubStation);
    ASSERT_GE(block->ShownFreeCount(), 0);
    ASSERT_LE(block->ShownFreeCount(), EscapeStationMono::kSeatsPerSubStation);
  }
}

// Taps a clickable hole through the pointer whenever input is open, on frames of seeded, uneven length,
// until the victory or fail screen is asked for; true for a victory.
bool PlayToTheEnd(LevelSceneFixture& scene, int level, std::uint64_t seed) {
  // The seed fixes the frame lengths, so a failing run can be repeated with the same timing.
  platform::RandomSource jitter(seed);
  const std::size_t first = scene.Preview().Screens().Requests().size();
  EXPECT_TRUE(scene.Preview().ShowSampleLevel(level));
  scene.Step();
  int turn = 0;
  // A limit against a level that hangs: at 1/90 to 1/30 s a frame, 40000 frames are about 444 to
  // 1333 s of game time.
  for (int frame = 0; frame < 40000; ++frame) {
    if (Requested(scene.Preview().Screens(), first, "victory")) {
      return true;
    }
    if (Requested(scene.Preview().Screens(), first, "fail")) {
      return false;
    }
    EscapeWorldZoneMono* world = scene.Controller().World();
    const EscapeWorldInputControl* input = scene.Controller().InputControl();
    // World and input control can both be missing, so they are tested before use. A tap comes at
    // most every 12th frame, roughly 0.13 to 0.4 s apart.
    if (world != nullptr && input != nullptr && input->InteractEnable() && frame % 12 == 0) {
      std::vector<const AbsEscapeTileContentMono*> holes;
      for (const auto& [id, view] : world->Map->ContendDict()) {
        if (dynamic_cast<const EscapeNormalHoleMono*>(view) != nullptr &&
            view->GetGameObject().ActiveInHierarchy() && view->ClickEnable()) {
          holes.push_back(view);
        }
      }
      if (!holes.empty()) {
        // The turn counter moves on only when a tap is made, so frames without an open hole do not
        // skip a place in the rotation.
        const AbsEscapeTileContentMono* hole = holes[static_cast<std::size_t>(turn++) % holes.size()];
        const platform::Vector3 point =
            scene.Preview().MainCamera()->WorldToScreenPoint(hole->GetTransform().Position());
        scene.Pointer().Enqueue(platform::PointerEventKind::Down, {point.x, point.y});
        scene.Pointer().Enqueue(platform::PointerEventKind::Up, {point.x, point.y});
      }
    }
    scene.Step(jitter.UniformFloat(1.0 / 90, 1.0 / 30));
    // The world is fetched again because the step may have replaced or removed the one read before
    // it.
    if (EscapeWorldZoneMono* after = scene.Controller().World()) {
      ExpectBoardInvariants(*after);
      // Reports failures from anywhere in the running test so far, which is why the caller also
      // stops at once.
      if (::testing::Test::HasFatalFailure()) {
        return false;
      }
    }
  }
  // Reached only when the frame limit runs out; the play then counts as no victory.
  ADD_FAILURE() << "level " << level << " never ended";
  return false;
}

TEST(LevelWinTest, SampleLevelsPlayedThroughThePointerWithTheDrawnProcessesEndWithTheBoardConsistent) {
  LevelSceneFixture scene;
  int victories = 0;
  for (int level = 1; level <= 18; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    victories += PlayToTheEnd(scene, level, static_cast<std::uint64_t>(level)) ? 1 : 0;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
  }
  // The levels with special contents the drawn processes do not show yet may fail under this simple play.
  EXPECT_GE(victories, 15);
}

TEST(LevelWinTest, TheFirstLevelIsWonWhateverTheFrameTimingAndItsBoxesAllLeave) {
  for (const std::uint64_t seed : {11u, 22u, 33u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Each seed gets a new scene, so no state is carried from one timing to the next.
    LevelSceneFixture scene;
    ASSERT_TRUE(PlayToTheEnd(scene, 1, seed));
    // Two seconds let the last boxes finish leaving after the victory request.
    for (int frame = 0; frame < 120; ++frame) {
      scene.Step(1.0 / 60);
    }
    EscapeWorldZoneMono& world = *EscapeWorldManager::Instance()->WorldZone();
    for (const EscapeGoalGroupMono* lane : world.Goal->Groups()) {
      EXPECT_TRUE(lane->Items().empty());
    }
    // The lanes' lists may be empty while box objects still hang under the goal, so the hierarchy
    // is searched as well.
    EXPECT_EQ(world.Goal->GetGameObject().GetComponentsInChildren<EscapeGoalItemMono>().size(), 0u);
  }
}

TEST(LevelWinTest, ALinksConnectorStandsBetweenItsBoxesAndGoesWhenTheyTurnOutTogether) {
  LevelSceneFixture scene;
  ASSERT_TRUE(scene.Preview().ShowSampleLevel(kLinkedLevel));
  scene.Step();
  EscapeGoalMono& goal = *scene.Controller().World()->Goal;
  const std::vector<int> links = EscapeDataManager::Instance()->GoalData().GetLinkIds();
  ASSERT_EQ(links.size(), 1u);
  const EscapeGoalConnectorMono* connector = goal.GetConnector(links.front());
  ASSERT_NE(connector, nullptr);
  const LinkGroup& group = EscapeDataManager::Instance()->GoalData().GetLinkGroup(links.front());
  const platform::Vector3 a = goal.FindItem(group.ItemIds().front())->GetTransform().Position();
  const platform::Vector3 b = goal.FindItem(group.ItemIds().back())->GetTransform().Position();
  // The connector belongs midway between the first and last box of the link, shifted by its layout
  // offset: boxes at -1 and 3 with an offset of 0.5 put it at 1.5. Only x is compared.
  EXPECT_NEAR(connector->GetTransform().Position().x, (a.x + b.x) / 2 + connector->_layoutOffset.x, 1e-6);
  // The play loads the level afresh.
  ASSERT_TRUE(PlayToTheEnd(scene, kLinkedLevel, 5));
  for (int frame = 0; frame < 120; ++frame) {
    scene.Step(1.0 / 60);
  }
  // The world is looked up anew, since goal and connector above belong to the level as it stood
  // before the replay.
  EXPECT_EQ(EscapeWorldManager::Instance()
                ->WorldZone()
                ->Goal->GetGameObject()
                .GetComponentsInChildren<EscapeGoalConnectorMono>(true)
                .size(),
            0u);
}

}  // namespace
}  // namespace escape::test
