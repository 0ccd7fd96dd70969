#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "framework/DateTime.h"
#include "playerdata/DBField.h"
#include "playerdata/DBList.h"
#include "playerdata/DBRecord.h"

namespace escape {

// Counters and marks of the daily combination and loop gifts. Every assignment is stored at once.
class IGiftCombination : public DBRecord {
 public:
  int DailyUsedHintPropTimes() const { return dailyUsedHintPropTimes_.Get(); }
  void SetDailyUsedHintPropTimes(int value) { dailyUsedHintPropTimes_.Set(value); }
  int DailyUsedFreezePropTimes() const { return dailyUsedFreezePropTimes_.Get(); }
  void SetDailyUsedFreezePropTimes(int value) { dailyUsedFreezePropTimes_.Set(value); }
  int DailyUsedRefreshPropTimes() const { return dailyUsedRefreshPropTimes_.Get(); }
  void SetDailyUsedRefreshPropTimes(int value) { dailyUsedRefreshPropTimes_.Set(value); }
  int DailyUseGoldCoinTimes() const { return dailyUseGoldCoinTimes_.Get(); }
  void SetDailyUseGoldCoinTimes(int value) { dailyUseGoldCoinTimes_.Set(value); }
  int LastDailyUsedHintPropTimes() const { return lastDailyUsedHintPropTimes_.Get(); }
  void SetLastDailyUsedHintPropTimes(int value) { lastDailyUsedHintPropTimes_.Set(value); }
  int LastDailyUsedRefreshPropTimes() const { return lastDailyUsedRefreshPropTimes_.Get(); }
  void SetLastDailyUsedRefreshPropTimes(int value) { lastDailyUsedRefreshPropTimes_.Set(value); }
  int LastDailyUsedFreezePropTimes() const { return lastDailyUsedFreezePropTimes_.Get(); }
  void SetLastDailyUsedFreezePropTimes(int value) { lastDailyUsedFreezePropTimes_.Set(value); }
  int LastDailyUseGoldCoinTimes() const { return lastDailyUseGoldCoinTimes_.Get(); }
  void SetLastDailyUseGoldCoinTimes(int value) { lastDailyUseGoldCoinTimes_.Set(value); }
  const std::string& LastRefreshTime() const { return lastRefreshTime_.Get(); }
  void SetLastRefreshTime(std::string value) { lastRefreshTime_.Set(std::move(value)); }
  DBList<int>& DailyCombinationLoopGiftOrder() { return dailyCombinationLoopGiftOrder_; }
  const DBList<int>& DailyCombinationLoopGiftOrder() const { return dailyCombinationLoopGiftOrder_; }
  int ShowDailyCombinationLoopGiftOrderIndex() const { return showDailyCombinationLoopGiftOrderIndex_.Get(); }
  void SetShowDailyCombinationLoopGiftOrderIndex(int value) {
    showDailyCombinationLoopGiftOrderIndex_.Set(value);
  }
  int ShowDailyCombinationLoopGiftIndex() const { return showDailyCombinationLoopGiftIndex_.Get(); }
  void SetShowDailyCombinationLoopGiftIndex(int value) { showDailyCombinationLoopGiftIndex_.Set(value); }
  int ShowCombinationGiftIndex() const { return showCombinationGiftIndex_.Get(); }
  void SetShowCombinationGiftIndex(int value) { showCombinationGiftIndex_.Set(value); }
  const std::string& CombinationGiftStartShowTime() const { return combinationGiftStartShowTime_.Get(); }
  void SetCombinationGiftStartShowTime(std::string value) {
    combinationGiftStartShowTime_.Set(std::move(value));
  }
  const std::string& DailyCombinationLoopGiftStartShowTime() const {
    return dailyCombinationLoopGiftStartShowTime_.Get();
  }
  void SetDailyCombinationLoopGiftStartShowTime(std::string value) {
    dailyCombinationLoopGiftStartShowTime_.Set(std::move(value));
  }
  int IsCombinationNoviceGift() const { return isCombinationNoviceGift_.Get(); }
  void SetIsCombinationNoviceGift(int value) { isCombinationNoviceGift_.Set(value); }
  int IsPurchasedCombinationGift() const { return isPurchasedCombinationGift_.Get(); }
  void SetIsPurchasedCombinationGift(int value) { isPurchasedCombinationGift_.Set(value); }
  int UseGiftStall() const { return useGiftStall_.Get(); }
  void SetUseGiftStall(int value) { useGiftStall_.Set(value); }

