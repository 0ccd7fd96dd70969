/*
 * Checks how the player's labels are computed from saved records, preferences and the country
 * lookup, and how they then choose a segment that redirects configuration files. The fixture binds
 * an in-memory store and a fixed clock, loads the records and fills in payment data, so the tests
 * can expect exact numbers. Fetch places the getters' results in the single UserLabelManager, and
 * the tests read them back through Label and IsNone. The manager, the records and the preferences
 * are process-wide state, so the destructor resets them before the next test.
 */
#include "playerdata/UserLabelGetters.h"

#include "playerdata/AppStoreReviewMode.h"
#include "playerdata/DB.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/GameUser.h"
#include "playerdata/GiftStalls.h"
#include "playerdata/UserLabelConfigLoader.h"
#include "playerdata/UserLabelGetCountry.h"
#include "playerdata/UserTrack.h"

#include "framework/ConfigManager.h"
#include "framework/MemoryTextAssetSource.h"
#include "framework/PrefsStorageManager.h"
#include "framework/SingletonRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/ManualWallClock.h"
#include "platform/storage/PreferenceStore.h"

#include <gtest/gtest.h>

namespace escape {
namespace {

class UserLabelGettersTest : public ::testing::Test {
 protected:
  UserLabelGettersTest() {
    // 2026-01-10 12:00 local (UTC+2).
    engine_.SetWallClock(std::make_unique<platform::ManualWallClock>(1768039200000, 7200));
    // The store has to be bound before the records are loaded, because loading works on what the
    // preferences hold. An empty store gives a new player.
    PrefsStorageManager::Bind(store_);
    DB::InitData();
    GameDataManager::Instance().LoadLocalData();
    // The fraction is there on purpose: the cost_value label is a whole number, and 19.99 has to
    // become 19, not 20.
    DB::UserTrack().SetPayTotalMoney(19.99f);
    DB::UserTrack().SetBuyNum(3);
    DB::GameUser().SetResurrectionTimes(2);
    DB::GiftStalls().SetTotalPurchasePoint(7);
  }
  // Singletons go first, while the preferences are still bound. store_ and engine_ are members, so
  // they outlive this body and nothing is left bound to a destroyed store.
  ~UserLabelGettersTest() override {
    SingletonRegistry::ResetAll();
    AppStoreReviewMode::Reset();
    ConfigManager::Reset();
    PrefsStorageManager::Unbind();
  }

  static UserLabelManager& Manager() { return UserLabelManager::Instance(); }
  template <typename T>
  static T Label(const std::string& field) {
    return Manager().GetFieldValue<T>(field);
  }
  // True just for a label that was stored with no value. A label that was never stored gives a
  // null pointer and counts as false, so a misspelt field name cannot pass for none.
  static bool IsNone(const std::string& field) {
    const UserLabelValue* value = Manager().GetFieldValue(field);
    return value != nullptr && std::holds_alternative<std::monostate>(*value);
  }

