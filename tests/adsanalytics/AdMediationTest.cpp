/*
 * Checks the bridge between the game and the ad mediation from three sides: the parameters it is
 * started with, the messages it passes to callbacks and listeners, and whole ads run by the
 * simulated service. The message tests silence the simulated shows and post the answers
 * themselves. The end-to-end tests let engine frames produce the answers, which travel from the
 * bridge through the ad manager and the global module into results_.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AdsTestBed.h"
#include "adsanalytics/ads/AppLovinMaxSetting.h"
#include "platform/ScopedTempFolder.h"
#include "platform/core/Log.h"
#include "platform/template/Resources.h"
#include "playerdata/UserTrack.h"

namespace escape::test {
namespace {

using Lines = std::vector<std::string>;

class AdMediationTest : public AdsTest {
 protected:
  // Hands the message over within the call, so a test can check the outcome on the next line
  // without running a frame.
  void Post(const std::string& method, const std::string& text) {
    dispatcher_.Post({AdvertisingInterfaceSDK::kObjectName, method, text});
    dispatcher_.DeliverPending();
  }
  // The proxy takes show requests without answering, so the test's messages are the only ones.
  void SilenceShows() {
    side_.SetAnswer(AdvertisingInterfaceSDK::kClassName, "showRewardAds", {});
    side_.SetAnswer(AdvertisingInterfaceSDK::kClassName, "showInterstitialAds", {});
  }
};

TEST_F(AdMediationTest, InitParametersCarryTheAdUnitsOnlyForTheMaxMediation) {
  const AppLovinMaxSetting setting{"sdk", "reward", "inter", "banner", "aps", "aps-r", "aps-i", "aps-b"};
  // The ordered variant keeps the keys as they were written; the plain json type would sort them
  // and the comparison of key order below would mean nothing.
  const auto max = nlohmann::ordered_json::parse(bridge_.InitJson("AppLovinMax", setting, "dev-9"));
  Lines keys;
  for (const auto& [key, value] : max.items()) {
    keys.push_back(key);
    // Holds for the day count and the paid flag too, which travel as the texts "3" and "True".
    EXPECT_TRUE(value.is_string()) << key;
  }
  EXPECT_EQ(keys, (Lines{"SDK_ID", "RewardUnitID", "InterstitialID", "BannerID", "Amazon_AppID",
                         "Amazon_RewardUnitID", "Amazon_InterstitialID", "Amazon_BannerID", "UserID",
                         "USER_ID", "playDays", "isPay"}));
  EXPECT_EQ(max["Amazon_BannerID"], "aps-b");
  // The 3 and the paid flag come from the SetSegment call in the fixture's SetUp, not from
  // InitJson's arguments.
  EXPECT_EQ(max["playDays"], "3");
  EXPECT_EQ(max["isPay"], "True");
  EXPECT_EQ(bridge_.InitJson("Other", setting, "dev-9"),
            R"({"UserID":"dev-9","USER_ID":"dev-9","playDays":"3","isPay":"True"})");
}

TEST(AppLovinMaxSettingTest, TheAndroidAdUnitsComeFromTheBuiltInAsset) {
  platform::testing::ScopedTempFolder folder;
  // The unnamed stream closes at the end of this statement, so the file is complete on disk before
  // Load reads it.
  std::ofstream(folder / "AppLovinMaxSetting.json")
      << R"({"android": {"SDKID": "sdk-1", "RewardUnitID": "rw-2", "BannerID": 7},
             "iOS": {"SDKID": "ios-sdk"}})";
  platform::ScopedLogCapture log;
  const AppLovinMaxSetting setting = AppLovinMaxSetting::Load(platform::Resources(folder.Path()));
  EXPECT_EQ(setting.SDKID, "sdk-1");
  EXPECT_EQ(setting.RewardUnitID, "rw-2");
  EXPECT_EQ(setting.BannerID, "") << "a value that is not a text is left empty";
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "android.BannerID"));

  const AppLovinMaxSetting shipped =
      AppLovinMaxSetting::Load(platform::Resources(std::string(ESCAPE_CONTENT_DIR) + "/resources"));
  // Has to stand before the load from the missing folder: one capture spans the whole test, and
  // that load logs an error of its own.
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "AppLovinMaxSetting"));
  EXPECT_EQ(shipped.InterstitialID, "");
  EXPECT_TRUE(AppLovinMaxSetting::Load(platform::Resources(folder / "missing")).SDKID.empty());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no android entry"));
}

TEST_F(AdMediationTest, CloseAnswersReachTheWaitingCallbackOnce) {
  SilenceShows();
  StartAds();
  const std::string close = R"({"Placement":"AdRevive","Status":"succ","Mediation":"x"})";
  struct Case {
    const char* name;
    bool rewarded;
    std::string text;
    Lines expected;
  };
  const std::vector<Case> cases = {
      {"rewarded succ", true, close, {"succ"}},
      {"interstitial succ", false, close, {"succ"}},
      {"rewarded not JSON", true, "oops", {"fail"}},
      {"interstitial JSON null", false, "null", {"fail"}},
      {"closed early", true, R"({"Placement":"AdRevive","Status":"closed","Mediation":"x"})", {"closed"}},
  };
  for (const Case& c : cases) {
    // The fixture's list outlives a round, so it is emptied to keep one case's answer out of the
    // next.
    results_.clear();
    platform::ScopedLogCapture log;
    if (c.rewarded) {
      bridge_.ShowRewardAd(Collect(), "AdRevive");
      Post("OnRewardAdClose", c.text);
      // The same answer again: the first one used up the waiting callback, so the expected list
      // still holds a single entry. Text that gives no JSON object is answered with "fail", while
      // a readable Status is passed on as it stands.
      Post("OnRewardAdClose", c.text);
    } else {
      bridge_.ShowInterstitialAd(Collect(), "AdNextInterstital");
      Post("OnInterstitialAdClose", c.text);
      Post("OnInterstitialAdClose", c.text);
    }
    EXPECT_EQ(results_, c.expected) << c.name;
  }
}

TEST_F(AdMediationTest, ASecondShowAnswersTheReplacedCallerWithFail) {
  SilenceShows();
  StartAds();
  Lines first;
  Lines second;
  bridge_.ShowRewardAd([&first](const std::string& result) { first.push_back(result); }, "AdRevive");
  // Replaces the caller still waiting from the line above. That caller must get an answer or it
  // would wait forever, so it hears "fail", and the single close message below goes to the newer
  // one.
  bridge_.ShowRewardAd([&second](const std::string& result) { second.push_back(result); }, "AdEnergy");
  Post("OnRewardAdClose", R"({"Placement":"AdEnergy","Status":"succ","Mediation":"x"})");
  EXPECT_EQ(first, Lines{"fail"});
  EXPECT_EQ(second, Lines{"succ"});
}

TEST_F(AdMediationTest, LoadedListenersRunInRegistrationOrder) {
  StartAds();
  Lines order;
  bridge_.RegisterRewardListener([&order](const std::string& text) { order.push_back("a:" + text); },
                                 nullptr);
  bridge_.RegisterRewardListener([&order](const std::string& text) { order.push_back("b:" + text); },
                                 nullptr);
  // Both listeners receive the text exactly as posted, not a rewritten form, so the expected
  // entries repeat it behind their own prefix.
  Post("OnRewardAdLoaded", R"({"AdCreativeId":"cr-1","max_ad_unit_test":"grp"})");
  EXPECT_EQ(order, (Lines{R"(a:{"AdCreativeId":"cr-1","max_ad_unit_test":"grp"})",
                          R"(b:{"AdCreativeId":"cr-1","max_ad_unit_test":"grp"})"}));
  // The logger ran first and keeps the record; the manager set the crash key.
  EXPECT_EQ(logger_.LoadedReward().max_ad_unit_test, "grp");
  const Lines calls = side_.CallLines();
  EXPECT_NE(std::ranges::find(calls, R"(FirebaseSDK.logCrash("rewarded_ad_response_id", "cr-1"))"),
            calls.end());
}

// The simulated service end to end through the ad manager: a rewarded ad loads, shows, and grants only when
// watched to its end; an early close or an unfilled load never grants.
TEST_F(AdMediationTest, RewardedAdGrantsOnlyWhenWatchedToItsEnd) {
  side_.Ads().SetSettings({2.0, 1.0, 5.0});
  StartAds();
  // Long enough for the first ad to load under these settings; the assertion after it stops the
  // test early if none is ready.
  Run(2.5);
  ASSERT_TRUE(manager_.IsRewardedVideoOk());

  global_.RewardVideoShow(Collect(), RewardTriggerPlace::AdRevive);
  ASSERT_TRUE(side_.Ads().Showing());
  EXPECT_EQ(side_.Ads().Showing()->placement, "AdRevive");
  EXPECT_EQ(screens_.open_waiting.size(), 1u);
  // With 5.0 set for the ad, 4.0 s leaves it still playing and the result open. The next 1.5 s
  // bring the total to 5.5 s, past its end, and "succ" arrives.
  Run(4.0);
  EXPECT_TRUE(results_.empty());
  Run(1.5);
  EXPECT_EQ(results_, Lines{"succ"});
  EXPECT_TRUE(screens_.open_waiting.empty());
  EXPECT_TRUE(SentEvent("Ads_Return"));
  EXPECT_EQ(DB::UserTrack().AdRewardCount(), 1);

  results_.clear();
  // Gives the next ad time to load after the first one was used.
  Run(2.5);
  global_.RewardVideoShow(Collect(), RewardTriggerPlace::AdEnergy);
  Run(1.0);
  side_.Ads().CloseEarly();
  // Runs two frames of 0.125 s, since the loop goes on while the time passed is below 0.2. The
  // close answer needs frames to be delivered.
  Run(0.2);
  EXPECT_EQ(results_, Lines{"closed"});
  // Outlasts the full length of the ad, so a reward still pending from the closed show would turn
  // up here as a second entry.
  Run(10.0);
  EXPECT_EQ(results_, Lines{"closed"});
}

TEST_F(AdMediationTest, UnfilledAdsAreNotReadyAndTheRewardFails) {
  // The 0.0 leaves every load unfilled. The load attempt is still reported as an event, though no
  // ad becomes ready.
  side_.Ads().SetSettings({1.0, 0.0, 5.0});
  StartAds();
  platform::ScopedLogCapture log;
  Run(3.0);
  EXPECT_FALSE(manager_.IsRewardedVideoOk());
  EXPECT_TRUE(SentEvent("Ads_Load"));
  global_.RewardVideoShow(Collect(), RewardTriggerPlace::AdRevive);
  // The answer comes within the call, with no frame run in between. The recording screens report a
  // working network, so it is the missing ad that leads to the message and the "fail".
  EXPECT_EQ(results_, Lines{"fail"});
  EXPECT_EQ(screens_.not_ready_messages, 1);
  EXPECT_TRUE(screens_.open_waiting.empty());
}

}  // namespace
}  // namespace escape::test
