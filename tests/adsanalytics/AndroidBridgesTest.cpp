/*
 * Checks what the SDK bridges say to their Android classes and how the answers come back. Outgoing
 * calls are recorded by the simulated side and compared as text lines. Incoming messages wait in
 * the dispatcher until an engine step delivers them, so a test asks, steps one frame and then
 * looks at its callbacks. Consent callbacks stay stored after an answer, while the social ones are
 * used up by it.
 */
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsTestBed.h"
#include "adsanalytics/AnalyticsServices.h"
#include "adsanalytics/bridge/SDKUtils.h"
#include "platform/ScopedTempFolder.h"
#include "platform/core/Log.h"
#include "platform/core/ManualWallClock.h"
#include "platform/system/AppSettings.h"

namespace escape::test {
namespace {

using Lines = std::vector<std::string>;

class AndroidBridgesTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    // Makes each engine step deliver the waiting messages; without it no answer would reach a
    // callback in these tests.
    engine_.AddUpdater(platform::FramePhase::Input, dispatcher_);
  }
  void TearDown() override {
    // Must be undone here: the dispatcher is declared after the engine and so is destroyed first,
    // and the engine would be left holding a dead updater.
    engine_.RemoveUpdater(dispatcher_);
    AnalyticsTest::TearDown();
  }
};

// The four starts of the start-up sequence, frame by frame, and what each says to its Android class; the
// consent answer of the first frame turns on consent monitoring.
TEST_F(AndroidBridgesTest, ServiceStartsCallTheirClassesInOrder) {
  platform::ScopedLogCapture log;
  platform::ManualWallClock clock;
  AnalyticsServices services(side_, dispatcher_, engine_, clock, context_, tables_);
  const ThinkingDataSetting setting{platform::SecretText("tracker-key-123"), "https://tracker.test"};

  services.StartFirebaseAndConsent();
  // This frame delivers the consent answer, which is why monitorConsentString stands before the
  // tracker's calls in the expected list. Without the step the answer would still be waiting when
  // the tracker starts.
  engine_.Step(0.016);
  services.StartTracker(setting, "device-1");
  engine_.Step(0.016);
  services.StartSocial();

  // These lines leave out the instance fetches. The full record in Calls() has them, as the check
  // of its first entry shows.
  EXPECT_EQ(side_.CallLines(),
            (Lines{"FirebaseSDK.initialize()", "FirebaseSDK.setAnalyticsCollectionEnabled(true)",
                   "FIRAdRevenueSDK.initialize(\"ApplovinMax\")",
                   "GoogleMobileAdsConsentWrapper::gatherConsent(\"SDKUtils\", \"OnUmpResult\")",
                   "FirebaseSDK.monitorConsentString()",
                   "ThinkingAnalyticsSDK.initialize(\"tracker-key-123\", \"https://tracker.test\")",
                   "ThinkingAnalyticsSDK.identify(\"device-1\")", "ThinkingAnalyticsSDK.enableAutoTrack()",
                   "FacebookSDK.initialize()"}));
  EXPECT_EQ(side_.StartedServices(),
            (std::set<std::string>{"Facebook", "Firebase", "FirebaseAdRevenue", "ThinkingData"}));
  // Every call fetched its instance first.
  EXPECT_EQ(side_.Calls().front().method, "getInstance");
  EXPECT_TRUE(dispatcher_.IsRegistered(FacebookMetaSDK::kObjectName));
  // The key stands in clear text in the recorded initialize call, where the Android class needs
  // it, but no log message may repeat it.
  for (const auto& entry : log.Sink().Entries()) {
    EXPECT_EQ(entry.message.find("tracker-key-123"), std::string::npos) << entry.message;
  }
}

