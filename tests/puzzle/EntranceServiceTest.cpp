#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PuzzleFixtures.h"
#include "RuleLevel.h"
#include "TestColours.h"
#include "puzzle/model/EscapeTileContent_Entrance.h"
#include "puzzle/services/EscapeMapEntranceService.h"

namespace escape::test {
namespace {

using testing::ManAt;
using testing::TileAt;

std::size_t CountMade(RuleLevel& level, const std::string& prefix) {
  const auto& made = level.Processes().Made();
  return static_cast<std::size_t>(std::count_if(
      made.begin(), made.end(), [&prefix](const std::string& line) { return line.starts_with(prefix); }));
}

// Level 13: red hole at (0,4), blue hole at (8,4); red men at (0,2) left of the entrance at (2,2), which pops
// out downward onto (2,0), where blue men stand. Rounds: red, then blue.
class EntranceServiceTest : public ::testing::Test {
 protected:
  EntranceServiceTest() : level_(RuleLevel::SampleLevel(13), ProcessEndMode::NextStep) {}

  EscapeTileContent_Entrance& Entrance() {
    return static_cast<EscapeTileContent_Entrance&>(
        *TileAt(level_.Data().MapData(), TileCoord(2, 2)).ContentData());
  }
  int RedHole() { return level_.ContentAt(0, 4); }
  int BlueHole() { return level_.ContentAt(8, 4); }
  void TapAndFinish(int hole_id) {
    ASSERT_TRUE(level_.Tap(hole_id));
    level_.FinishAnimations();
  }

  RuleLevel level_;
};

TEST_F(EntranceServiceTest, NothingPopsWhileThePopOutTilesAreTakenAndTheEntranceIsNotRetriedLater) {
  TapAndFinish(RedHole());

  EXPECT_EQ(CountMade(level_, "entrance"), 0u);
  EXPECT_EQ(Entrance().Queue().size(), 2u);
  EXPECT_EQ(ManAt(level_.Data().MapData(), TileCoord(2, 0)).ColorId(), kBlue);
  // The skipped entrance was forgotten: another update without a new departure next to it releases nothing.
  level_.Rules().MapEntrance().PostUpdateEntrance();
  EXPECT_EQ(CountMade(level_, "entrance"), 0u);
}

TEST_F(EntranceServiceTest, RoundsPopInOrderOnceTheFrontIsFreeAndTheMenWaitForTheirAnimation) {
  TapAndFinish(RedHole());
  ASSERT_TRUE(level_.Tap(BlueHole()));

  // The blue men left the pop-out tiles: the red round stands there at once, not yet idle.
  ASSERT_EQ(CountMade(level_, "entrance"), 1u);
  EXPECT_EQ(Entrance().Queue().size(), 1u);
  for (const TileCoord& tile : {TileCoord(2, 0), TileCoord(3, 0), TileCoord(2, 1), TileCoord(3, 1)}) {
    const EscapeTileContent_Man& man = ManAt(level_.Data().MapData(), tile);
    EXPECT_EQ(man.ColorId(), kRed);
    EXPECT_EQ(man.State(), EscapeManState::None);
    EXPECT_TRUE(man.IsFromEntrance());
  }
  EXPECT_TRUE(level_.Rules().MapEntrance().HasMapContentProcessRunning());
  // While they pop out no tap takes them.
  level_.Scene().ClearJournal();
  ASSERT_TRUE(level_.Tap(RedHole()));
  EXPECT_EQ(level_.Scene().JournalOf("sound"), std::vector<std::string>{"sound HoleClickInvalid"});

  level_.FinishAnimations();
  EXPECT_FALSE(level_.Rules().MapEntrance().HasMapContentProcessRunning());
  EXPECT_EQ(ManAt(level_.Data().MapData(), TileCoord(2, 0)).State(), EscapeManState::Idle);

  // Four men leave two tiles next to the entrance: one round, the blue one.
  TapAndFinish(RedHole());
  ASSERT_EQ(CountMade(level_, "entrance"), 2u);
  EXPECT_TRUE(Entrance().Queue().empty());
  EXPECT_EQ(ManAt(level_.Data().MapData(), TileCoord(3, 1)).ColorId(), kBlue);

  // The last round has popped: the entrance is never remembered again.
  TapAndFinish(BlueHole());
  EXPECT_EQ(CountMade(level_, "entrance"), 2u);
  EXPECT_EQ(TileAt(level_.Data().MapData(), TileCoord(2, 0)).ContentData(), nullptr);
}

TEST(EntranceServiceBoardTest, PopOutTilesWithoutATileNeverLetTheEntrancePop) {
  EscapeLevelDocuments documents = RuleLevel::SampleLevel(13);
  // No tiles where the blue men stood (the loader refuses such a level).
  for (int x = 2; x < 4; ++x) {
    for (int y = 0; y < 2; ++y) {
      documents.Map.Tiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = MapEditorElement{};
    }
  }
  RuleLevel level(documents, ProcessEndMode::NextStep);
  const auto& entrance = static_cast<EscapeTileContent_Entrance&>(
      *TileAt(level.Data().MapData(), TileCoord(2, 2)).ContentData());
  EXPECT_FALSE(level.Rules().MapEntrance().CheckIsEntrancePopPlaceEmpty(entrance));

  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  level.FinishAnimations();

  EXPECT_EQ(CountMade(level, "entrance"), 0u);
  EXPECT_EQ(entrance.Queue().size(), 2u);
}

TEST(EntranceServiceReleaseTest, ReleaseKillsARunningPopOut) {
  RuleLevel level(RuleLevel::SampleLevel(13), ProcessEndMode::Manual);
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  level.Processes().EndAllNewestFirst();
  ASSERT_TRUE(level.Tap(level.ContentAt(8, 4)));
  ASSERT_TRUE(level.Rules().MapEntrance().HasMapContentProcessRunning());
  const int killed = level.Processes().KilledCount();

  level.Rules().Release();

  EXPECT_FALSE(level.Rules().IsMapContentProcessRunning());
  EXPECT_GT(level.Processes().KilledCount(), killed);
}

}  // namespace
}  // namespace escape::test
