/*
 * Loads the content folder through ConfigManager once for the suite and then checks the tables
 * against each other: row counts, constants, level documents, offers, gifts, pass rewards and
 * notification texts. The loaded tables are process-wide state that the tests share and read, so
 * none of them may reset or reload the configuration. Messages logged during loading are kept in a
 * static list, which the first test inspects. Most other tests follow an id from one table into
 * another and print the row's id when the link is broken.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "framework/ConfigManager.h"
#include "framework/ConstGroups.h"
#include "framework/ContentFolderTextAssetSource.h"
#include "framework/RewardDataExtend.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

// The shipped configuration content: everything loads without a complaint and the ids the features
// rely on hold together.
class SampleConfigContentTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The reset comes first so that tables left by an
  // earlier suite in the same process cannot mix with this content, and the text source must be
  // set before loading starts.
  static void SetUpTestSuite() {
    ConfigManager::Reset();
    ConfigManager::SetTextSource(std::make_shared<ContentFolderTextAssetSource>(ESCAPE_CONTENT_DIR));
    platform::ScopedLogCapture capture;
    auto task = ConfigManager::LoadAllConfigs(false);
    // The load is a task that advances when resumed, so it is driven here until Resume returns
    // false. Reading the log earlier would miss messages from the later steps.
    while (task.Resume()) {
    }
    for (const auto& entry : capture.Sink().Entries()) {
      // Debug output is ignored; a warning counts as a complaint just as an error does. The
      // messages are copied because the capture ends with this function.
      if (entry.level == platform::LogLevel::Warning || entry.level == platform::LogLevel::Error) {
        complaints_.push_back(entry.message);
      }
    }
  }
  static void TearDownTestSuite() { ConfigManager::Reset(); }

  // Judges a reward list by what the parser logs, not by what it returns: one entry of whatever
  // level makes the list fail. Rewards are separated by "|" and their fields by ":". A trailing
  // separator is tested separately, so "10:1|10:2" can pass while "10:1|10:2|" fails. The empty
  // check also protects back(), which must not be called on an empty string.
  static bool ParsesCleanly(const std::string& rewards) {
    platform::ScopedLogCapture capture;
    RewardDataExtend::ParseList(rewards, "|", ":");
    return capture.Sink().Entries().empty() && (rewards.empty() || rewards.back() != '|');
  }

  // Static because the suite setup is static and GoogleTest builds a new fixture object for each
  // test.
  static inline std::vector<std::string> complaints_;
};

TEST_F(SampleConfigContentTest, EveryFileLoadsWithoutComplaint) {
  // The streamed part is evaluated only when the expectation fails, so front() is not reached
  // while the list is empty.
  EXPECT_TRUE(complaints_.empty()) << complaints_.front();
}

TEST_F(SampleConfigContentTest, TablesHaveTheirRows) {
  // Pairs the sizes of the loaded tables with the names used as keys into the expected counts
  // below. Adding or removing a content row means changing the matching number there, and a new
  // table needs an entry in both lists.
  const std::pair<std::string, std::size_t> counts[] = {
      {"BoosterDescCfg", ConfigManager::BoosterDescCfg().size()},
      {"CfgActivityCentral", ConfigManager::CfgActivityCentral().size()},
      {"CfgActivityDateTime", ConfigManager::CfgActivityDateTime().size()},
      {"CfgActivityInformation", ConfigManager::CfgActivityInformation().size()},
      {"CfgBattlePass", ConfigManager::CfgBattlePass().size()},
      {"CfgBattlePassAttr", ConfigManager::CfgBattlePassAttr().size()},
      {"CfgLogAdRevenue", ConfigManager::CfgLogAdRevenue().size()},
      {"CfgLogCountTriggerPoint", ConfigManager::CfgLogCountTriggerPoint().size()},
      {"CfgNotification", ConfigManager::CfgNotification().size()},
      {"CfgNotificationMessage", ConfigManager::CfgNotificationMessage().size()},
      {"CfgProp", ConfigManager::CfgProp().size()},
      {"EventCodesFacebook", ConfigManager::EventCodesFacebook().size()},
      {"EventCodesFirebase", ConfigManager::EventCodesFirebase().size()},
      {"FeatureDescCfg", ConfigManager::FeatureDescCfg().size()},
      {"FireBaseAdUpAdRevenue", ConfigManager::FireBaseAdUpAdRevenue().size()},
      {"GameDirectPurchase", ConfigManager::GameDirectPurchase().size()},
      {"GameDirectPurchaseStalls", ConfigManager::GameDirectPurchaseStalls().size()},
      {"GameFixedLevelData", ConfigManager::GameFixedLevelData().size()},
      {"GameGift", ConfigManager::GameGift().size()},
      {"GameGiftPopConditionFilter", ConfigManager::GameGiftPopConditionFilter().size()},
      {"GameGiftPopConditionGroup", ConfigManager::GameGiftPopConditionGroup().size()},
      {"GameGiftStalls", ConfigManager::GameGiftStalls().size()},
      {"GameGoalData", ConfigManager::GameGoalData().size()},
      {"GameLevelData", ConfigManager::GameLevelData().size()},
      {"GameLevelLoopStage", ConfigManager::GameLevelLoopStage().size()},
      {"GameRevive", ConfigManager::GameRevive().size()},
      {"GameShapeData", ConfigManager::GameShapeData().size()},
      {"GameShopAdBox", ConfigManager::GameShopAdBox().size()},
      {"GameStores", ConfigManager::GameStores().size()},
      {"LevelDifficulty", ConfigManager::LevelDifficulty().size()},
      {"ReviveTypeUI", ConfigManager::ReviveTypeUI().size()},
      {"TypeLabelLevelData", ConfigManager::TypeLabelLevelData().size()},
      {"UserDifficultyLevel", ConfigManager::UserDifficultyLevel().size()},
  };
  const std::map<std::string, std::size_t> expected{
      {"BoosterDescCfg", 3},
      {"CfgActivityCentral", 1},
      {"CfgActivityDateTime", 1},
      {"CfgActivityInformation", 1},
      {"CfgBattlePass", 31},
      {"CfgBattlePassAttr", 1},
      {"CfgLogAdRevenue", 4},
      {"CfgLogCountTriggerPoint", 8},
      {"CfgNotification", 4},
      {"CfgNotificationMessage", 5},
      {"CfgProp", 8},
      {"EventCodesFacebook", 23},
      {"EventCodesFirebase", 16},
      {"FeatureDescCfg", 6},
      {"FireBaseAdUpAdRevenue", 3},
      {"GameDirectPurchase", 20},
      {"GameDirectPurchaseStalls", 1},
      {"GameFixedLevelData", 30},
      {"GameGift", 18},
      {"GameGiftPopConditionFilter", 8},
      {"GameGiftPopConditionGroup", 7},
      {"GameGiftStalls", 4},
      {"GameGoalData", 18},
      {"GameLevelData", 40},
      {"GameLevelLoopStage", 10},
      {"GameRevive", 3},
      {"GameShapeData", 18},
      {"GameShopAdBox", 1},
      {"GameStores", 38},
      {"LevelDifficulty", 3},
      {"ReviveTypeUI", 5},
      {"TypeLabelLevelData", 6},
      {"UserDifficultyLevel", 3},
  };
  for (const auto& [table, count] : counts) {
    // at() throws for a name that has no expected count, so a table listed above cannot slip
    // through unchecked.
    EXPECT_EQ(count, expected.at(table)) << table;
  }
}

TEST_F(SampleConfigContentTest, ConstantGroupsHoldTheirValues) {
  EXPECT_EQ(common_const::LevelToMain, 3);
  EXPECT_EQ(common_const::EnergyAndPropInfo.At(2), 5);
  EXPECT_EQ(common_const::PropUnlockLevel.At(11), 6);
  EXPECT_EQ(common_const::CoinGap.front().first, 100);
  // An ASSERT, because the next line indexes both elements and must not run on a shorter list.
  ASSERT_EQ(common_const::IceCubeRatio.size(), 2u);
  EXPECT_GT(common_const::IceCubeRatio[0], common_const::IceCubeRatio[1]);
  EXPECT_EQ(stamina_const::AddStaminaTime, 1800);
  EXPECT_EQ(stamina_const::MaxStaminaRecover, 5);
  EXPECT_TRUE(stamina_const::StaminaAdSwitch);
  // The extra parentheses keep the commas of the braced list from being read as separate macro
  // arguments.
  EXPECT_EQ(EscapeMan_revive_const::ReviveGold, (std::vector<int>{900, 1200, 1500}));
  EXPECT_FLOAT_EQ(EscapeMan_idlehint_const::IdleHintTime, 5.0f);
  EXPECT_FLOAT_EQ(ads_const::InterstitialIntervalTime, 60.0f);
  EXPECT_EQ(cf_pig_const::MaxGoldCount, 4500);
  EXPECT_EQ(fail_dialog_const::FailBannerOrder, (std::vector<int>{1, 4}));
  EXPECT_EQ(gift_const::GiftStallsMax, 4);
  EXPECT_FALSE(gift_no_ads_const::AutoPopPlayInterstitialCountCondition.empty());
  EXPECT_EQ(label_const::label_desc, "default");
  EXPECT_EQ(network_inspection_const::DailyFrequency, 3);
  EXPECT_EQ(rate_us_const::RateUsShowType, "2:0|2:0|2:0");
}

TEST_F(SampleConfigContentTest, LevelRowsPointAtExistingDocumentsAndRows) {
  for (const auto& [id, level] : ConfigManager::GameLevelData()) {
    EXPECT_TRUE(ConfigManager::GameShapeData().Contains(level.ShapeId)) << id;
    EXPECT_TRUE(ConfigManager::GameGoalData().Contains(level.GoalId)) << id;
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // name has this prefix. "Levels/Level_007_Station" gives 0; the same text further inside a
    // name gives npos.
    EXPECT_EQ(level.StationName.rfind("Levels/Level_", 0), 0u) << id;
    EXPECT_TRUE(level.Icon >= 1 && level.Icon <= 8) << id;
  }
  // Sample rows that pin the naming pattern: a three-digit number followed by the kind of
  // document, for example 003 with Map.
  EXPECT_EQ(ConfigManager::GameShapeData().At(3).JsonFilePath, "Levels/Level_003_Map");
  EXPECT_EQ(ConfigManager::GameGoalData().At(12).JsonFilePath, "Levels/Level_012_Goal");
  EXPECT_EQ(ConfigManager::GameLevelData().At(7).StationName, "Levels/Level_007_Station");
  for (const auto& [level, fixed] : ConfigManager::GameFixedLevelData()) {
    // Stops the test on an empty list, since the next line reads element 0. Only that first entry
    // is checked against the level table.
    ASSERT_FALSE(fixed.LevelSets.empty()) << level;
    EXPECT_TRUE(ConfigManager::GameLevelData().Contains(fixed.LevelSets[0])) << level;
  }
  // Gathers the labels used by the labelled levels. The loop stages below refer to these labels,
  // so this set has to be filled before they are checked.
  std::set<int> labels;
  for (const auto& [id, row] : ConfigManager::TypeLabelLevelData()) {
    EXPECT_FALSE(row.StageIds.empty()) << id;
    for (const int stage_level : row.StageIds) {
      EXPECT_TRUE(ConfigManager::GameLevelData().Contains(stage_level)) << id;
    }
    labels.insert(row.TypeLabels.begin(), row.TypeLabels.end());
  }
  for (const auto& [id, stage] : ConfigManager::GameLevelLoopStage()) {
    // Looped levels must start beyond the fixed ones: with 30 fixed rows, a threshold of 30 fails
    // and 31 passes. The cast keeps the comparison between signed numbers.
    EXPECT_GT(stage.LevelThreshold, static_cast<int>(ConfigManager::GameFixedLevelData().size())) << id;
    for (const int label : stage.LevelSets) {
      // In a loop stage LevelSets holds type labels, whereas in the fixed level table the field of
      // the same name holds level ids. A label that no labelled row carries would leave the stage
      // without levels for it.
      EXPECT_TRUE(labels.contains(label)) << id;
    }
  }
}

// A level document is read from "escape/" + the lower-cased name, split at its last "/".
TEST_F(SampleConfigContentTest, LevelDocumentsExistInTheContentFolder) {
  ContentFolderTextAssetSource folder(ESCAPE_CONTENT_DIR);
  const auto exists = [&](const std::string& name) {
    std::string path = "escape/" + name;
    // The parameter is unsigned char because tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
    const auto slash = path.rfind('/');
    // For "Levels/Level_003_Map" the folder is "escape/levels" and the asset name "level_003_map".
    // The added prefix contains a slash, so rfind finds one even for a name without folders.
    return folder.LoadTextAsset(path.substr(0, slash), path.substr(slash + 1)).has_value();
  };
  for (const auto& [id, level] : ConfigManager::GameLevelData()) {
    // Goes from the level through its shape and goal rows to their files, so both ids must exist
    // before At is used; the test above checks the same links with Contains.
    EXPECT_TRUE(exists(ConfigManager::GameShapeData().At(level.ShapeId).JsonFilePath)) << id;
    EXPECT_TRUE(exists(ConfigManager::GameGoalData().At(level.GoalId).JsonFilePath)) << id;
    EXPECT_TRUE(exists(level.StationName)) << id;
  }
}

TEST_F(SampleConfigContentTest, StoreOffersHoldTheFixedIds) {
  const auto& stores = ConfigManager::GameStores();
  EXPECT_TRUE(stores.Contains(2001));
  // The number 2001 is fixed in three places that must agree: the store row, the gift row and this
  // constant. Renumbering one means renumbering the others.
  EXPECT_EQ(fail_dialog_const::RevivePackGiftId, 2001);
  EXPECT_EQ(ConfigManager::GameGift().At(2001).StoreId, 2001);
  std::set<std::string> products;
  for (const auto& [id, store] : stores) {
    EXPECT_EQ(store.Id, id);
    EXPECT_FALSE(store.GoogleProductId.empty()) << id;
    // insert reports false when the product id was already in the set, so two store rows sharing
    // one product fail at the second row.
    EXPECT_TRUE(products.insert(store.GoogleProductId).second) << id;
  }
  std::map<int, int> offers_by_type;
  for (const auto& [id, offer] : ConfigManager::GameDirectPurchase()) {
    EXPECT_TRUE(stores.Contains(offer.StoreId)) << id;
    EXPECT_TRUE(ParsesCleanly(offer.Items)) << id;
    // The map creates a missing type with a count of 0 before the increment.
    ++offers_by_type[offer.PurchaseType];
  }
  // These three types cover 2 + 1 + 1 = 4 offers; of the 20 rows expected in this table, the other
  // 16 have a different purchase type.
  EXPECT_EQ(offers_by_type[1], 2);
  EXPECT_EQ(offers_by_type[2], 1);
  EXPECT_EQ(offers_by_type[3], 1);
  // Despite the variable's name, this id is looked up among the direct purchases. The offer found
  // there has a StoreId of its own that leads on to the store table.
  const int pass_store = ConfigManager::CfgBattlePassAttr().At(1).PurchaseId;
  EXPECT_EQ(fail_dialog_const::GoldPassDirectId, pass_store);
  EXPECT_EQ(ConfigManager::GameDirectPurchase().At(pass_store).PurchaseType, 3);
  EXPECT_EQ(ConfigManager::GameDirectPurchase().At(pass_store).Id, pass_store);
  for (const auto& [id, stall] : ConfigManager::GameDirectPurchaseStalls()) {
    for (const int offer : stall.DirectPurchaseIds) {
      EXPECT_TRUE(ConfigManager::GameDirectPurchase().Contains(offer)) << id;
    }
  }
}

TEST_F(SampleConfigContentTest, GiftsAndStallsHoldTogether) {
  std::set<int> gift_stores;
  // Gifts name their pop conditions by the Rule text of a group and not by its id, so the texts
  // are collected before the gifts are walked.
  std::set<std::string> rules;
  for (const auto& [id, group] : ConfigManager::GameGiftPopConditionGroup()) {
    rules.insert(group.Rule);
  }
  for (const auto& [id, gift] : ConfigManager::GameGift()) {
    EXPECT_EQ(gift.Id, id);
    EXPECT_TRUE(ConfigManager::GameStores().Contains(gift.StoreId)) << id;
    // A store row may belong to one gift only; a second gift with the same StoreId fails here.
    EXPECT_TRUE(gift_stores.insert(gift.StoreId).second) << id;
    EXPECT_TRUE(ParsesCleanly(gift.Items)) << id;
    // A gift may hold up to 8 rewards; a ninth fails.
    EXPECT_LE(RewardDataExtend::ParseList(gift.Items, "|", ":").size(), 8u) << id;
    EXPECT_FALSE(gift.PopPrefab.empty()) << id;
    // Both condition lists go through the same loop, as a name in either one must match a known
    // rule. Empty lists pass.
    for (const auto& names : {gift.PopAndConditions, gift.PopOrConditions}) {
      for (const auto& name : names) {
        EXPECT_TRUE(rules.contains(name)) << id << " " << name;
      }
    }
  }
  // Starts below zero so that the first stall may have the condition 0. After that the values must
  // rise strictly in the table's own order: 0, 2, 5 passes, while 0, 2, 2 fails at the third row.
  int previous_up = -1;
  for (const auto& [id, stall] : ConfigManager::GameGiftStalls()) {
    EXPECT_EQ(stall.Id, id);
    EXPECT_EQ(stall.Stalls, id);
    EXPECT_GT(stall.GiftStallsUpCondition, previous_up);
    previous_up = stall.GiftStallsUpCondition;
    for (const int gift : stall.GiftIds) {
      EXPECT_TRUE(ConfigManager::GameGift().Contains(gift)) << id;
    }
  }
  // Both ends of the configured stall range must exist as rows, because the stall number is also
  // the row id.
  EXPECT_TRUE(ConfigManager::GameGiftStalls().Contains(gift_const::GiftStallsMin));
  EXPECT_TRUE(ConfigManager::GameGiftStalls().Contains(gift_const::GiftStallsMax));
}

TEST_F(SampleConfigContentTest, SeasonPassTrackIsComplete) {
  const auto& rows = ConfigManager::CfgBattlePass();
  for (std::size_t level = 0; level < rows.size(); ++level) {
    // A row's position must equal its level, so that indexing by level works: the 31 rows expected
    // run from level 0 to level 30 without a gap.
    EXPECT_EQ(rows[level].Level, static_cast<int>(level));
    EXPECT_EQ(rows[level].Type, 1);
    EXPECT_TRUE(ParsesCleanly(rows[level].FreeRewardList)) << level;
    EXPECT_TRUE(ParsesCleanly(rows[level].PaidRewardList)) << level;
  }
  // Shows that the reward text is turned into data: level 1 gives a single free reward with the
  // fields 10 and 1.
  EXPECT_EQ(rows[1].FreeReward(), (std::vector<RewardData>{{10, 1}}));
  EXPECT_FALSE(rows.back().PaidReward().empty());
  EXPECT_EQ(ConfigManager::CfgBattlePassAttr().At(1).LevelGotExp.size(), 3u);
  // Follows the activity row to its time entry and to its activities; an id missing from either
  // table breaks the chain.
  const auto& central = ConfigManager::CfgActivityCentral().At(1);
  EXPECT_TRUE(ConfigManager::CfgActivityDateTime().Contains(central.TimeId));
  for (const int activity : central.ActivityIds) {
    EXPECT_TRUE(ConfigManager::CfgActivityInformation().Contains(activity));
  }
}

TEST_F(SampleConfigContentTest, NotificationTextsHaveEnglish) {
  for (const auto& message : ConfigManager::CfgNotificationMessage()) {
    // A language name that the content is not expected to have must still give a text. A result
    // that starts with "GetStringLang" is taken as a failed lookup, and here that marker may not
    // stand at the start.
    EXPECT_NE(ConfigManager::GetStringLang(message.titleLang, "Klingon").rfind("GetStringLang", 0), 0u);
    EXPECT_EQ(ConfigManager::GetStringLang(message.messageLang, "Spanish").find("GetStringLang"),
              std::string::npos);
  }
  for (const auto& notification : ConfigManager::CfgNotification()) {
    const auto& messages = ConfigManager::CfgNotificationMessage();
    // A notification refers to a group, not to a single message, so one message with the same
    // groupId is enough and several may share it.
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [&](const auto& message) { return message.groupId == notification.groupId; }));
  }
}

}  // namespace
}  // namespace escape