TEST_F(AndroidBridgesTest, ConsentAnswerArrivesOnALaterFrame) {
  struct Case {
    const char* answer;
    bool consent;
  };
  // Consent needs exactly the text "yes"; another case or an empty answer counts as refusal.
  for (const Case& c : {Case{"yes", true}, Case{"no", false}, Case{"", false}, Case{"YES", false}}) {
    SCOPED_TRACE(c.answer);
    // A new object for each case, so a callback stored by the previous one cannot answer here.
    SDKUtils utils(side_, dispatcher_, engine_);
    side_.SetConsentAnswer(c.answer);
    std::vector<bool> answers;
    utils.CheckUmp([&](bool given) { answers.push_back(given); });
    // The answer is queued, not given inside CheckUmp, so a caller must not count on it before the
    // next frame.
    EXPECT_TRUE(answers.empty());
    engine_.Step(0.016);
    EXPECT_EQ(answers, std::vector<bool>{c.consent});
    // The callback stays stored: a second answer reaches it too.
    dispatcher_.Post({"SDKUtils", "OnUmpResult", std::string("yes")});
    engine_.Step(0.016);
    EXPECT_EQ(answers.size(), 2u);
  }
  EXPECT_EQ(side_.CallLines().front(),
            "GoogleMobileAdsConsentWrapper::gatherConsent(\"SDKUtils\", \"OnUmpResult\")");
}

TEST_F(AndroidBridgesTest, CountryCodeFetchesTheActivityOnce) {
  SDKUtils utils(side_, dispatcher_, engine_);
  side_.SetCountryCode("DE");
  EXPECT_EQ(utils.GetCountryCode(), "DE");
  EXPECT_EQ(utils.GetCountryCode(), "DE");
  int activity_fetches = 0;
  for (const auto& call : side_.Calls()) {
    // Counts before the second object is made, so its own attempt does not add to the sum. Two
    // lookups with one fetch show that the activity is kept.
    activity_fetches += call.method == "instance" ? 1 : 0;
  }
  EXPECT_EQ(activity_fetches, 1);

  // The first object already holds its activity and would go on answering; a new one has to fetch
  // it, finds none and returns an empty text.
  SDKUtils without_activity(side_, dispatcher_, engine_);
  side_.SetActivityPresent(false);
  EXPECT_EQ(without_activity.GetCountryCode(), "");
}

TEST_F(AndroidBridgesTest, ParameterMapsBecomeJsonObjectsOrNull) {
  platform::ScopedLogCapture log;
  TrackParams empty;
  // An empty map and a null pointer are told apart: the first is sent as {}, the second as null.
  firebase_.LogEvent("Empty", &empty);
  firebase_.LogEvent("Null", nullptr);
  // From here on the conversion to a JSON object fails. The event is still sent, with null in
  // place of its parameters, and the error goes to the log.
  side_.SetJsonConversionFails(true);
  TrackParams some;
  some.Set("Level_ID", 3);
  tracker_.TrackEvent("Refused", &some);

  EXPECT_EQ(Sent(), (Lines{"FirebaseSDK.logEvent(\"Empty\", {})", "FirebaseSDK.logEvent(\"Null\", null)",
                           "ThinkingAnalyticsSDK.track(\"Refused\", null)"}));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "ThinkingAnalytics: unexpected exception: "));
}

TEST_F(AndroidBridgesTest, CrashHookForwardsEngineErrorsOnlyWhenOn) {
  firebase_.Initialize(false);
  // Logged while forwarding is off, and not caught up on later: turning the hook on brings over
  // just the errors that follow.
  platform::Log::Error("boom before");
  firebase_.DoEngineLogTrack(true);
  platform::Log::Error("boom after");
  std::vector<std::string> crash_keys;
  for (const std::string& line : side_.CallLines()) {
    if (line.starts_with("FirebaseSDK.logCrash")) {
      crash_keys.push_back(line);
    }
  }
  EXPECT_EQ(crash_keys, (Lines{"FirebaseSDK.logCrash(\"boom after\", \"\")"}));
}

TEST_F(AndroidBridgesTest, FacebookPlainAndParameterForms) {
  TrackParams params;
  // 0.5 is exact in binary, so the number appears in the call line without extra digits.
  params.Set("value", 0.5f);
  facebook_.TrackEvent("fb_Level");
  facebook_.TrackEvent("purchase", &params);
  EXPECT_EQ(Sent(), (Lines{"FacebookSDK.logAppEvent(\"fb_Level\")",
                           "FacebookSDK.logAppEvent(\"purchase\", {\"value\":0.5})"}));
}

