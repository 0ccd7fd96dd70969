#include <gtest/gtest.h>

#include <string>

#include "PuzzleFixtures.h"
#include "RuleLevel.h"
#include "puzzle/search/EscapeManSearchAlg.h"
#include "puzzle/services/EscapeFailService.h"
#include "puzzle/services/EscapeHoleService.h"
#include "puzzle/services/EscapeUpDownBarrierService.h"

namespace escape::test {
namespace {

constexpr int kGroup = 1;

// Level 16: a raised barrier at (0,2) guards the red men at (0,0) under the red hole at (0,4); a blue hole
// with room for one block at (6,4) over blue men at (6,0) and (8,0); a green hole at (12,4) over green men; a
// blue hole at (18,4) that stays locked.
class UpDownBarrierServiceTest : public ::testing::Test {
 protected:
  UpDownBarrierServiceTest() : level_(RuleLevel::SampleLevel(16), ProcessEndMode::NextStep) {}

  bool IsUp() { return level_.Data().MapData().FindBarrierGroup(kGroup)->IsUp; }
  std::vector<std::string> BarrierViewCalls() {
    return level_.Scene().JournalOf("view " + std::to_string(level_.ContentAt(0, 2)) + " ");
  }
  bool RedHoleReaches() {
    return !level_.Rules()
                .Hole()
                .QueryEscape(level_.ContentAt(0, 4), 4, false, EscapeManSearchAlg::QueryExtraOption::None)
                .empty();
  }
  void TapAndFinish(int x, int y) {
    ASSERT_TRUE(level_.Tap(level_.ContentAt(x, y)));
    level_.FinishAnimations();
  }

  RuleLevel level_;
};

TEST_F(UpDownBarrierServiceTest, GroupsFlipAfterEveryProductiveTapAndTheFailureCheckSeesTheBarrierBlock) {
  ASSERT_TRUE(IsUp());
  EXPECT_FALSE(RedHoleReaches());
  EXPECT_FALSE(level_.Rules().Fail().CheckAllHoleIsDead());
  EXPECT_EQ(level_.Rules().UpDownBarrier().GetBarrierGroupIdByContentId(level_.ContentAt(0, 0)), kGroup);

  TapAndFinish(6, 4);
  EXPECT_FALSE(IsUp());
  EXPECT_TRUE(RedHoleReaches());
  EXPECT_EQ(BarrierViewCalls(),
            std::vector<std::string>{"view " + std::to_string(level_.ContentAt(0, 2)) + " down animated"});

  TapAndFinish(6, 4);
  EXPECT_TRUE(IsUp());
  EXPECT_EQ(BarrierViewCalls().size(), 2u);

  // The first blue hole has taken its green layer and is used up, the second is locked: only the barrier
  // keeps the red men from their hole.
  EXPECT_TRUE(level_.Rules().Fail().CheckAllHoleIsDead());
  EXPECT_TRUE(level_.Rules().Fail().CheckIsCollectEnableByIgnoreUpDownBarrier());

  // A tap that moves nobody flips nothing.
  TapAndFinish(0, 4);
  EXPECT_TRUE(IsUp());
  EXPECT_EQ(BarrierViewCalls().size(), 2u);
}

TEST_F(UpDownBarrierServiceTest, TheTapThatTakesTheLastGuardedManLowersTheGroupForGood) {
  ASSERT_TRUE(level_.Rules().UpDownBarrier().ToggleUpDown_TargetBarrierOnly(kGroup));
  ASSERT_FALSE(IsUp());
  const int red_man = level_.ContentAt(0, 0);

  TapAndFinish(0, 4);

  // The end-of-tap flip would have raised it again.
  EXPECT_FALSE(IsUp());
  EXPECT_EQ(BarrierViewCalls().size(), 1u);
  EXPECT_TRUE(level_.Rules().UpDownBarrier().IsGroupContentEmpty(kGroup));
  EXPECT_EQ(level_.Rules().UpDownBarrier().GetBarrierGroupIdByContentId(red_man), std::nullopt);
  EXPECT_FALSE(level_.Rules().UpDownBarrier().ToggleUpDown_TargetBarrierOnly(kGroup));
  TapAndFinish(6, 4);
  EXPECT_FALSE(IsUp());
  EXPECT_FALSE(level_.Rules().UpDownBarrier().ToggleUpDown_TargetBarrierOnly(99));
  EXPECT_FALSE(level_.Rules().UpDownBarrier().ForceToggleDown_TargetBarrierOnly(99));
}

TEST_F(UpDownBarrierServiceTest, MenLiftedOffTheBoardCountAsTakenAndTheLastOneLowersARaisedGroup) {
  std::vector<int> guarded;
  for (const TileCoord& tile : {TileCoord(0, 0), TileCoord(1, 0), TileCoord(0, 1), TileCoord(1, 1)}) {
    guarded.push_back(level_.ContentAt(tile.X(), tile.Y()));
  }
  for (std::size_t i = 0; i + 1 < guarded.size(); ++i) {
    level_.Rules().UpDownBarrier().OnManRemoved(guarded[i]);
  }
  EXPECT_TRUE(IsUp());
  EXPECT_FALSE(level_.Rules().UpDownBarrier().IsGroupContentEmpty(kGroup));

  level_.Rules().UpDownBarrier().OnManRemoved(guarded.back());

  EXPECT_FALSE(IsUp());
  EXPECT_EQ(BarrierViewCalls().size(), 1u);
  EXPECT_FALSE(level_.Rules().UpDownBarrier().ForceToggleDown_TargetBarrierOnly(kGroup));
}

}  // namespace
}  // namespace escape::test
