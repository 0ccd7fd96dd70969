#include "ModelInvariants.h"

#include <gtest/gtest.h>

#include "RuleLevel.h"

namespace escape::test {
namespace {

// The fuzzed tap sequences trust these checks to see a broken model: each break is named, once.
TEST(ModelInvariantsTest, NamesEachBreakOfTheModel) {
  RuleLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::Manual);
  ASSERT_TRUE(ModelInvariants::Check(level).empty());

  EscapeMapData& map = level.Data().MapData();
  const int man_id = level.ContentAt(0, 0);
  const int other_id = level.ContentAt(0, 2);
  level.Data().FailData().AddContent(0, man_id);
  // The man's tile now holds another man, who does not cover it.
  map.TileDict().TryGetValue({0, 0})->InitContent(map.FindContent(other_id));

  const std::string man = "Man " + std::to_string(man_id) + " (state 1)";
  const std::string other = "Man " + std::to_string(other_id) + " (state 1)";
  const std::vector<std::string> expected{
      man + " is on the board but tile (0,0) does not hold it",
      "tile (0,0) holds " + other + ", which does not cover it",
      man + " is in several places: dead pool board",
  };
  EXPECT_EQ(ModelInvariants::Check(level), expected);
}

}  // namespace
}  // namespace escape::test
