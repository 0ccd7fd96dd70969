/*
 * Checks when interstitial and rewarded ads may show, what each outcome reports, and how the daily
 * energy ad quota refills. The table tests run several cases in one fixture, so each case clears
 * the recorded calls and results and puts back the readiness answer it changed. Time advances
 * through explicit steps, and outcomes are read from the collected results, the sent events and
 * the play counter.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AdsTestBed.h"
#include "framework/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/ManualWallClock.h"
#include "playerdata/GameAdsData.h"
#include "playerdata/GameUser.h"

namespace escape::test {
namespace {

using Lines = std::vector<std::string>;

class AdGatingTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    StartAds();
    // Every test therefore begins 2.5 seconds after the ads were started.
    Run(2.5);
  }
  // Counts by the start of the recorded line, so the event's parameters do not matter.
  int StageEvents() const {
    int count = 0;
    for (const std::string& line : Sent()) {
      count += line.starts_with("ThinkingAnalyticsSDK.track(\"Ads_Interstitial_Stage\"") ? 1 : 0;
    }
    return count;
  }
};

TEST_F(AdGatingTest, InterstitialGates) {
  struct Case {
    const char* name;
    bool no_ad;
    int level;
    double seconds;
    bool ready;
    // Null means that no stage event may be sent at all.
    const char* stage;
    const char* result;
  };
  // Each row fails at one gate, except the one that succeeds. Level 7 is too low and 8 is enough;
  // 59.875 seconds is too short and 60 is enough. The value 59.875 is exact in binary, so rounding
  // cannot lift it to 60. The first two rows end without a stage event, the later ones with one.
  const std::vector<Case> cases = {
      {"no-ads", true, 20, 61, true, nullptr, "fail"},
      {"one level below unlock", false, 7, 61, true, nullptr, "fail"},
      {"interval just below", false, 8, 59.875, true, "\"CD_Status\":\"CD_Low\"", "fail"},
      {"interval exactly", false, 8, 60, true, "\"CD_Status\":\"CD_Enough\"", "succ"},
      {"interval passed, not ready", false, 8, 61, false, "\"ad_progress\":\"LoadFail\"", "fail"},
  };
  for (const Case& c : cases) {
    side_.ClearCalls();
    results_.clear();
    DB::GameUser().SetNoAd(c.no_ad);
    DB::GameUser().SetLevel(c.level);
    if (!c.ready) {
      side_.SetAnswer(AdvertisingInterfaceSDK::kClassName, "isReadyInterstitial", false);
    }
    // Reset and then stepped, so the interval under test is the row's own seconds and not time
    // left over from the previous row.
    global_.ResetInterstitialOutGameCd();
    engine_.Step(c.seconds);
    // The counter runs on across rows, so only its growth is compared.
    const int plays_before = plays_.plays;

    global_.InterstitialOutGameShow(Collect(), InterstitialPlace::AdNextInterstital);
    // Long enough for a shown ad to finish and report its result.
    Run(6.0);

    EXPECT_EQ(results_, Lines{c.result}) << c.name;
    EXPECT_EQ(StageEvents(), c.stage != nullptr ? 1 : 0) << c.name;
    if (c.stage != nullptr) {
      EXPECT_TRUE(SentEvent(c.stage)) << c.name;
    }
    EXPECT_EQ(plays_.plays - plays_before, std::string(c.result) == "succ" ? 1 : 0) << c.name;
    if (std::string(c.result) == "succ") {
      // The clock restarted when the ad closed.
      EXPECT_LE(global_.GetOutGameInterCurrentCdTime(), 1.0) << c.name;
      EXPECT_TRUE(SentEvent("Ads_Interstitial_Pre")) << c.name;
    }
    // Undoes the not-ready answer, which would otherwise carry into the next row.
    side_.SetAnswer(AdvertisingInterfaceSDK::kClassName, "isReadyInterstitial", true);
    Run(2.5);
  }
}

TEST_F(AdGatingTest, RewardedGates) {
  struct Case {
    const char* name;
    bool network;
    bool ready;
    bool watch_to_end;
    const char* result;
    int messages;
  };
  // Only the online but not ready row shows the not-ready message; the offline row fails without
  // one.
  const std::vector<Case> cases = {
      {"offline", false, true, true, "fail", 0},
      {"not ready", true, false, true, "fail", 1},
      {"watched", true, true, true, "succ", 0},
      {"closed early", true, true, false, "closed", 0},
  };
  // The flag that stops interstitials stays on throughout, and the watched row must still succeed.
  DB::GameUser().SetNoAd(true);
  for (const Case& c : cases) {
    side_.ClearCalls();
    results_.clear();
    screens_.not_ready_messages = 0;
    screens_.network = c.network;
    if (!c.ready) {
      side_.SetAnswer(AdvertisingInterfaceSDK::kClassName, "isReadyRewardAd", false);
    }
    // Lifts the interstitial clock to at least 30 before the ad. The runs below add up to 7
    // seconds at most, so a restarted clock reads clearly less than before, and one left alone
    // reads more.
    engine_.Step(30.0);
    const double before = global_.GetOutGameInterCurrentCdTime();

    global_.RewardVideoShow(Collect(), RewardTriggerPlace::AdEnergy);
    if (!c.watch_to_end) {
      // One second in, the ad is still playing and can be closed before its end.
      Run(1.0);
      side_.Ads().CloseEarly();
    }
    Run(6.0);

    EXPECT_EQ(results_, Lines{c.result}) << c.name;
    EXPECT_EQ(screens_.not_ready_messages, c.messages) << c.name;
    EXPECT_TRUE(SentEvent("Ads_Click")) << c.name;
    EXPECT_EQ(SentEvent("Ads_Return"), std::string(c.result) == "succ") << c.name;
    EXPECT_TRUE(screens_.open_waiting.empty()) << c.name;
    // A shown rewarded ad restarts the interstitial clock, whatever its result.
    const bool shown = c.network && c.ready;
    EXPECT_EQ(global_.GetOutGameInterCurrentCdTime() < before, shown) << c.name;
    side_.SetAnswer(AdvertisingInterfaceSDK::kClassName, "isReadyRewardAd", true);
    Run(2.5);
  }
}

TEST_F(AdGatingTest, InterstitialPlaysCountEveryResultButFail) {
  // The show call gets a fixed empty answer, so the test can post the closing message itself with
  // whichever status it wants.
  side_.SetAnswer(AdvertisingInterfaceSDK::kClassName, "showInterstitialAds", {});
  for (const auto& [status, plays] :
       std::vector<std::pair<std::string, int>>{{"succ", 1}, {"error", 1}, {"fail", 0}}) {
    plays_.plays = 0;
    results_.clear();
    global_.ShowInterstitial(Collect(), InterstitialPlace::AdNextInterstital);
    dispatcher_.Post({AdvertisingInterfaceSDK::kObjectName, "OnInterstitialAdClose",
                      R"({"Placement":"AdNextInterstital","Status":")" + status + R"(","Mediation":"x"})"});
    dispatcher_.DeliverPending();
    EXPECT_EQ(results_, Lines{status});
    // An ad that closes with an error still counts as a play; only a fail leaves the counter at 0.
    EXPECT_EQ(plays_.plays, plays) << status;
  }
}

TEST_F(AdGatingTest, AdBreakNoticeComesBeforeTheInterstitial) {
  common_const::AdBreakCD = 2;
  global_.ShowInterstitial(Collect(), InterstitialPlace::AdNextInterstital);
  EXPECT_EQ(screens_.ad_break_seconds, std::vector<int>{2});
  // The notice holds the ad back until its action runs.
  EXPECT_FALSE(side_.Ads().Showing());
  // Asserted, not expected, because the next line calls it.
  ASSERT_TRUE(screens_.ad_break_action);
  screens_.ad_break_action();
  ASSERT_TRUE(side_.Ads().Showing());
  EXPECT_TRUE(SentEvent("Ads_Interstitial_Pre"));
  Run(6.0);
  EXPECT_EQ(results_, Lines{"succ"});

  // Without a notice the ad shows at once.
  common_const::AdBreakCD = 0;
  Run(2.5);
  global_.ShowInterstitial(Collect(), InterstitialPlace::AdNextInterstital);
  EXPECT_TRUE(side_.Ads().Showing());
  // Still the single notice from the first half, so the second ad came without one.
  EXPECT_EQ(screens_.ad_break_seconds.size(), 1u);
}

// Noon lies twelve hours from either midnight, so a smaller zone offset does not move the date.
std::int64_t LocalMilliseconds(int year, int month, int day) {
  return DateTime::FromCalendar(year, month, day, 12, 0, 0, 0, DateTimeKind::Local)->MillisecondsSince1970();
}

TEST_F(AdGatingTest, EnergyAdQuota) {
  struct Case {
    const char* name;
    int quota;
    std::optional<int> stored;
    const char* stamp;
    int expected;
  };
  // Stamps hold year, month, day and time, so 20260310080000 is 8:00 on 10 March 2026, the clock's
  // day. On the same day the count is the lower of stored and quota: 7 with quota 5 gives 5, and 2
  // stays 2. The February stamp has the same day number but must still refill, which a comparison
  // of the day alone would miss.
  const std::vector<Case> cases = {
      {"unlimited refills to 99999", -1, 2, "", 99999},
      {"zero refills nothing and clamps", 0, 7, "", 0},
      {"lowered quota clamps the same day", 5, 7, "20260310080000", 5},
      {"same day keeps the count", 5, 2, "20260310080000", 2},
      {"same day of a later month refills", 5, 2, "20260210080000", 5},
      {"a new day refills", 5, 0, "20260309080000", 5},
  };
  platform::ManualWallClock clock(LocalMilliseconds(2026, 3, 10));
  clock.SetZoneOffsetSeconds(0);
  AdCountManager counts(clock);
  for (const Case& c : cases) {
    stamina_const::AdGetStaminaEachDay = c.quota;
    GameAdsData& data = DB::GameAdsData();
    // Emptied so that no count from the previous row remains.
    data.SetRemainAdBuyPropCount(std::map<PropType, int>{});
    if (c.stored) {
      data.SetRemainAdBuyPropCount(PropType::Energy, *c.stored);
    }
    data.SetAdCountLastUpdateTime(c.stamp);
    counts.UpdateData();
    EXPECT_EQ(AdCountManager::GetSurplusPropAdCount(PropType::Energy), c.expected) << c.name;
    // Whatever the row, the update leaves today's date in the stamp; the time part is not
    // compared.
    EXPECT_EQ(data.AdCountLastUpdateTime().substr(0, 8), "20260310") << c.name;
  }
}

TEST_F(AdGatingTest, UsingEnergyAdsNeverGoesBelowZeroAndIgnoresOtherTypes) {
  stamina_const::AdGetStaminaEachDay = 5;
  DB::GameAdsData().SetRemainAdBuyPropCount(PropType::Energy, 1);
  AdCountManager::UsePropAdCount(PropType::Energy, 1);
  // The first use takes the count from 1 to 0; this second one must leave it there, not at -1.
  AdCountManager::UsePropAdCount(PropType::Energy, 1);
  EXPECT_EQ(AdCountManager::GetSurplusPropAdCount(PropType::Energy), 0);
  // Only energy is counted down: the 3 stored for this type survives a use.
  DB::GameAdsData().SetRemainAdBuyPropCount(PropType::Money, 3);
  AdCountManager::UsePropAdCount(PropType::Money, 1);
  EXPECT_EQ(AdCountManager::GetSurplusPropAdCount(PropType::Money), 3);
}

}  // namespace
}  // namespace escape::test