  platform::Engine engine_;
  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
};

// Fetches twice with different inputs: first with the labels filled, then with organic and media
// source withdrawn and review mode on. The second fetch must overwrite the earlier values, not
// merely add to them.
TEST_F(UserLabelGettersTest, TheSixteenLabelsInTheirOrder) {
  DB::GameUser().SetLevel(12);
  DB::GameUser().SetIsSubscriber(true);
  UserLabelGetters::SetOrganic(true);
  UserLabelGetters::SetMediaSource("Facebook Ads");
  UserLabelGetters::Fetch();

  std::vector<std::string> keys;
  for (const auto& [key, value] : Manager().Labels().Labels()) {
    keys.push_back(key);
  }
  // Comparing the whole vector fixes the order of the labels as well as their names, so adding,
  // removing or moving a getter means changing this list.
  EXPECT_EQ(keys, (std::vector<std::string>{"region", "purchase_points", "total_purchase_points", "paid",
                                            "no_paid", "cost_value", "revive_time", "cost_times",
                                            "pass_level", "platform", "adfree", "campaign", "percentage",
                                            "organic", "media_source", "gm_pass"}));
  EXPECT_EQ(Label<std::string>("region"), "US");
  EXPECT_EQ(Label<int>("purchase_points"), -1);
  EXPECT_EQ(Label<int>("total_purchase_points"), 7);
  EXPECT_EQ(Label<std::string>("paid"), "paid");
  EXPECT_EQ(Label<int>("no_paid"), 0);
  EXPECT_EQ(Label<int>("cost_value"), 19);
  EXPECT_EQ(Label<int>("revive_time"), 2);
  EXPECT_EQ(Label<int>("cost_times"), 3);
  EXPECT_EQ(Label<int>("pass_level"), 12);
  EXPECT_EQ(Label<std::string>("platform"), "android");
  // The player is a subscriber here, yet adfree holds no value. An empty campaign, in contrast, is
  // stored as an empty string and not as none.
  EXPECT_TRUE(IsNone("adfree"));
  EXPECT_EQ(Label<std::string>("campaign"), "");
  // The label is in lower case, while Percentage() itself returns the text with a capital "Per-".
  EXPECT_TRUE(Label<std::string>("percentage").starts_with("per-"));
  EXPECT_EQ(Label<std::string>("organic"), "organic");
  EXPECT_EQ(Label<std::string>("media_source"), "Facebook Ads");
  EXPECT_EQ(Label<int>("gm_pass"), 0);

  AppStoreReviewMode::Set(RemoteReviewModeLoader::ResultType::On);
  UserLabelGetters::SetOrganic(false);
  UserLabelGetters::SetMediaSource("");
  UserLabelGetters::Fetch();
  EXPECT_EQ(Label<int>("gm_pass"), 1);
  EXPECT_TRUE(IsNone("organic"));
  EXPECT_TRUE(IsNone("media_source"));
  // The default of -1 tells a stored 0 from a missing key, so this proves that "not organic" was
  // written down.
  EXPECT_EQ(PrefsStorageManager::GetInt("UserGroup.Organic", -1), 0);
}

TEST_F(UserLabelGettersTest, ThePercentageBucketIsDrawnOnceAndKept) {
  const std::string first = UserLabelGetters::Percentage();
  ASSERT_TRUE(first.starts_with("Per-"));
  // Skips the four characters of "Per-", so "Per-35" gives 35. The checks below allow the twenty
  // steps 5, 10, up to 100.
  const int bucket = std::stoi(first.substr(4));
  EXPECT_EQ(bucket % 5, 0);
  EXPECT_GE(bucket, 5);
  EXPECT_LE(bucket, 100);
  // Reseeding changes what a new draw would give, so getting the same text again points to the
  // stored bucket being reused.
  engine_.GetRandom().Seed(99);
  EXPECT_EQ(UserLabelGetters::Percentage(), first);
  EXPECT_EQ(PrefsStorageManager::GetString("UserGroup.Percentage", ""), first);
}

// The blank text must not take the slot, otherwise "spring" would be refused as a second campaign.
// Once "spring" is in, "summer" has no effect.
TEST_F(UserLabelGettersTest, TheFirstCampaignThatIsNotBlankIsKept) {
  UserLabelGetters::SetCampaign("  ");
  UserLabelGetters::SetCampaign("spring");
  UserLabelGetters::SetCampaign("summer");
  EXPECT_EQ(UserLabelGetters::Campaign(), "spring");
}

// Whole days are counted back from 2026-01-10 00:00 local time, not from the current noon. One
// second before that midnight gives 0 and exactly 24 hours before gives 1. From noon on 1 January
// it is 8.5 days, which gives 8. The 70 days since 1 November are cut to 30, and empty, future or
// unreadable times give 0.
TEST_F(UserLabelGettersTest, DaysWithoutAPurchaseCountToTodaysMidnightWithinAMonth) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"", 0},
      {"20260110080000", 0},
      {"20260109235959", 0},
      {"20260109000000", 1},
      {"20260101120000", 8},
      {"20251101000000", 30},
      {"20270101000000", 0},
      {"yesterday", 0},
  };
  for (const auto& [buy_interval, days] : cases) {
    DB::UserTrack().SetBuyInterval(buy_interval);
    EXPECT_EQ(std::get<int>(UserLabelGetters::GetNoPaidLabel()), days) << buy_interval;
  }
}

