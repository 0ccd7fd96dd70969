/*
 * Calls the simulated Android side the way the game calls Java classes: get the instance by class
 * name, then call a method on it. Calls that report events are turned into lines of a log file
 * with service, event and parameters, whichever SDK they came through. Other calls return default
 * answers, which a test can replace per class and method.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ScopedTempFolder.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/SimulatedAndroidSide.h"

namespace platform {
namespace {

// Uses ordered_json so that comparing also checks the order of keys. A line that is not valid JSON
// makes parse throw and fails the test.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(nlohmann::ordered_json::parse(line));
  }
  return lines;
}

// Every event a service is sent lands in the event log, one JSON object a line; calls that are not events
// (starts, keys) do not.
TEST(SimulatedAndroidSideTest, EventsGoToTheEventLog) {
  testing::ScopedTempFolder folder;
  // The "logs" folder does not exist yet, so the side has to create it before it can write.
  const auto file = folder / "logs" / "android_events.jsonl";
  AndroidMessageDispatcher dispatcher;
  SimulatedAndroidSide side(dispatcher, file);
  // Wraps JSON text as the native object that the calls take; std::get throws if MakeJsonObject
  // returns another kind.
  const auto json = [&](const char* text) { return std::get<NativeJsonObject>(side.MakeJsonObject(text)); };

  AndroidJavaClass firebase(side, "com.tessan.sdk.firebase.FirebaseSDK");
  firebase.CallStaticObject("getInstance")->Call("initialize");
  firebase.CallStaticObject("getInstance")->Call("logEvent", std::string("Level_7"), json(R"({"Level":7})"));
  AndroidJavaClass tracker(side, "com.game.thinkingAnalytics.ThinkingAnalyticsSDK");
  tracker.CallStaticObject("getInstance")
      ->Call("initialize", std::string("secret-key"), std::string("https://t"));
  tracker.CallStaticObject("getInstance")
      ->Call("track", std::string("Level_Start"), json(R"({"b":1,"a":2})"));
  // This call carries no event name, so the log uses the method name "userAdd" as the event.
  tracker.CallStaticObject("getInstance")->Call("userAdd", json(R"({"AdsNum":1})"));
  AndroidJavaClass facebook(side, "com.game.facebook.FacebookSDK");
  facebook.CallStaticObject("getInstance")->Call("logAppEvent", std::string("fb_First"));
  AndroidJavaClass appsflyer(side, "com.tessan.appsflyer.AppsflyerSDK");
  // An empty value is logged as null parameters, just like the Facebook call above that passes
  // none.
  appsflyer.CallStaticObject("getInstance")->Call("sendEvent", std::string("af_level"), NativeValue());

  const std::vector<nlohmann::ordered_json> expected = {
      nlohmann::ordered_json::parse(R"({"service":"Firebase","event":"Level_7","parameters":{"Level":7}})"),
      nlohmann::ordered_json::parse(
          R"({"service":"ThinkingData","event":"Level_Start","parameters":{"b":1,"a":2}})"),
      nlohmann::ordered_json::parse(
          R"({"service":"ThinkingData","event":"userAdd","parameters":{"AdsNum":1}})"),
      nlohmann::ordered_json::parse(R"({"service":"Facebook","event":"fb_First","parameters":null})"),
      nlohmann::ordered_json::parse(R"({"service":"AppsFlyer","event":"af_level","parameters":null})"),
  };
  // The whole list is compared, so a line written for either "initialize" call, with its key,
  // would fail here.
  EXPECT_EQ(ReadLines(file), expected);
}

TEST(SimulatedAndroidSideTest, UnknownClassesAnswerNullAndScriptedAnswersWin) {
  AndroidMessageDispatcher dispatcher;
  // Made without a log file, which this test does not need.
  SimulatedAndroidSide side(dispatcher);
  AndroidJavaClass missing(side, "com.example.Missing");
  // An unknown class gives an empty object, which must be tested before a call is made on it.
  EXPECT_FALSE(missing.CallStaticObject("getInstance"));
  AndroidJavaClass ads(side, "com.game.ads.common.AdvertisingProxy");
  // Here false is a real answer and not a missing one: a known class has a default for this
  // method.
  EXPECT_EQ(ads.CallStaticObject("getInstance")->Call<bool>("isReadyRewardAd"), false);
  // Set for the class and method name, the answer also applies to instances fetched afterwards.
  side.SetAnswer("com.game.ads.common.AdvertisingProxy", "isReadyRewardAd", true);
  EXPECT_EQ(ads.CallStaticObject("getInstance")->Call<bool>("isReadyRewardAd"), true);
  // A typed call that gets another kind answers nothing.
  EXPECT_FALSE(ads.CallStaticObject("getInstance")->Call<std::string>("isReadyRewardAd"));
}

}  // namespace
}  // namespace platform