 protected:
  explicit IGiftCombination(std::string_view db_name) : DBRecord(db_name) {}

  // Spendings of `StationPlus` today (one per spending change of the bag).
  DBField<int> dailyUsedHintPropTimes_{ass_, "dailyUsedHintPropTimes", 0};
  // Spendings of `UFO` today.
  DBField<int> dailyUsedFreezePropTimes_{ass_, "dailyUsedFreezePropTimes", 0};
  // Reset daily; nothing raises it.
  DBField<int> dailyUsedRefreshPropTimes_{ass_, "dailyUsedRefreshPropTimes", 0};
  // Coin spendings today.
  DBField<int> dailyUseGoldCoinTimes_{ass_, "dailyUseGoldCoinTimes", 0};
  // Yesterday's `dailyUsedHintPropTimes`, copied at the daily reset.
  DBField<int> lastDailyUsedHintPropTimes_{ass_, "lastDailyUsedHintPropTimes", 0};
  // Yesterday's `dailyUsedRefreshPropTimes`.
  DBField<int> lastDailyUsedRefreshPropTimes_{ass_, "lastDailyUsedRefreshPropTimes", 0};
  // Yesterday's `dailyUsedFreezePropTimes`.
  DBField<int> lastDailyUsedFreezePropTimes_{ass_, "lastDailyUsedFreezePropTimes", 0};
  // Yesterday's `dailyUseGoldCoinTimes`.
  DBField<int> lastDailyUseGoldCoinTimes_{ass_, "lastDailyUseGoldCoinTimes", 0};
  // Local time of the last daily reset.
  DBField<std::string> lastRefreshTime_{ass_, "lastRefreshTime", {}};
  // Today's order of the loop gifts; emptied at the daily reset.
  DBList<int> dailyCombinationLoopGiftOrder_{ass_, "dailyCombinationLoopGiftOrder"};
  // Position in that order of the loop gift on show.
  DBField<int> showDailyCombinationLoopGiftOrderIndex_{ass_, "showDailyCombinationLoopGiftOrderIndex", -1};
  // The loop gift on show.
  DBField<int> showDailyCombinationLoopGiftIndex_{ass_, "showDailyCombinationLoopGiftIndex", -1};
  // The combination gift on show.
  DBField<int> showCombinationGiftIndex_{ass_, "showCombinationGiftIndex", -1};
  // When the combination gift's showing began.
  DBField<std::string> combinationGiftStartShowTime_{ass_, "combinationGiftStartShowTime", {}};
  // When the loop gift's showing began.
  DBField<std::string> dailyCombinationLoopGiftStartShowTime_{
      ass_, "dailyCombinationLoopGiftStartShowTime", {}};
  // 1 when the combination gift on show comes from the new-player list.
  DBField<int> isCombinationNoviceGift_{ass_, "isCombinationNoviceGift", 0};
  // 1 when today's combination gift has been bought.
  DBField<int> isPurchasedCombinationGift_{ass_, "isPurchasedCombinationGift", 0};
  // The price stall that today's gifts use, fixed at the daily reset.
  DBField<int> useGiftStall_{ass_, "useGiftStall", 0};
};

class GiftCombination final : public IGiftCombination {
 public:
  static constexpr std::string_view kClassName = "GiftCombination";
  explicit GiftCombination(std::string_view db_name) : IGiftCombination(db_name) {}

  // At the first refresh of a new local day (now is local time): keeps yesterday's daily counters in their
  // "last" fields, starts today's at 0, forgets the gifts on show and today's loop order, fixes today's stall
  // from GiftStalls.CurrentStall, and notes now as the refresh time, all in one commit. False when now falls
  // on the day already refreshed.
  bool RefreshDaily(const DateTime& now);
};

}  // namespace escape
