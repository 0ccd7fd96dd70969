/*
 * Exercises the manager that turns labels into a matched rule, using filters and labels set by
 * hand instead of loaded ones. Filters test single labels, groups combine filters by name, and
 * RefreshMatchedRule takes the rule named by the best matching group. GetReplacement then answers
 * from that rule until the next refresh. The manager is a singleton, so the fixture fills it in
 * the constructor and resets it in the destructor.
 */
#include "playerdata/UserLabelManager.h"

#include "playerdata/IntegerNumberLabelFilter.h"
#include "playerdata/StringNumberLabelFilter.h"

#include "framework/SingletonRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace escape {
namespace {

class UserLabelManagerTest : public ::testing::Test {
 protected:
  UserLabelManagerTest() { Fill(); }
  ~UserLabelManagerTest() override { SingletonRegistry::ResetAll(); }

  // Three filters, four rules and a player at level 5 in the us.
  static void Fill() {
    Manager().AddFilter(
        std::make_unique<IntegerNumberLabelFilter>("early", "pass_level", std::vector<int>{10}, "Less"));
    // The target is "US" while the label set below is "us". The filter is expected to pass, so the
    // comparison ignores case.
    Manager().AddFilter(
        std::make_unique<StringNumberLabelFilter>("us", "region", std::vector<std::string>{"US"}, "Full"));
    // No "paid" label is set by Fill, so this filter fails for the test player. The cases use it
    // as the known filter that does not pass.
    Manager().AddFilter(
        std::make_unique<StringNumberLabelFilter>("paid", "paid", std::vector<std::string>{"paid"}, "Full"));
    for (const char* name : {"A", "B", "C", "D"}) {
      Manager().AddRule(std::make_shared<UserRule>(name));
    }
    Manager().SetValue("pass_level", 5);
    Manager().SetValue("region", std::string("us"));
  }

