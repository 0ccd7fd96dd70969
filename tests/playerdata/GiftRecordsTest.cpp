/*
 * Checks the stored offer records: their defaults, the list of recorded store indexes and the
 * reset at the first refresh of a new day. The daily tests share one table of stored and current
 * times. For every row they fill the records with recognisable values, call RefreshDaily with the
 * row's time and restart before reading, so the results come from the store and not from memory.
 * The current time is passed in, which keeps the outcome independent of the real clock.
 */
#include <optional>
#include <string>
#include <vector>

#include "PlayerDataTestSupport.h"
#include "framework/DateTime.h"
#include "framework/TimeTool.h"
#include "platform/core/Log.h"
#include "playerdata/GiftCombination.h"
#include "playerdata/GiftNoAds.h"
#include "playerdata/GiftStalls.h"

namespace escape {
namespace {

// The result is dereferenced without a check, so the arguments must form an existing calendar
// date.
DateTime LocalTime(int year, int month, int day, int hour, int minute, int second) {
  return *DateTime::FromCalendar(year, month, day, hour, minute, second, 0, DateTimeKind::Local);
}

class GiftRecordsTest : public PlayerDataTest {
 protected:
  // Drops the records held in memory and loads them again; the store itself is kept.
  static void Restart() {
    GameDataManager::ResetInstance();
    Start();
  }
};

TEST_F(GiftRecordsTest, FreshOfferRecordsStartAtTheirDefaults) {
  const GiftStalls& stalls = DB::GiftStalls();
  // Points and indexes for which 0 could be a real value start at -1, while counters start at 0.
  EXPECT_EQ(stalls.PurchasePoint(), -1);
  EXPECT_EQ(stalls.LastBoughtLevel(), -1);
  EXPECT_EQ(stalls.TotalPurchasePoint(), 0);
  EXPECT_EQ(stalls.DailyConsumeMoney(), 0);
  EXPECT_EQ(stalls.LastPurchasePointUpTime(), "");
  EXPECT_TRUE(stalls.GiftsShowInMainScene().empty());
  EXPECT_EQ(stalls.RecordStoreIndexData().Count(), 0u);
  const GiftCombination& combination = DB::GiftCombination();
  EXPECT_EQ(combination.ShowCombinationGiftIndex(), -1);
  EXPECT_EQ(combination.UseGiftStall(), 0);
  EXPECT_EQ(combination.LastRefreshTime(), "");
  EXPECT_EQ(DB::GiftNoAds().IsCloseAutoPop(), 0);
  // Reading defaults must not write them.
  EXPECT_TRUE(store_.Keys().empty());
}

TEST_F(GiftRecordsTest, RecordedStoreIndexesAreKeptOnceEach) {
  EXPECT_FALSE(DB::GiftStalls().IsRecordStoreIndex(4));
  DB::GiftStalls().AddRecordStoreIndex(4);
  DB::GiftStalls().AddRecordStoreIndex(9);
  // The repeated 4 is ignored, and the stored list keeps the order of first addition.
  DB::GiftStalls().AddRecordStoreIndex(4);
  EXPECT_TRUE(DB::GiftStalls().IsRecordStoreIndex(4));
  EXPECT_FALSE(DB::GiftStalls().IsRecordStoreIndex(5));
  EXPECT_EQ(store_.GetString("GiftStalls.recordStoreIndexData"), "[4,9]");
}

// A stored refresh time, the time of the next refresh and whether that refresh has to begin a new
// day.
struct DayCase {
  const char* name;
  const char* stored;
  DateTime now;
  bool expect_reset;
};

std::vector<DayCase> DayCases() {
  // The calendar date decides, not the time elapsed: one second across midnight resets, almost 24
  // hours within one date does not. The year counts as well. An empty or unreadable time is
  // treated as a new day, but a clock set back to an earlier date is not, so turning it back gains
  // no second reset.
  return {
      {"first refresh ever", "", LocalTime(2024, 1, 31, 9, 0, 0), true},
      {"later on the same day", "20240131000001", LocalTime(2024, 1, 31, 23, 59, 59), false},
      {"just after midnight", "20240131235959", LocalTime(2024, 2, 1, 0, 0, 0), true},
      {"same date a year later", "20230131120000", LocalTime(2024, 1, 31, 12, 0, 0), true},
      {"unreadable refresh time", "31/01/2024", LocalTime(2024, 1, 31, 12, 0, 0), true},
      {"clock set back a day", "20240131120000", LocalTime(2024, 1, 30, 12, 0, 0), false},
  };
}

TEST_F(GiftRecordsTest, CombinationGiftsStartANewDayOnceAtItsFirstRefresh) {
  for (const DayCase& day : DayCases()) {
    SCOPED_TRACE(day.name);
    store_.DeleteAll();
    Restart();
    GiftCombination& gifts = DB::GiftCombination();
    // Every value set here differs from its default, so both a missed reset and an unwanted one
    // show up below.
    gifts.SetLastRefreshTime(day.stored);
    gifts.SetDailyUsedHintPropTimes(3);
    gifts.SetDailyUsedFreezePropTimes(2);
    gifts.SetDailyUsedRefreshPropTimes(1);
    gifts.SetDailyUseGoldCoinTimes(4);
    gifts.DailyCombinationLoopGiftOrder().Set({5, 6}, true);
    gifts.SetShowCombinationGiftIndex(2);
    gifts.SetShowDailyCombinationLoopGiftIndex(1);
    gifts.SetShowDailyCombinationLoopGiftOrderIndex(0);
    gifts.SetIsPurchasedCombinationGift(1);
    gifts.SetCombinationGiftStartShowTime("20240131080000");
    gifts.SetDailyCombinationLoopGiftStartShowTime("20240131080000");
    // The stall belongs to another record; a reset is expected to copy this 3 into UseGiftStall,
    // which otherwise stays at 0.
    DB::GiftStalls().SetCurrentStall(3);

    EXPECT_EQ(gifts.RefreshDaily(day.now), day.expect_reset);
    // Without the restart the checks would pass even if the reset had changed only the memory.
    Restart();
    const GiftCombination& read = DB::GiftCombination();
    if (day.expect_reset) {
      // The day's counts move into the Last fields before they are cleared. In the opposite order
      // the 3 hints would be lost and both fields would read 0.
      EXPECT_EQ(read.LastDailyUsedHintPropTimes(), 3);
      EXPECT_EQ(read.LastDailyUsedFreezePropTimes(), 2);
      EXPECT_EQ(read.LastDailyUsedRefreshPropTimes(), 1);
      EXPECT_EQ(read.LastDailyUseGoldCoinTimes(), 4);
      EXPECT_EQ(read.DailyUsedHintPropTimes(), 0);
      EXPECT_EQ(read.DailyUsedFreezePropTimes(), 0);
      EXPECT_EQ(read.DailyUsedRefreshPropTimes(), 0);
      EXPECT_EQ(read.DailyUseGoldCoinTimes(), 0);
      EXPECT_EQ(read.DailyCombinationLoopGiftOrder().Count(), 0u);
      EXPECT_EQ(read.ShowCombinationGiftIndex(), -1);
      EXPECT_EQ(read.ShowDailyCombinationLoopGiftIndex(), -1);
      EXPECT_EQ(read.ShowDailyCombinationLoopGiftOrderIndex(), -1);
      EXPECT_EQ(read.IsPurchasedCombinationGift(), 0);
      EXPECT_EQ(read.CombinationGiftStartShowTime(), "");
      EXPECT_EQ(read.DailyCombinationLoopGiftStartShowTime(), "");
      EXPECT_EQ(read.UseGiftStall(), 3);
      // Storing the time of the refresh is what makes the reset happen once: another call on the
      // same date finds that date and does nothing.
      EXPECT_EQ(read.LastRefreshTime(), TimeTool::ToStringFull(day.now));
    } else {
      EXPECT_EQ(read.DailyUsedHintPropTimes(), 3);
      EXPECT_EQ(read.DailyCombinationLoopGiftOrder().Count(), 2u);
      EXPECT_EQ(read.UseGiftStall(), 0);
      // A refresh that resets nothing leaves the stored time alone, even when the clock now shows
      // an earlier day.
      EXPECT_EQ(read.LastRefreshTime(), day.stored);
    }
  }
}

TEST_F(GiftRecordsTest, NoAdsGiftAndPopConditionsStartANewDayOnceAtItsFirstRefresh) {
  for (const DayCase& day : DayCases()) {
    SCOPED_TRACE(day.name);
    store_.DeleteAll();
    Restart();
    DB::GiftNoAds().SetLastRefreshTime(day.stored);
    DB::GiftNoAds().SetAutoPopCount(2);
    DB::GiftNoAds().SetPlayInterstitialSuccessCount(5);
    DB::GiftNoAds().SetIsCloseAutoPop(1);
    GiftStalls& stalls = DB::GiftStalls();
    stalls.SetLastRefreshPopConditionDataTime(day.stored);
    stalls.SetDailyPassLevel(6);
    stalls.SetDailyConsumeMoney(300);
    stalls.SetDailyConsumeEnergy(4);
    stalls.SetDailyAdBuyRefreshPropCount(1);
    stalls.SetDailyInterstitialPlayCount(7);
    // This one is not a daily count, so it must read 9 in every row.
    stalls.SetReviveCount(9);

    // The two records keep separate refresh times, so refreshing the first does not use up the new
    // day for the second.
    EXPECT_EQ(DB::GiftNoAds().RefreshDaily(day.now), day.expect_reset);
    EXPECT_EQ(stalls.RefreshDaily(day.now), day.expect_reset);
    Restart();
    // Works as a factor: 300 * 1 expects the consumed money to be kept, 300 * 0 expects it to be
    // cleared.
    const int kept = day.expect_reset ? 0 : 1;
    EXPECT_EQ(DB::GiftNoAds().AutoPopCount(), 2 * kept);
    EXPECT_EQ(DB::GiftNoAds().PlayInterstitialSuccessCount(), 5 * kept);
    EXPECT_EQ(DB::GiftNoAds().IsCloseAutoPop(), kept);
    EXPECT_EQ(DB::GiftStalls().DailyPassLevel(), 6 * kept);
    EXPECT_EQ(DB::GiftStalls().DailyConsumeMoney(), 300 * kept);
    EXPECT_EQ(DB::GiftStalls().DailyConsumeEnergy(), 4 * kept);
    EXPECT_EQ(DB::GiftStalls().DailyAdBuyRefreshPropCount(), kept);
    EXPECT_EQ(DB::GiftStalls().DailyInterstitialPlayCount(), 7 * kept);
    EXPECT_EQ(DB::GiftStalls().ReviveCount(), 9);
    const std::string refreshed = day.expect_reset ? TimeTool::ToStringFull(day.now) : day.stored;
    EXPECT_EQ(DB::GiftNoAds().LastRefreshTime(), refreshed);
    EXPECT_EQ(DB::GiftStalls().LastRefreshPopConditionDataTime(), refreshed);
  }
}

TEST_F(GiftRecordsTest, AnUnreadableRefreshTimeIsLogged) {
  DB::GiftNoAds().SetLastRefreshTime("yesterday");
  platform::ScopedLogCapture capture;
  // The refresh still resets, and the warning quotes the text that could not be read.
  EXPECT_TRUE(DB::GiftNoAds().RefreshDaily(LocalTime(2024, 3, 1, 10, 0, 0)));
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "\"yesterday\""));
}

}  // namespace
}  // namespace escape
