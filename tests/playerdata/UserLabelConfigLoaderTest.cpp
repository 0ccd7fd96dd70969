/*
 * Checks how UserLabelConfigLoader turns a JSON table of filters, groups and rules into the
 * contents of UserLabelManager, and which rule the player's labels then select. Reload runs the
 * whole sequence; the tests feed it one good table, or that table with a single spot changed, and
 * look at the return value, the rows kept, the log and the matched rule. A separate test covers
 * ConfigPathCheck, which decides whether a path names a configuration file.
 */
#include "playerdata/UserLabelConfigLoader.h"

#include "playerdata/ConfigPathCheck.h"
#include "playerdata/UserLabelManager.h"

#include "framework/SingletonRegistry.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace escape {
namespace {

using Json = nlohmann::ordered_json;

// With region "us" and no paid label, levels 11 to 19 select us_early, as Between leaves out both
// ends and Full ignores case. The default group requires nothing and has the lower priority, so it
// takes the players the other group turns away. Integer targets are written as texts.
Json GoodTable() {
  return Json::parse(R"({
    "filters": [
      {"name": "early", "field": "pass_level", "type": "Int32", "method": "Between", "targets": ["10", "20"]},
      {"name": "us", "field": "region", "type": "String", "method": "Full", "targets": ["US"]},
      {"name": "paid", "field": "paid", "type": "String", "method": "Full", "targets": ["paid"]}
    ],
    "groups": [
      {"filters-required": [], "filters-excluded": [], "priority": 0, "rule": "default"},
      {"filters-required": ["early", "us"], "filters-excluded": ["paid"], "priority": 5, "rule": "us_early"}
    ],
    "rules": [
      {"name": "default", "replacements": {}},
      {"name": "us_early", "replacements": {"gameconfig/json/GameGift": "gameconfig/json/GameGift_UsEarly"}}
    ]
  })");
}

class UserLabelConfigLoaderTest : public ::testing::Test {
 protected:
  // The manager is a singleton, so its rows and matched rule would otherwise reach the next test.
  ~UserLabelConfigLoaderTest() override { SingletonRegistry::ResetAll(); }

  static UserLabelManager& Manager() { return UserLabelManager::Instance(); }
  // "none" stands for a null matched rule, which keeps it apart from the rule named default.
  static std::string Matched() { return Manager().MatchedRule() ? Manager().MatchedRule()->Name() : "none"; }
  // The start-up order: clear, load, labels, rule.
  static bool Reload(const Json& table, int level) {
    Manager().Clear();
    const bool taken = UserLabelConfigLoader::LoadConfig(table, Manager());
    Manager().SetValue("pass_level", level);
    Manager().SetValue("region", std::string("us"));
    Manager().RefreshMatchedRule();
    return taken;
  }
};

TEST_F(UserLabelConfigLoaderTest, AGoodTableLoadsEveryRowAndPicksTheSegment) {
  EXPECT_TRUE(Reload(GoodTable(), 15));
  EXPECT_EQ(Manager().Filters().size(), 3u);
  EXPECT_EQ(Manager().Groups().size(), 2u);
  EXPECT_EQ(Manager().Rules().size(), 2u);
  EXPECT_EQ(Matched(), "us_early");
  EXPECT_EQ(Manager().Groups()[1].ExcludedFilters(), std::vector<std::string>{"paid"});

  // Level 20 is the upper end of Between and does not pass, so the default group wins.
  EXPECT_TRUE(Reload(GoodTable(), 20));
  EXPECT_EQ(Matched(), "default");
}

TEST_F(UserLabelConfigLoaderTest, ATableWithoutItsListsIsRefusedAndThePlayerKeepsHisSegment) {
  struct Case {
    const char* name;
    std::function<void(Json&)> spoil;
    const char* logged;
  };
  // The last case replaces the list with a text: a list of the wrong type is refused like a
  // missing one.
  const std::vector<Case> cases = {
      {"no root object", [](Json& t) { t = Json::array(); }, "UserGroup LoadJson Err"},
      {"no filters", [](Json& t) { t.erase("filters"); }, "UserGroup Filters Err"},
      {"no groups", [](Json& t) { t.erase("groups"); }, "UserGroup Groups Err"},
      {"no rules", [](Json& t) { t["rules"] = "x"; }, "UserGroup Rules Err"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh manager keeps the matched rule of the previous case from hiding a failure in this
    // one.
    UserLabelManager::ResetInstance();
    ASSERT_TRUE(Reload(GoodTable(), 15));
    Json table = GoodTable();
    c.spoil(table);
    // The capture starts after the good load, so a message found in it comes from the refused one.
    platform::ScopedLogCapture log;
    // Level 30 would not pass the early filter, so a still matched us_early can only be the rule
    // kept from before, not a new choice.
    EXPECT_FALSE(Reload(table, 30));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.logged));
    EXPECT_TRUE(Manager().Filters().empty());
    EXPECT_EQ(Matched(), "us_early");
    EXPECT_EQ(Manager().GetReplacement("gameconfig/json/GameGift"), "gameconfig/json/GameGift_UsEarly");
  }
}

