#include <gtest/gtest.h>

#include "LevelPlayer.h"
#include "ModelInvariants.h"
#include "RuleLevel.h"

namespace escape::test {
namespace {

// Far more passes than any sample level needs; a pass that changes nothing ends the play earlier.
constexpr int kMaxPasses = 40;

std::vector<int> HoleIds(RuleLevel& level) {
  std::vector<int> ids;
  for (const IEscapeTileContentData* hole :
       level.Data().MapData().GetContentsByType(MapElementType::NormalHole)) {
    ids.push_back(hole->GetContentId());
  }
  return ids;
}

// Taps every hole in turn, destroyed ones included, until the level ends or a whole pass changes nothing.
void TapEveryHole(RuleLevel& level, LevelPlayer& player) {
  const std::vector<int> holes = HoleIds(level);
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const std::string before = level.Snapshot();
    for (const int hole : holes) {
      if (level.Data().GameStateData().State() != EscapeGameState::Running) {
        return;
      }
      player.TapAndSettle(hole);
    }
    if (level.Snapshot() == before) {
      return;
    }
  }
}

class WholeLevelInvariantTest : public ::testing::TestWithParam<int> {};

TEST_P(WholeLevelInvariantTest, TappingEveryHoleKeepsTheModelSoundInEveryEndOrder) {
  const EscapeLevelDocuments documents = RuleLevel::SampleLevel(GetParam());
  for (const EndOrder& order : AllEndOrders()) {
    SCOPED_TRACE(order.Name);
    RuleLevel level(documents, order.Mode);
    ASSERT_TRUE(ModelInvariants::Check(level).empty()) << "the loaded level is already unsound";
    LevelPlayer player(level, order);
    TapEveryHole(level, player);
    EXPECT_EQ(player.Broken(), "");
    EXPECT_GT(player.TapCount(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(SampleLevels, WholeLevelInvariantTest,
                         ::testing::Range(1, RuleLevel::kSampleLevelCount + 1));

// The checker itself: a tile that keeps a man who has left the board, and a box over its need, are reported.
TEST(ModelInvariantsTest, ReportsATileThatKeepsAManWhoLeftAndAnOverfullBox) {
  RuleLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::Manual);
  ASSERT_TRUE(ModelInvariants::Check(level).empty());
  const int man = level.ContentAt(0, 0);
  level.Data().MapData().FindContent(man)->SetOnMapCollectStart(1, level.ContentAt(0, 4));
  auto& box = *level.Data().GoalData().Item(0).Items().front();
  for (int i = 0; i <= box.GoalCount(); ++i) {
    box.AddContent(1000 + i);
  }

  const std::vector<std::string> broken = ModelInvariants::Check(level);

  ASSERT_EQ(broken.size(), 3u);
  EXPECT_NE(broken[0].find("has left the board but tile (0,0) holds it"), std::string::npos) << broken[0];
  EXPECT_NE(broken[1].find("needs"), std::string::npos) << broken[1];
  EXPECT_NE(broken[2].find("still on his way"), std::string::npos) << broken[2];
}

}  // namespace
}  // namespace escape::test
