/*
 * Maps getter names to small functions that read one number each from the player's saved data. A
 * caller turns a label key into a name with GetterName, looks the row up with GetMethodInfo, calls
 * its Get and stores the result under its Field. No result is kept here, so every call reflects
 * the data at that moment. Most rows pass a stored counter through; the two that measure the
 * distance from the last purchase are worked out by helpers.
 */
#include "meta/gift/GiftPopConditionLabelGetters.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

#include "framework/TimeTool.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameUser.h"
#include "playerdata/GiftStalls.h"

namespace escape {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

const GiftStalls& Stalls() {
  return DB::GiftStalls();
}

// A negative stored level stands for no purchase and gives 0, the same answer as a purchase made
// at the present level, so a rule on this label alone cannot tell the two apart. At level 12 with
// a last purchase at 9 the result is 3; a stored level above the present one is held at 0 instead
// of going negative.
int LevelsSinceLastBuy() {
  const int last = Stalls().LastBoughtLevel();
  return last < 0 ? 0 : std::max(DB::GameUser().Level() - last, 0);
}

// Elapsed 24-hour periods, not calendar days.
int DaysSinceLastBuy() {
  // With no purchase time stored the answer is 0, just as for a purchase made within the last 24
  // hours.
  const std::string& last = Stalls().LastBoughtTime();
  if (last.empty()) {
    return 0;
  }
  // The division drops the unfinished period: 47 hours are 169200 seconds and give 1, 48 hours
  // give 2. A clock set back to before the purchase makes the difference negative, which the lower
  // bound turns into 0.
  const std::int64_t elapsed =
      TimeTool::TotalSeconds(TimeTool::Now()) - TimeTool::TotalSeconds(TimeTool::ParseFull(last, true));
  return static_cast<int>(std::max<std::int64_t>(elapsed / kSecondsPerDay, 0));
}

// The lambda captures nothing, which is what lets it convert to the plain function pointer in
// MethodInfo. The expression runs when Get is called, not when the table is built, so building the
// table reads no player data. The cast brings every source to int, the one type the getters
// return.
#define ESCAPE_GIFT_LABEL(name, key, expression)           \
  GiftPopConditionLabelGetters::MethodInfo {               \
    name, key, [] { return static_cast<int>(expression); } \
  }

// In each row the name must equal GetterName of the key; a row that breaks this is never found
// from its label, and nothing checks it at compile time. The array's size is deduced, so a new
// label needs only a new row. Order matters only if a name were repeated, when the first row would
// win.
const std::array kGetters{
    ESCAPE_GIFT_LABEL("GetPassLevel", "Pass_Level", DB::GameUser().Level()),
    ESCAPE_GIFT_LABEL("GetDailyPassLevel", "Daily_Pass_Level", Stalls().DailyPassLevel()),
    ESCAPE_GIFT_LABEL("GetLevelsSinceLastBuy", "Levels_Since_Last_Buy", LevelsSinceLastBuy()),
    ESCAPE_GIFT_LABEL("GetInternalPurchaseCount", "Internal_Purchase_Count",
                      Stalls().InternalPurchaseTotalCount()),
    ESCAPE_GIFT_LABEL("GetDaysSinceLastBuy", "Days_Since_Last_Buy", DaysSinceLastBuy()),
    ESCAPE_GIFT_LABEL("GetUseGoldCoinBuyHintPropCount", "Use_Gold_Coin_Buy_Hint_Prop_Count",
                      Stalls().UseGoldCoinBuyHintPropCount()),
    ESCAPE_GIFT_LABEL("GetAdBuyHintPropCount", "Ad_Buy_Hint_Prop_Count", Stalls().AdBuyHintPropCount()),
    ESCAPE_GIFT_LABEL("GetBuyHintPropDirectPurchaseCount", "Buy_Hint_Prop_Direct_Purchase_Count",
                      Stalls().BuyHintPropDirectPurchaseCount()),
    ESCAPE_GIFT_LABEL("GetDailyUsedHintPropCount", "Daily_Used_Hint_Prop_Count",
                      Stalls().DailyUsedHintPropCount()),
    ESCAPE_GIFT_LABEL("GetDailyUseGoldCoinBuyHintPropCount", "Daily_Use_Gold_Coin_Buy_Hint_Prop_Count",
                      Stalls().DailyUseGoldCoinBuyHintPropCount()),
    ESCAPE_GIFT_LABEL("GetDailyAdBuyHintPropCount", "Daily_Ad_Buy_Hint_Prop_Count",
                      Stalls().DailyAdBuyHintPropCount()),
    ESCAPE_GIFT_LABEL("GetBuyFreezePropDirectPurchaseCount", "Buy_Freeze_Prop_Direct_Purchase_Count",
                      Stalls().BuyFreezePropDirectPurchaseCount()),
    ESCAPE_GIFT_LABEL("GetUseGoldCoinBuyFreezePropCount", "Use_Gold_Coin_Buy_Freeze_Prop_Count",
                      Stalls().UseGoldCoinBuyFreezePropCount()),
    ESCAPE_GIFT_LABEL("GetAdBuyFreezePropCount", "Ad_Buy_Freeze_Prop_Count", Stalls().AdBuyFreezePropCount()),
    ESCAPE_GIFT_LABEL("GetDailyUsedFreezePropCount", "Daily_Used_Freeze_Prop_Count",
                      Stalls().DailyUsedFreezePropCount()),
    ESCAPE_GIFT_LABEL("GetDailyUseGoldCoinBuyFreezePropCount", "Daily_Use_Gold_Coin_Buy_Freeze_Prop_Count",
                      Stalls().DailyUseGoldCoinBuyFreezePropCount()),
    ESCAPE_GIFT_LABEL("GetDailyAdBuyFreezePropCount", "Daily_Ad_Buy_Freeze_Prop_Count",
                      Stalls().DailyAdBuyFreezePropCount()),
    ESCAPE_GIFT_LABEL("GetReviveCount", "Revive_Count", Stalls().ReviveCount()),
    ESCAPE_GIFT_LABEL("GetAdReviveCount", "Ad_Revive_Count", Stalls().AdReviveCount()),
    ESCAPE_GIFT_LABEL("GetGoldCoinReviveCount", "Gold_Coin_Revive_Count", Stalls().GoldCoinReviveCount()),
    ESCAPE_GIFT_LABEL("GetDailyReviveCount", "Daily_Revive_Count", Stalls().DailyReviveCount()),
    ESCAPE_GIFT_LABEL("GetDailyGoldCoinReviveCount", "Daily_Gold_Coin_Revive_Count",
                      Stalls().DailyGoldCoinReviveCount()),
    ESCAPE_GIFT_LABEL("GetDailyAdReviveCount", "Daily_Ad_Revive_Count", Stalls().DailyAdReviveCount()),
    ESCAPE_GIFT_LABEL("GetEnergyRemainingCount", "Energy_Remaining_Count",
                      DB::GameBag().GetPropCount(PropType::Energy)),
    ESCAPE_GIFT_LABEL("GetDailyConsumeEnergy", "Daily_Consume_Energy", Stalls().DailyConsumeEnergy()),
    ESCAPE_GIFT_LABEL("GetUseGoldCoinBuyEnergyCount", "Use_Gold_Coin_Buy_Energy_Count",
                      Stalls().UseGoldCoinBuyEnergyCount()),
    ESCAPE_GIFT_LABEL("GetAdBuyEnergyCount", "Ad_Buy_Energy_Count", Stalls().AdBuyEnergyCount()),
    ESCAPE_GIFT_LABEL("GetDailyUseGoldCoinBuyEnergyCount", "Daily_Use_Gold_Coin_Buy_Energy_Count",
                      Stalls().DailyUseGoldCoinBuyEnergyCount()),
    ESCAPE_GIFT_LABEL("GetDailyAdBuyEnergyCount", "Daily_Ad_Buy_Energy_Count",
                      Stalls().DailyAdBuyEnergyCount()),
    ESCAPE_GIFT_LABEL("GetDailyConsumeMoney", "Daily_Consume_Money", Stalls().DailyConsumeMoney()),
    ESCAPE_GIFT_LABEL("GetMoneyRemainingCount", "Money_Remaining_Count",
                      DB::GameBag().GetPropCount(PropType::Money)),
    ESCAPE_GIFT_LABEL("GetInternalPurchaseGoldCoinBuyCount", "Internal_Purchase_Gold_Coin_Buy_Count",
                      Stalls().InternalPurchaseGoldCoinBuyCount()),
    ESCAPE_GIFT_LABEL("GetInterstitialPlayCount", "Interstitial_Play_Count",
                      Stalls().InterstitialPlayCount()),
    ESCAPE_GIFT_LABEL("GetDailyInterstitialPlayCount", "Daily_Interstitial_Play_Count",
                      Stalls().DailyInterstitialPlayCount()),
};

#undef ESCAPE_GIFT_LABEL

}  // namespace

// A linear scan with a case-sensitive comparison. The returned pointer leads into a constant table
// that lives as long as the program, so callers may keep it.
const GiftPopConditionLabelGetters::MethodInfo* GiftPopConditionLabelGetters::GetMethodInfo(
    std::string_view name) {
  const auto found = std::ranges::find(kGetters, name, &MethodInfo::Name);
  return found == kGetters.end() ? nullptr : &*found;
}

std::span<const GiftPopConditionLabelGetters::MethodInfo> GiftPopConditionLabelGetters::GetMethodInfos() {
  return kGetters;
}

// Letter case is left alone, so a key spelled "pass_level" becomes "Getpasslevel" and matches no
// row. An empty key gives just "Get", which matches none either.
std::string GiftPopConditionLabelGetters::GetterName(std::string_view key) {
  std::string name = "Get";
  std::ranges::copy_if(key, std::back_inserter(name), [](char c) { return c != '_'; });
  return name;
}

}  // namespace escape