// The social answers reach their callbacks once; a second answer, or one that is no JSON object, reaches
// nobody.
TEST_F(AndroidBridgesTest, SocialAnswersAreOneShot) {
  facebook_.initialization();
  std::vector<std::string> heard;
  facebook_.getUserInfo(
      [&](const FacebookUserInfo& info) { heard.push_back(info.Name + "/" + info.Status); });
  facebook_.ShareLink("https://link.test", "quote", [&](const std::string& text) { heard.push_back(text); });
  // Unreadable text does not use up the waiting callback: the next message, with Ann, still
  // reaches it. Bob's comes after that and finds nobody waiting.
  dispatcher_.Post({"FacebookMetaSDK", "OnGetUserInfo", std::string("not json")});
  // The extra field x is ignored.
  dispatcher_.Post(
      {"FacebookMetaSDK", "OnGetUserInfo", std::string(R"({"Name":"Ann","Status":"ok","x":1})")});
  dispatcher_.Post({"FacebookMetaSDK", "OnGetUserInfo", std::string(R"({"Name":"Bob","Status":"ok"})")});
  dispatcher_.Post({"FacebookMetaSDK", "OnShare", std::string("shared")});
  dispatcher_.Post({"FacebookMetaSDK", "OnShare", std::string("again")});
  // One step delivers all five messages in the order they were posted, so Ann's answer stands
  // before the share.
  engine_.Step(0.016);
  EXPECT_EQ(heard, (Lines{"Ann/ok", "shared"}));
  EXPECT_EQ(side_.CallLines().back(), "FacebookSDK.shareLink(\"https://link.test\", \"quote\")");
}

// A whole start with every service and a few events: no captured log line and no event-log line holds a
// secret of the settings file.
TEST_F(AndroidBridgesTest, NoSecretReachesTheLogOrTheEventLog) {
  const auto settings = platform::AppSettings::Parse(
      R"({"tracker_app_key":"tk-secret-1","tracker_server_url":"https://tracker.test",
          "attribution_dev_key":"af-secret-2","service_token":"token-secret-3"})",
      "test", "/tmp/unused.db");
  // The settings are dereferenced from here on, so a failed parse has to end the test.
  ASSERT_TRUE(settings);
  platform::testing::ScopedTempFolder folder;
  const auto event_log = folder / "android_events.jsonl";
  // A side of its own, because the fixture's one writes no event file. The bridges below are built
  // on it so that their calls land in that file.
  platform::SimulatedAndroidSide side(dispatcher_, event_log);
  ThinkingDataSDK tracker(side);
  FirebaseSDK firebase(side);
  AppsflyerSDK appsflyer(side, dispatcher_, engine_);
  FacebookMetaSDK facebook(side, dispatcher_, engine_);
  TrackEvent events({tracker, firebase, appsflyer, facebook}, context_, tables_);
  platform::ScopedLogCapture log;
  // Puts two of the secrets through the log on purpose, so the check at the end covers how such a
  // value is written out.
  platform::Log::Info("settings: ", settings->AttributionDevKey(), " ", settings->ServiceToken());

  firebase.Initialize(true);
  tracker.initialization({settings->TrackerAppKey(), settings->TrackerServerUrl()}, "device-1");
  facebook.initialization();
  events.InitTrackEventData();
  events.Level_Start();
  events.LogEventAdRevenueOrIap(1.0f, true);
  engine_.Step(0.016);

  // Read while the simulated side is still alive, so the test relies on the lines having reached
  // the file by now.
  std::ifstream stream(event_log);
  std::string written;
  for (std::string line; std::getline(stream, line);) {
    written += line + "\n";
  }
  // Proves that events were written at all; in an empty file the searches for secrets below would
  // pass without showing anything.
  EXPECT_NE(written.find("Level_Start"), std::string::npos);
  for (const char* secret : {"tk-secret-1", "af-secret-2", "token-secret-3"}) {
    EXPECT_EQ(written.find(secret), std::string::npos) << secret;
    for (const auto& entry : log.Sink().Entries()) {
      EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    }
  }
}

}  // namespace
}  // namespace escape::test
