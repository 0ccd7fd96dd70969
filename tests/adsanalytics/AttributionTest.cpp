/*
 * Drives the install-attribution code against recorded SDK calls and checks the labels, reload
 * requests and log lines that follow. ManualGetConversionData arms a delayed pull, stepping the
 * engine lets it fire, and the fake request keeps the URL and the callback for the test to answer.
 * An answer arrives either pushed through OnConversionDataSuccess or through that callback. Its
 * effects are read back from UserLabelGetters, the userSet lines and the reload counter. One
 * further test builds the whole set of ad services and checks the order of their start-up calls.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdsTestBed.h"
#include "AnalyticsTestBed.h"
#include "adsanalytics/AdServices.h"
#include "adsanalytics/attribution/AppsflyerManualConversion.h"
#include "adsanalytics/bridge/AppsFlyerAdRevenueSDK.h"
#include "adsanalytics/seam/IConfigReloadRequest.h"
#include "adsanalytics/seam/IInstallDataRequest.h"
#include "platform/core/Log.h"
#include "platform/core/ManualWallClock.h"
#include "playerdata/UserLabelGetters.h"

namespace escape::test {
namespace {

using Lines = std::vector<std::string>;

class CountingReload final : public IConfigReloadRequest {
 public:
  void RequestConfigReload() override { ++requests; }
  int requests = 0;
};

// Records the pulls; the test answers them.
class RecordingInstallDataRequest final : public IInstallDataRequest {
 public:
  // Keeps the latest callback and answers nothing by itself, so a pull stays open until the test
  // calls `answer`. Before the first Get the callback is empty, and calling it would throw.
  void Get(const std::string& url, std::function<void(std::optional<std::string>)> on_answer) override {
    urls.push_back(url);
    answer = std::move(on_answer);
  }
  Lines urls;
  std::function<void(std::optional<std::string>)> answer;
};

class AttributionTest : public AnalyticsTest {
 protected:
  // Steps of 0.25 are exact in binary, so 4.75 seconds is exactly 19 steps with no drift. A length
  // that is not a multiple of 0.25 is rounded up to the next step.
  void RunSeconds(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.25) {
      engine_.Step(0.25);
    }
  }
  Lines UserSets() const {
    Lines lines;
    for (const std::string& line : Sent()) {
      // The open bracket in the prefix keeps userSetOnce lines out.
      if (line.starts_with("ThinkingAnalyticsSDK.userSet(")) {
        lines.push_back(line);
      }
    }
    return lines;
  }

  CountingReload reload_;
  RecordingInstallDataRequest request_;
  // Built from reload_ and request_, so it must stay declared after them: members are initialised
  // in declaration order.
  AppsflyerManualConversion conversion_{engine_,
                                        events_,
                                        reload_,
                                        request_,
                                        {platform::SecretText("af-dev-key-SECRET"), "https://install.test"},
                                        "com.game.app"};
};

TEST_F(AttributionTest, PushedDataSetsTheLabelsOnceAndCancelsThePull) {
  conversion_.ManualGetConversionData("uid-1");
  conversion_.OnConversionDataSuccess(R"({"media_source":"net_a","campaign":"c1","is_first_launch":true})",
                                      "SDK");
  EXPECT_EQ(UserLabelGetters::MediaSource(), "net_a");
  EXPECT_FALSE(UserLabelGetters::Organic());
  EXPECT_EQ(UserLabelGetters::Campaign(), "c1");
  // One non-organic answer with a campaign raises the count by two; the organic answer in the next
  // test raises it by none.
  EXPECT_EQ(reload_.requests, 2);
  EXPECT_EQ(UserSets(),
            (Lines{R"(ThinkingAnalyticsSDK.userSet({"Label_organic_new":"net_a","Label_campaign":"c1"}))",
                   R"(ThinkingAnalyticsSDK.userSet({"Source":"net_a"}))"}));
  EXPECT_FALSE(conversion_.IsPullPending());
  // Six seconds is past the five-second delay, so a pull that had not been cancelled would show up
  // in urls.
  RunSeconds(6.0);
  EXPECT_TRUE(request_.urls.empty());

  // A later answer changes no stored label and asks for no reload.
  side_.ClearCalls();
  // One userSet still goes out: Label_organic_new takes the new net_b, while Label_campaign
  // repeats the stored c1 and Source is not sent again.
  conversion_.OnConversionDataSuccess(R"({"media_source":"net_b","campaign":"c2","is_first_launch":"true"})",
                                      "SDK");
  EXPECT_EQ(UserLabelGetters::MediaSource(), "net_a");
  EXPECT_EQ(UserLabelGetters::Campaign(), "c1");
  EXPECT_EQ(reload_.requests, 2);
  EXPECT_EQ(UserSets(),
            (Lines{R"(ThinkingAnalyticsSDK.userSet({"Label_organic_new":"net_b","Label_campaign":"c1"}))"}));
}

TEST_F(AttributionTest, OrganicAndMalformedAnswers) {
  platform::ScopedLogCapture log;
  conversion_.OnConversionDataSuccess(R"({"af_status":"Organic"})", "SDK");
  EXPECT_TRUE(UserLabelGetters::Organic());
  EXPECT_EQ(UserLabelGetters::MediaSource(), "");
  EXPECT_EQ(reload_.requests, 0);
  EXPECT_EQ(UserSets(), (Lines{R"(ThinkingAnalyticsSDK.userSet({"Label_organic_new":"Organic"}))"}));

  // Covers valid JSON that is not an object as well as text that is not JSON. Nothing is sent for
  // these, and the raw text goes to the log.
  for (const char* malformed : {"[1,2]", "not json", "null", "\"text\""}) {
    side_.ClearCalls();
    conversion_.OnConversionDataSuccess(malformed, "PushApi");
    EXPECT_TRUE(Sent().empty()) << malformed;
    EXPECT_TRUE(log.Contains(std::string("OnConversionDataSuccess: ") + malformed)) << malformed;
  }
  EXPECT_EQ(reload_.requests, 0);
}

TEST_F(AttributionTest, ThePullIsMadeOnceAfterFiveSecondsWithoutLoggingTheKey) {
  platform::ScopedLogCapture log;
  conversion_.ManualGetConversionData("uid 1");
  // The second call does not replace or add to the armed pull: the one URL below carries the first
  // id, with its space encoded as %20.
  conversion_.ManualGetConversionData("uid-2");
  RunSeconds(4.75);
  EXPECT_TRUE(request_.urls.empty());
  // This single step takes the total from 4.75 to 5.0 seconds, the point at which the pull fires.
  RunSeconds(0.25);
  // ASSERT rather than EXPECT, because without a request the callback called next would be empty.
  ASSERT_EQ(
      request_.urls,
      Lines{
          "https://install.test/install_data/v4.0/com.game.app?devkey=af-dev-key-SECRET&device_id=uid%201"});
  request_.answer(std::string(R"({"media_source":"net_p"})"));
  EXPECT_EQ(UserLabelGetters::MediaSource(), "net_p");
  RunSeconds(10.0);
  EXPECT_EQ(request_.urls.size(), 1u);

  for (const auto& entry : log.Sink().Entries()) {
    EXPECT_EQ(entry.message.find("af-dev-key-SECRET"), std::string::npos) << entry.message;
    EXPECT_EQ(entry.message.find("uid 1"), std::string::npos) << entry.message;
  }
}

// The services as start-up makes them: the attribution start applies the pushed answer, starts the pull and
// the ad-revenue reporting; the ad start initialises the proxy; no log line holds the dev key.
TEST_F(AttributionTest, StartUpOrderOfTheAttributionAndAdStarts) {
  platform::ScopedLogCapture log;
  platform::ManualWallClock clock;
  AnalyticsServices analytics(side_, dispatcher_, engine_, clock, context_, tables_);
  RecordingAdScreens screens;
  CountingInterstitialPlays plays;
  AdServices ads(analytics, side_, dispatcher_, engine_, {screens, plays, reload_, request_},
                 {platform::SecretText("af-dev-key-SECRET"), "https://install.test"}, "com.game.app");
  ads.StartAttribution("device-1");
  // Hands out the queued messages between the two starts, before the ad start adds its own call to
  // the list.
  dispatcher_.DeliverPending();
  ads.StartAds(3, false, AppLovinMaxSetting{}, "device-1");
  const Lines calls = side_.CallLines();
  // The arguments of StartAds reappear as strings: 3 as playDays "3", false as isPay "False", and
  // the device id under both UserID and USER_ID. The default AppLovinMaxSetting gives the empty
  // ids.
  EXPECT_EQ(
      calls,
      (Lines{
          R"(AppsflyerSDK.setCustomerUserId("device-1"))", R"(AppsflyerSDK.initialize("af-dev-key-SECRET"))",
          "AFAdRevenueSDK::start(<application>, 1)",
          R"(ThinkingAnalyticsSDK.userSet({"Label_organic_new":"Organic"}))",
          R"(ThinkingAnalyticsSDK.userSet({"Source":"Organic"}))",
          R"(AdvertisingProxy.initialize("{\"SDK_ID\":\"\",\"RewardUnitID\":\"\",\"InterstitialID\":\"\",\"BannerID\":\"\",\"Amazon_AppID\":\"\",\"Amazon_RewardUnitID\":\"\",\"Amazon_InterstitialID\":\"\",\"Amazon_BannerID\":\"\",\"UserID\":\"device-1\",\"USER_ID\":\"device-1\",\"playDays\":\"3\",\"isPay\":\"False\"}", "AppLovinMax"))"}));
  EXPECT_TRUE(UserLabelGetters::Organic());
  // The engine is not stepped in this test, so the pull stays pending and makes no request.
  EXPECT_TRUE(ads.Conversion().IsPullPending());
  EXPECT_TRUE(dispatcher_.IsRegistered(NewMaxAdsLogger::kObjectName));
  EXPECT_TRUE(dispatcher_.IsRegistered(AdvertisingInterfaceSDK::kObjectName));
  for (const auto& entry : log.Sink().Entries()) {
    EXPECT_EQ(entry.message.find("af-dev-key-SECRET"), std::string::npos) << entry.message;
  }
}

// The codes do not follow one formula: 1, 2 and 3 map to 2, 0 and 1, while 4 and 13 map to one
// less than themselves. The values 0 and 14, just outside that range, give -1.
TEST(AppsFlyerAdRevenueSDKTest, NetworkCodes) {
  const std::vector<std::pair<int, int>> codes = {{0, -1}, {1, 2},   {2, 0},  {3, 1},
                                                  {4, 3},  {13, 12}, {14, -1}};
  for (const auto& [network, code] : codes) {
    EXPECT_EQ(AppsFlyerAdRevenueSDK::AndroidNetworkCode(network), code) << network;
  }
}

}  // namespace
}  // namespace escape::test