  static UserLabelManager& Manager() { return UserLabelManager::Instance(); }
  // Groups refer to their filters and rule by name alone, so a group can be built before, or
  // entirely without, the things it names.
  static UserLabelGroup Group(std::vector<std::string> required, std::vector<std::string> excluded,
                              int priority, std::string rule) {
    UserLabelGroup group;
    for (auto& name : required) {
      group.AddIncludedFilter(name);
    }
    for (auto& name : excluded) {
      group.AddExcludedFilter(name);
    }
    group.Priority = priority;
    group.RuleName = std::move(rule);
    return group;
  }
  // Gives "none" when there is no matched rule, so that the tables can expect a missing rule as
  // plain text.
  static std::string Matched() { return Manager().MatchedRule() ? Manager().MatchedRule()->Name() : "none"; }
};

// A group matches when its required filters pass and its excluded ones do not. Empty lists set no
// condition, so they match any player.
TEST_F(UserLabelManagerTest, GroupsMatchOnRequiredAndExcludedFilters) {
  struct Case {
    const char* name;
    std::vector<std::string> required;
    std::vector<std::string> excluded;
    bool matches;
  };
  // An unknown name makes the match fail in either list. For an excluded filter this is easy to
  // get wrong: "nope" does not count as "did not pass", so the case {"us"} without {"nope"} is
  // false.
  const std::vector<Case> cases = {
      {"no filters", {}, {}, true},
      {"all required pass", {"early", "us"}, {}, true},
      {"one required fails", {"early", "paid"}, {}, false},
      {"excluded does not pass", {"us"}, {"paid"}, true},
      {"excluded passes", {}, {"early"}, false},
      {"unknown required", {"nope"}, {}, false},
      {"unknown excluded", {"us"}, {"nope"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Manager().CheckMatch(c.required, c.excluded), c.matches);
  }
}

// The comparison of priorities has to let an equal one replace the current best, in the order of
// adding. With priorities 5, 5, 5, 1 the third group wins and the fourth is too low.
TEST_F(UserLabelManagerTest, TheHighestPriorityWinsAndOfEqualOnesTheLastAdded) {
  struct Case {
    const char* name;
    std::vector<UserLabelGroup> groups;
    std::string rule;
  };
  // Matching comes before priority: the failing group at 9 loses to the default at 0. The rule is
  // looked up after the winner is chosen, so a winner at 2 whose rule is missing gives no rule at
  // all and does not fall back to "A".
  const std::vector<Case> cases = {
      {"none match", {Group({"paid"}, {}, 0, "A")}, "none"},
      {"default segment", {Group({}, {}, 0, "A")}, "A"},
      {"higher priority over the default", {Group({}, {}, 0, "A"), Group({"us"}, {}, 3, "B")}, "B"},
      {"order of adding does not beat priority", {Group({"us"}, {}, 3, "B"), Group({}, {}, 0, "A")}, "B"},
      {"two equal: the later", {Group({}, {}, 5, "A"), Group({"us"}, {}, 5, "B")}, "B"},
      {"three equal: the last",
       {Group({}, {}, 5, "A"), Group({}, {}, 5, "B"), Group({}, {}, 5, "C"), Group({}, {}, 1, "D")},
       "C"},
      {"the winner's rule is missing", {Group({}, {}, 0, "A"), Group({}, {}, 2, "missing")}, "none"},
      {"a failing higher group is skipped", {Group({}, {}, 0, "A"), Group({"paid"}, {}, 9, "B")}, "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Groups from the previous case would otherwise still compete. The new instance is empty, so
    // the filters, rules and labels have to be filled in again.
    UserLabelManager::ResetInstance();
    Fill();
    for (const UserLabelGroup& group : c.groups) {
      Manager().AddGroup(group);
    }
    Manager().RefreshMatchedRule();
    EXPECT_EQ(Matched(), c.rule);
  }
}

TEST_F(UserLabelManagerTest, ReplacementsAreExactAndClearKeepsTheMatchedRule) {
  auto rule = std::make_shared<UserRule>("gift_b");
  EXPECT_TRUE(rule->AddReplacement("gameconfig/json/GameGift", "gameconfig/json/GameGift_B"));
  // The first replacement for a path is kept and the second is refused, which is why GameGift_B
  // and not GameGift_C is expected further down.
  EXPECT_FALSE(rule->AddReplacement("gameconfig/json/GameGift", "gameconfig/json/GameGift_C"));
  EXPECT_TRUE(Manager().AddRule(rule));
  EXPECT_FALSE(Manager().AddRule(std::make_shared<UserRule>("gift_b")));
  // Filter names are unique across types: an integer filter cannot take the name of the string
  // filter "us".
  EXPECT_FALSE(Manager().AddFilter(
      std::make_unique<IntegerNumberLabelFilter>("us", "x", std::vector<int>{1}, "Equal")));
  // Before the first refresh no rule is matched, and a path comes back unchanged. Adding the rule
  // alone does not activate it.
  EXPECT_EQ(Manager().GetReplacement("gameconfig/json/GameGift"), "gameconfig/json/GameGift");
  Manager().AddGroup(Group({"us"}, {}, 1, "gift_b"));
  Manager().RefreshMatchedRule();

  EXPECT_EQ(Manager().GetReplacement("gameconfig/json/GameGift"), "gameconfig/json/GameGift_B");
  // Paths are compared with case, unlike the region filter above, so the lower-case path finds no
  // replacement and is returned as it is.
  EXPECT_EQ(Manager().GetReplacement("gameconfig/json/gamegift"), "gameconfig/json/gamegift");
  EXPECT_EQ(Manager().GetReplacement("gameconfig/json/GameStores"), "gameconfig/json/GameStores");

  // Clear empties the filters and labels but leaves the matched rule in force, so files loaded
  // between a clear and the next refresh still get the old segment's replacement. The refresh then
  // finds nothing to match and drops it.
  Manager().Clear();
  EXPECT_TRUE(Manager().Filters().empty());
  EXPECT_TRUE(Manager().Labels().Labels().empty());
  EXPECT_EQ(Manager().GetReplacement("gameconfig/json/GameGift"), "gameconfig/json/GameGift_B");
  Manager().RefreshMatchedRule();
  EXPECT_EQ(Matched(), "none");
}

// The failing getter stands in the middle, so the test shows both that the earlier result stays
// and that the later getter still runs.
TEST_F(UserLabelManagerTest, AGetterThatThrowsStoresNoneAndTheFetchGoesOn) {
  const std::vector<UserLabelGetter> getters = {
      {"first", [] { return UserLabelValue(1); }},
      {"broken", []() -> UserLabelValue { throw std::runtime_error("no records"); }},
      {"last", [] { return UserLabelValue(std::string("x")); }},
  };
  Manager().FetchLabels(getters);
  EXPECT_EQ(Manager().GetFieldValue<int>("first"), 1);
  // The entry must exist and hold none. The pointer is checked with ASSERT because the next line
  // dereferences it.
  ASSERT_NE(Manager().GetFieldValue("broken"), nullptr);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*Manager().GetFieldValue("broken")));
  EXPECT_EQ(Manager().GetFieldValue<std::string>("last"), "x");
  // Asking for a type the label does not hold gives that type's empty value instead of throwing.
  EXPECT_EQ(Manager().GetFieldValue<std::string>("first"), "");
}

}  // namespace
}  // namespace escape