// Sources are added from the weakest to the strongest, so each step shows the new one taking over
// from the one before. The stored code is returned as written, in lower case.
TEST_F(UserLabelGettersTest, TheRegionIsTheServersCountryThenTheNativeOneThenTheCulture) {
  EXPECT_EQ(std::get<std::string>(UserLabelGetters::GetRegionLabel()), "US");
  UserLabelGetCountry::Instance().SetNativeCountryCode([] { return std::string("DE"); });
  EXPECT_EQ(std::get<std::string>(UserLabelGetters::GetRegionLabel()), "DE");
  PrefsStorageManager::SetString("CountryCode", "fr");
  // The stored country is read when the nation is asked for.
  UserLabelGetCountry::Instance().RequestCountry();
  EXPECT_EQ(std::get<std::string>(UserLabelGetters::GetRegionLabel()), "fr");
}

TEST_F(UserLabelGettersTest, WithoutRecordsTheirLabelsAreNoneAndTheOthersStillCome) {
  // With the records gone, the getters that depend on them cannot deliver, and their labels must
  // end as none without stopping the getters that come later in the list.
  GameDataManager::Instance().Clear();
  UserLabelManager::Instance().FetchLabels(UserLabelGetters::Getters());
  EXPECT_TRUE(IsNone("pass_level"));
  EXPECT_TRUE(IsNone("paid"));
  EXPECT_EQ(Label<std::string>("platform"), "android");
  EXPECT_EQ(Label<int>("gm_pass"), 0);
}

// Runs the whole chain from the segment configuration to the text that is loaded. At level 15 both
// "mid" (10 to 20) and "us" pass, so the group with priority 5 beats the base group with priority
// 0. At level 25 "mid" fails and the base rule, which replaces nothing, is left.
TEST_F(UserLabelGettersTest, AMatchedSegmentReplacesAConfigurationFileAndOnlyThatOne) {
  auto source = std::make_shared<MemoryTextAssetSource>();
  source->Put("gameconfig/usergroup", "UserGroupConfig", R"({
    "filters": [{"name": "mid", "field": "pass_level", "type": "Int32", "method": "Between", "targets": ["10", "20"]},
                {"name": "us", "field": "region", "type": "String", "method": "Full", "targets": ["us"]}],
    "groups": [{"filters-required": [], "filters-excluded": [], "priority": 0, "rule": "base"},
               {"filters-required": ["mid", "us"], "filters-excluded": [], "priority": 5, "rule": "mid_us"}],
    "rules": [{"name": "base", "replacements": {}},
              {"name": "mid_us", "replacements": {"gameconfig/json/GameGift": "gameconfig/json/GameGift_MidUs"}}]
  })");
  source->Put("gameconfig/json", "GameGift", "default gifts");
  source->Put("gameconfig/json", "GameGift_MidUs", "gifts of the segment");
  source->Put("gameconfig/json", "GameStores", "stores");
  ConfigManager::SetTextSource(source);
  // From here on ConfigManager asks the manager for a replacement path, which is what makes the
  // matched rule visible in LoadConfigText.
  UserLabelManager::InstallAsConfigPathReplacer();
  PrefsStorageManager::SetString("CountryCode", "us");
  UserLabelGetCountry::Instance().RequestCountry();

  // The order matters. Clear comes before loading because the manager refuses names it already
  // has, and it also drops the labels, so Fetch has to follow. The rule is refreshed last, once
  // filters, groups and labels are in place.
  const auto load_segment = [this](int level) {
    DB::GameUser().SetLevel(level);
    Manager().Clear();
    EXPECT_TRUE(UserLabelConfigLoader::LoadConfig());
    UserLabelGetters::Fetch();
    Manager().RefreshMatchedRule();
  };
  load_segment(15);
  ASSERT_NE(Manager().MatchedRule(), nullptr);
  EXPECT_EQ(Manager().MatchedRule()->Name(), "mid_us");
  EXPECT_EQ(ConfigManager::LoadConfigText("Json/GameGift"), "gifts of the segment");
  // GameStores has no entry in the matched rule, so its own text must still come back.
  EXPECT_EQ(ConfigManager::LoadConfigText("Json/GameStores"), "stores");

  load_segment(25);
  EXPECT_EQ(Manager().MatchedRule()->Name(), "base");
  EXPECT_EQ(ConfigManager::LoadConfigText("Json/GameGift"), "default gifts");
}

}  // namespace
}  // namespace escape
