/*
 * Tests the triggers that fire when summed revenue reaches a threshold or a counter reaches a
 * listed value. Sums and the names already sent live in the player records, so the tests replace
 * the analytics service half-way to show that both survive a restart. Rows come from the tables,
 * calls go through Events(), and the results are read from the recorded lines and from the stored
 * records.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "AnalyticsTestBed.h"
#include "platform/core/Log.h"
#include "playerdata/FirebaseLogEvent.h"
#include "playerdata/LogCountTriggerPoint.h"

namespace escape::test {
namespace {

using Lines = std::vector<std::string>;

class TriggersTest : public AnalyticsTest {
 protected:
  Lines Take() {
    Lines lines = Sent();
    side_.ClearCalls();
    return lines;
  }
  // A new process over the same store: records read back, a new analytics service.
  void Restart() {
    Start();
    // Uses the same bridges, so calls of the new service land in the same recorder. Tests must go
    // through Events() from here on, since events_ is still the old service.
    restarted_ = std::make_unique<TrackEvent>(AnalyticsBridges{tracker_, firebase_, appsflyer_, facebook_},
                                              context_, tables_);
  }
  TrackEvent& Events() { return restarted_ ? *restarted_ : events_; }
  // The "value" parameter of the last call that carried parameters.
  float LastValue() const {
    // Needs at least one recorded call whose last argument is a JSON object. The double is
    // narrowed to float to compare with sums made in float.
    const auto& arguments = side_.Calls().back().arguments;
    return static_cast<float>(
        std::get<platform::NativeJsonObject>(arguments.back()).value["value"].get<double>());
  }

  std::unique_ptr<TrackEvent> restarted_;
};

TEST_F(TriggersTest, RevenueRowsSumAcrossARestartAndSendAtTheirThresholds) {
  // The final argument of the calls selects the rows that add up: false feeds fb_rev and nowhere,
  // true feeds af_iap.
  tables_.ad_revenue = {
      {1, "fb_rev", 0.1f, false, false, true},
      {3, "af_iap", 1.0f, true, true, false},
      {2, "nowhere", 0.05f, true, false, true},
  };
  Events().LogEventAdRevenueOrIap(0.04f, false);
  Events().LogEventAdRevenueOrIap(0.04f, false);
  EXPECT_EQ(Take(), Lines{});
  Restart();
  // The sum goes from 0.08 to 0.12 and passes 0.1, which is possible only if the first two amounts
  // survived the restart.
  Events().LogEventAdRevenueOrIap(0.04f, false);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(side_.Calls().back().method, "logAppEvent");
  EXPECT_FLOAT_EQ(LastValue(), 0.04f + 0.04f + 0.04f);
  side_.ClearCalls();
  // The key is the row's source and name. Crossing resets the sum to zero; the 0.02 above the
  // threshold is not carried over.
  EXPECT_EQ(DB::LogCountTriggerPoint().AdRevenue().at("1_fb_rev"), 0.0f);

  // Once-only: it keeps summing and restarting, but never sends again.
  Events().LogEventAdRevenueOrIap(0.2f, false);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_EQ(DB::LogCountTriggerPoint().AdRevenue().at("1_fb_rev"), 0.0f);

  Events().LogEventAdRevenueOrIap(0.5f, true);
  Events().LogEventAdRevenueOrIap(0.6f, true);
  // 1.1 is 0.5 + 0.6 alone, so the amounts passed with false did not enter this row's sum.
  EXPECT_EQ(Take(), Lines{"AppsflyerSDK.sendEvent(\"af_iap\", {\"value\":1.1})"});

  const std::map<std::string, float> sums = DB::LogCountTriggerPoint().AdRevenue();
  // Zero and negative amounts must leave the stored sums as they are.
  Events().LogEventAdRevenueOrIap(0.0f, false);
  Events().LogEventAdRevenueOrIap(-1.0f, true);
  EXPECT_EQ(DB::LogCountTriggerPoint().AdRevenue(), sums);
  // The source-2 row crossed first: recorded as sent although nothing went out.
  EXPECT_EQ(DB::LogCountTriggerPoint().AdRevenueLogNames().Get(),
            (Lines{"2_nowhere", "1_fb_rev", "3_af_iap"}));
}

TEST_F(TriggersTest, TheRevenueThresholdUsesFloatSums) {
  tables_.ad_revenue = {{3, "af_rev", 0.1f, true, false, true}};
  Events().LogEventAdRevenueOrIap(0.04f, false);
  Events().LogEventAdRevenueOrIap(0.04f, false);
  EXPECT_EQ(Take(), Lines{});
  Events().LogEventAdRevenueOrIap(0.04f, false);
  // The expected value repeats the three float additions, so it carries the same rounding as the
  // stored sum.
  EXPECT_FLOAT_EQ(LastValue(), 0.04f + 0.04f + 0.04f);
  EXPECT_EQ(DB::LogCountTriggerPoint().AdRevenue().at("3_af_rev"), 0.0f);
}

TEST_F(TriggersTest, FirebaseThresholdsShareASumPerThresholdAndSurviveARestart) {
  // Rows with equal thresholds add to one shared sum, so one impression of 0.3 counts twice at
  // 0.5. The row ad_rev_a brings it to 0.3, then ad_rev_b to 0.6, so ad_rev_b is the one that
  // sends and resets it.
  tables_.firebase_revenue = {{"ad_rev_a", 0.5f}, {"ad_rev_b", 0.5f}, {"ad_rev_1", 1.0f}};
  ImpressionData record;
  record.AdsType = "REWARDED";
  record.Mediation = "net";
  record.AdCreativeId = "creative";
  record.Precision = "exact";
  record.Value = 0.3f;
  Events().Ads_Impression_FireBase(nullptr);
  Events().Ads_Impression_FireBase(&record);
  EXPECT_EQ(
      Take(),
      (Lines{"FirebaseSDK.logEvent(\"ad_rev_b\", {\"ad_platform\":\"ApplovinMax\",\"ad_source\":\"net\","
             "\"ad_unit_name\":\"creative\",\"ad_format\":\"REWARDED\",\"value\":0.6,"
             "\"currency\":\"USD\",\"precision\":\"exact\"})"}));
  Restart();
  Events().Ads_Impression_FireBase(&record);
  Events().Ads_Impression_FireBase(&record);
  Lines sent = Take();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_TRUE(sent[0].starts_with("FirebaseSDK.logEvent(\"ad_rev_b\"")) << sent[0];
  EXPECT_TRUE(sent[1].starts_with("FirebaseSDK.logEvent(\"ad_rev_b\"")) << sent[1];
  // The 1.0 threshold kept its sum over the restart: three impressions so far.
  EXPECT_FLOAT_EQ(DB::FirebaseLogEvent().AdValue().at("1"), 0.3f + 0.3f + 0.3f);
  // The key is the threshold's text without its decimal point: 0.05 gives "005", 0.5 gives "05"
  // and 1.0 gives "1".
  EXPECT_EQ(TrackEvent::GetStringInfo(0.05f), "005");
  EXPECT_EQ(DB::FirebaseLogEvent().AdValue().count("05"), 1u);
}

TEST_F(TriggersTest, CountTriggersFireOnceOnlyRowsOnceAcrossARestart) {
  // A row can hold two names. The first, af_level_any, is sent at 10 and at 7 alike, while the
  // pattern name needs a count from the row's list. The flag before the list lets a pattern name
  // repeat; with false it is sent once. The third row has another type and stays silent.
  tables_.count_triggers = {
      {1, 4, "af_level_any", "lv", "fb_level_{0}", "", false, {5, 10}},
      {3, 4, "", "", "af_level_{0}", "level", true, {10}},
      {1, 2, "", "", "fb_ad_{0}", "", false, {1}},
  };
  Events().LogCountTrigger(LogCountTriggerPointType::Level, 10);
  EXPECT_EQ(Take(), (Lines{
                        "AppsflyerSDK.sendEvent(\"af_level_any\", {\"lv\":10})",
                        "FacebookSDK.logAppEvent(\"fb_level_10\", {})",
                        "AppsflyerSDK.sendEvent(\"af_level_10\", {\"level\":10})",
                    }));
  Restart();
  Events().LogCountTrigger(LogCountTriggerPointType::Level, 10);
  // The once-only row stays sent; the rows after it still run.
  EXPECT_EQ(Take(), (Lines{
                        "AppsflyerSDK.sendEvent(\"af_level_any\", {\"lv\":10})",
                        "AppsflyerSDK.sendEvent(\"af_level_10\", {\"level\":10})",
                    }));
  Events().LogCountTrigger(LogCountTriggerPointType::Level, 7);
  EXPECT_EQ(Take(), (Lines{"AppsflyerSDK.sendEvent(\"af_level_any\", {\"lv\":7})"}));
  // The stored name is the source plus the filled-in pattern. The repeating af_level_10 is not
  // recorded.
  EXPECT_EQ(DB::LogCountTriggerPoint().LogNames().Get(), (Lines{"1_fb_level_10"}));

  platform::ScopedLogCapture log;
  // A type without a row sends nothing and logs an error with its name.
  Events().LogCountTrigger(LogCountTriggerPointType::Revival, 1);
  EXPECT_EQ(Take(), Lines{});
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "LogCountTrigger no find this type config: Revival"));
}

}  // namespace
}  // namespace escape::test