// Rows load in table order (filters, groups, rules); a bad row ends the load and keeps what came before it.
TEST_F(UserLabelConfigLoaderTest, ABadRowEndsTheLoadAndKeepsTheRowsBeforeIt) {
  // The three numbers are the rows expected to remain in each list after the load has stopped.
  struct Case {
    const char* name;
    std::function<void(Json&)> spoil;
    const char* logged;
    std::size_t filters;
    std::size_t groups;
    std::size_t rules;
  };
  // Example: when the second group lacks a list, all 3 filters and 1 group stay and no rule is
  // read. The log counts rows from zero, so that group appears as groups[1].
  const std::vector<Case> cases = {
      {"repeated filter name", [](Json& t) { t["filters"][1]["name"] = "early"; }, "used twice", 1, 0, 0},
      {"target not a whole number", [](Json& t) { t["filters"][0]["targets"][1] = "2o"; },
       "not a whole number", 0, 0, 0},
      {"group list missing", [](Json& t) { t["groups"][1].erase("filters-excluded"); }, "groups[1]", 3, 1, 0},
      {"priority not a number", [](Json& t) { t["groups"][1]["priority"] = "5"; }, "groups[1]", 3, 1, 0},
      {"repeated rule name", [](Json& t) { t["rules"][1]["name"] = "default"; }, "used twice", 3, 2, 1},
      {"replacement outside the configuration",
       [](Json& t) { t["rules"][1]["replacements"]["gameconfig/json/GameGift"] = "../../etc/passwd"; },
       "does not name a configuration file", 3, 2, 1},
      {"replacement not a text",
       [](Json& t) { t["rules"][1]["replacements"]["gameconfig/json/GameGift"] = 3; },
       "does not name a configuration file", 3, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserLabelManager::ResetInstance();
    Json table = GoodTable();
    c.spoil(table);
    platform::ScopedLogCapture log;
    EXPECT_FALSE(Reload(table, 15));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.logged));
    EXPECT_EQ(Manager().Filters().size(), c.filters);
    EXPECT_EQ(Manager().Groups().size(), c.groups);
    EXPECT_EQ(Manager().Rules().size(), c.rules);
    // Either the winning group or its rule was never loaded, so the segment cannot be chosen even
    // though the labels fit it.
    EXPECT_NE(Matched(), "us_early");
  }
}

// Rows the filters themselves make sense of load with the rest of the table.
TEST_F(UserLabelConfigLoaderTest, OddFilterRowsLoadAndDecideAsTheirRulesSay) {
  struct Case {
    const char* name;
    std::function<void(Json&)> change;
    const char* matched;
  };
  // With Inside read as Equal, level 15 equals neither 10 nor 20, so the group falls to default.
  // An undefined name in the excluded list also blocks the group, rather than being taken as not
  // excluded.
  const std::vector<Case> cases = {
      {"unknown text method works as Full", [](Json& t) { t["filters"][1]["method"] = "Equals"; },
       "us_early"},
      {"unknown integer method works as Equal", [](Json& t) { t["filters"][0]["method"] = "Inside"; },
       "default"},
      {"no targets never passes", [](Json& t) { t["filters"][0]["targets"] = Json::array(); }, "default"},
      {"an empty target never passes",
       [](Json& t) {
         // Any text contains the empty text, so a plain search would pass here; default shows that
         // an empty target is turned down.
         t["filters"][1]["method"] = "LabelContainTarget";
         t["filters"][1]["targets"][0] = "";
       },
       "default"},
      {"a group naming an undefined filter never matches",
       [](Json& t) { t["groups"][1]["filters-excluded"][0] = "payd"; }, "default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UserLabelManager::ResetInstance();
    Json table = GoodTable();
    c.change(table);
    EXPECT_TRUE(Reload(table, 15));
    EXPECT_EQ(Manager().Filters().size(), 3u);
    EXPECT_EQ(Manager().Groups().size(), 2u);
    EXPECT_EQ(Manager().Rules().size(), 2u);
    EXPECT_EQ(Matched(), c.matched);
  }
}

TEST_F(UserLabelConfigLoaderTest, AGroupWhoseRuleIsMissingGivesNoRule) {
  Json table = GoodTable();
  // The group still wins by its priority, but its rule does not exist. The result is no rule at
  // all, not a fall back to default, and the load itself succeeds.
  table["groups"][1]["rule"] = "later";
  platform::ScopedLogCapture log;
  EXPECT_TRUE(Reload(table, 15));
  EXPECT_EQ(Matched(), "none");
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "the rule later is not defined"));
}

TEST(ConfigPathCheckTest, OnlyConfigurationFilesOfTheContentAreNamed) {
  // Accepted paths have three parts and start with gameconfig. The folder is case-sensitive, a
  // single dot in the file name is fine, and two dots in a row are refused even inside a name.
  const std::vector<std::pair<const char*, bool>> cases = {
      {"gameconfig/json/GameGift", true},
      {"gameconfig/const/common_const", true},
      {"gameconfig/usergroup/UserGroupConfig", true},
      {"gameconfig/multilingual/English-2.v1", true},
      {"gameconfig/Json/GameGift", false},
      {"gameconfig/json/", false},
      {"gameconfig//GameGift", false},
      {"gameconfig/json/a/b", false},
      {"gameconfig/../json/GameGift", false},
      {"gameconfig/json/..", false},
      {"gameconfig/json/Game..Gift", false},
      {"/gameconfig/json/GameGift", false},
      {"escape/levels/map_1", false},
      {"gameconfig/json/Game\\Gift", false},
      {"gameconfig/json/Game Gift", false},
  };
  for (const auto& [path, expected] : cases) {
    EXPECT_EQ(ConfigPathCheck::IsConfigFilePath(path), expected) << path;
  }
  // The explicit length 22 keeps the zero byte and the x after the 20 visible characters; without
  // it the string would end at the zero and be a valid path.
  EXPECT_FALSE(ConfigPathCheck::IsConfigFilePath(std::string("gameconfig/json/Gift\0x", 22)));
}

}  // namespace
}  // namespace escape
