/*
 * Plays the Android side for the ad logger: a test posts a message under an object and method
 * name, the dispatcher hands it over, and the outcome is read from the recorded calls, the
 * logger's loaded record and the player's ad counters. Engine steps supply the time that passes
 * between messages.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdsTestBed.h"
#include "platform/core/Log.h"
#include "playerdata/UserTrack.h"

namespace escape::test {
namespace {

using Lines = std::vector<std::string>;

class AdLoggerTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    // No simulated traffic: the test sends every report itself.
    side_.SetAnswer(AdvertisingInterfaceSDK::kClassName, "initialize", {});
    // Starting comes after the answer is set, because the start is what asks the Android class to
    // initialize.
    StartAds();
  }
  // Delivers at once and without an engine step, so posting takes no time and the clock moves just
  // by the steps a test makes.
  void Post(const char* object, const std::string& method, const std::string& text) {
    dispatcher_.Post({object, method, text});
    dispatcher_.DeliverPending();
  }
};

TEST_F(AdLoggerTest, ClicksBeforeAnyLoadCarryThePlaceholderRecord) {
  logger_.User_Reward_Click_Btn(RewardTriggerPlace::AdFreeGold);
  logger_.User_Reward_Show_Chance(RewardTriggerPlace::AdEnergy);
  EXPECT_TRUE(SentEvent(R"(track("Ads_Click", {"AdsType":"AdFreeGold")"));
  EXPECT_TRUE(SentEvent(R"("max_ad_unit_test":"empty")"));
  // The later show chance for AdEnergy leaves the stored place alone; the click is what set it.
  EXPECT_EQ(events_.RewardPlace(), RewardTriggerPlace::AdFreeGold);
}

TEST_F(AdLoggerTest, LoadDurationsCountWholeSecondsFromTheSameFormatsRequest) {
  Post(NewMaxAdsLogger::kObjectName, "SDK_Request_Inter", "");
  engine_.Step(3.0);
  Post(NewMaxAdsLogger::kObjectName, "SDK_Request_Reward", "");
  // The clock now stands at 15.9 s. The reward request came at 3.0, giving 12.9 and a reported 12;
  // the interstitial request came at 0, giving 15. One shared start time would report 12 for both.
  engine_.Step(12.9);
  side_.ClearCalls();
  Post(AdvertisingInterfaceSDK::kObjectName, "OnRewardAdLoaded", R"({"max_ad_unit_test":"grp-r"})");
  EXPECT_TRUE(SentEvent(R"("Ads_Duration":12)"));
  side_.ClearCalls();
  Post(NewMaxAdsLogger::kObjectName, "SDK_LoadFail_Inter", R"({"message":"no fill"})");
  EXPECT_TRUE(SentEvent(R"("Ads_Duration":15)"));
  EXPECT_EQ(logger_.LoadedReward().max_ad_unit_test, "grp-r");

  platform::ScopedLogCapture log;
  // Valid JSON that is no object must not overwrite the record kept from the earlier load.
  Post(AdvertisingInterfaceSDK::kObjectName, "OnRewardAdLoaded", "[1]");
  EXPECT_EQ(logger_.LoadedReward().max_ad_unit_test, "grp-r");
}

TEST_F(AdLoggerTest, ImpressionsRaiseTheirCounterAndReachTheRevenueTriggers) {
  tables_.facebook_names = {"fb_AdRewardAD", "fb_AdRewardAD_1"};
  tables_.ad_revenue = {CfgLogAdRevenue{1, "Revenue_Small", 0.01f, true, false, true}};
  events_.InitTrackEventData();
  side_.ClearCalls();
  Post(AdvertisingInterfaceSDK::kObjectName, "OnRewardAdImpression",
       R"({"AdsType":"REWARDED","Mediation":"net","Placement":"AdRevive","Value":0.02})");
  EXPECT_EQ(DB::UserTrack().AdRewardCount(), 1);
  EXPECT_EQ(DB::UserTrack().AdInsertionCount(), 0);
  const Lines sent = Sent();
  Lines names;
  for (const std::string& line : sent) {
    // Cuts at the first comma, dropping the parameters. A call without parameters has no comma and
    // stays whole, which is why some expected names end in a parenthesis and others in a quote.
    names.push_back(line.substr(0, line.find(',')));
  }
  EXPECT_EQ(names, (Lines{R"(FacebookSDK.logAppEvent("fb_AdRewardAD"))",
                          R"(FacebookSDK.logAppEvent("fb_AdRewardAD_1"))",
                          R"(ThinkingAnalyticsSDK.track("Ads_Suc_Impression")",
                          R"(FirebaseSDK.logEvent("Ads_Suc")", R"(FacebookSDK.logAppEvent("Revenue_Small")",
                          R"(ThinkingAnalyticsSDK.track("Max_sdk_postbacks")"}));

  // A malformed impression still counts, then stops.
  side_.ClearCalls();
  platform::ScopedLogCapture log;
  Post(AdvertisingInterfaceSDK::kObjectName, "OnInterstitialAdImpression", "oops");
  EXPECT_EQ(DB::UserTrack().AdInsertionCount(), 1);
  EXPECT_FALSE(SentEvent("Ads_Interstitial_Impression"));
}

}  // namespace
}  // namespace escape::test
