#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "framework/DateTime.h"
#include "playerdata/DBField.h"
#include "playerdata/DBList.h"
#include "playerdata/DBRecord.h"

namespace escape {

// Price stalls, per-gift pop-up history and the counters the offer rules test. Every assignment is stored at
// once.
class IGiftStalls : public DBRecord {
 public:
  int CurrentStall() const { return currentStall_.Get(); }
  void SetCurrentStall(int value) { currentStall_.Set(value); }
  const std::string& StallRefreshTime() const { return stallRefreshTime_.Get(); }
  void SetStallRefreshTime(std::string value) { stallRefreshTime_.Set(std::move(value)); }
  int CurrentStallBoughtCount() const { return currentStallBoughtCount_.Get(); }
  void SetCurrentStallBoughtCount(int value) { currentStallBoughtCount_.Set(value); }
  const std::map<int, int>& GiftsBoughtCount() const { return giftsBoughtCount_.Get(); }
  void SetGiftsBoughtCount(std::map<int, int> value) { giftsBoughtCount_.Set(std::move(value)); }
  // Sets one entry and stores the whole map.
  void SetGiftsBoughtCount(int key, int value) {
    giftsBoughtCount_.Change([&](std::map<int, int>& map) { map[key] = value; });
  }
  const std::map<int, std::int64_t>& GiftsLastPopTime() const { return giftsLastPopTime_.Get(); }
  void SetGiftsLastPopTime(std::map<int, std::int64_t> value) { giftsLastPopTime_.Set(std::move(value)); }
  // Sets one entry and stores the whole map.
  void SetGiftsLastPopTime(int key, std::int64_t value) {
    giftsLastPopTime_.Change([&](std::map<int, std::int64_t>& map) { map[key] = value; });
  }
  const std::map<int, int>& GiftsAutoPopCount() const { return giftsAutoPopCount_.Get(); }
  void SetGiftsAutoPopCount(std::map<int, int> value) { giftsAutoPopCount_.Set(std::move(value)); }
  // Sets one entry and stores the whole map.
  void SetGiftsAutoPopCount(int key, int value) {
    giftsAutoPopCount_.Change([&](std::map<int, int>& map) { map[key] = value; });
  }
  const std::map<int, int>& GiftsLastPopLevel() const { return giftsLastPopLevel_.Get(); }
  void SetGiftsLastPopLevel(std::map<int, int> value) { giftsLastPopLevel_.Set(std::move(value)); }
  // Sets one entry and stores the whole map.
  void SetGiftsLastPopLevel(int key, int value) {
    giftsLastPopLevel_.Change([&](std::map<int, int>& map) { map[key] = value; });
  }
  const std::map<int, std::int64_t>& GiftsShowInMainScene() const { return giftsShowInMainScene_.Get(); }
  void SetGiftsShowInMainScene(std::map<int, std::int64_t> value) {
    giftsShowInMainScene_.Set(std::move(value));
  }
  // Sets one entry and stores the whole map.
  void SetGiftsShowInMainScene(int key, std::int64_t value) {
    giftsShowInMainScene_.Change([&](std::map<int, std::int64_t>& map) { map[key] = value; });
  }
  int InternalPurchaseTotalCount() const { return internalPurchaseTotalCount_.Get(); }
  void SetInternalPurchaseTotalCount(int value) { internalPurchaseTotalCount_.Set(value); }
  int UseGoldCoinBuyHintPropCount() const { return useGoldCoinBuyHintPropCount_.Get(); }
  void SetUseGoldCoinBuyHintPropCount(int value) { useGoldCoinBuyHintPropCount_.Set(value); }
  int BuyHintPropDirectPurchaseCount() const { return buyHintPropDirectPurchaseCount_.Get(); }
  void SetBuyHintPropDirectPurchaseCount(int value) { buyHintPropDirectPurchaseCount_.Set(value); }
  int UseGoldCoinBuyFreezePropCount() const { return useGoldCoinBuyFreezePropCount_.Get(); }
  void SetUseGoldCoinBuyFreezePropCount(int value) { useGoldCoinBuyFreezePropCount_.Set(value); }
  int BuyFreezePropDirectPurchaseCount() const { return buyFreezePropDirectPurchaseCount_.Get(); }
  void SetBuyFreezePropDirectPurchaseCount(int value) { buyFreezePropDirectPurchaseCount_.Set(value); }
  int UseGoldCoinBuyEnergyCount() const { return useGoldCoinBuyEnergyCount_.Get(); }
  void SetUseGoldCoinBuyEnergyCount(int value) { useGoldCoinBuyEnergyCount_.Set(value); }
  int ReviveCount() const { return reviveCount_.Get(); }
  void SetReviveCount(int value) { reviveCount_.Set(value); }
  int AdReviveCount() const { return adReviveCount_.Get(); }
  void SetAdReviveCount(int value) { adReviveCount_.Set(value); }
  int GoldCoinReviveCount() const { return goldCoinReviveCount_.Get(); }
  void SetGoldCoinReviveCount(int value) { goldCoinReviveCount_.Set(value); }
  int InternalPurchaseGoldCoinBuyCount() const { return internalPurchaseGoldCoinBuyCount_.Get(); }
  void SetInternalPurchaseGoldCoinBuyCount(int value) { internalPurchaseGoldCoinBuyCount_.Set(value); }
  int DailyPassLevel() const { return dailyPassLevel_.Get(); }
  void SetDailyPassLevel(int value) { dailyPassLevel_.Set(value); }
  const std::string& LastBoughtTime() const { return lastBoughtTime_.Get(); }
  void SetLastBoughtTime(std::string value) { lastBoughtTime_.Set(std::move(value)); }
  int LastBoughtLevel() const { return lastBoughtLevel_.Get(); }
  void SetLastBoughtLevel(int value) { lastBoughtLevel_.Set(value); }
  int InterstitialPlayCount() const { return interstitialPlayCount_.Get(); }
  void SetInterstitialPlayCount(int value) { interstitialPlayCount_.Set(value); }
  const std::string& LastRefreshPopConditionDataTime() const {
    return lastRefreshPopConditionDataTime_.Get();
  }
  void SetLastRefreshPopConditionDataTime(std::string value) {
    lastRefreshPopConditionDataTime_.Set(std::move(value));
  }
  int DailyUsedHintPropCount() const { return dailyUsedHintPropCount_.Get(); }
  void SetDailyUsedHintPropCount(int value) { dailyUsedHintPropCount_.Set(value); }
  int DailyUseGoldCoinBuyHintPropCount() const { return dailyUseGoldCoinBuyHintPropCount_.Get(); }
  void SetDailyUseGoldCoinBuyHintPropCount(int value) { dailyUseGoldCoinBuyHintPropCount_.Set(value); }
  int DailyAdBuyHintPropCount() const { return dailyAdBuyHintPropCount_.Get(); }
  void SetDailyAdBuyHintPropCount(int value) { dailyAdBuyHintPropCount_.Set(value); }
  int AdBuyHintPropCount() const { return adBuyHintPropCount_.Get(); }
  void SetAdBuyHintPropCount(int value) { adBuyHintPropCount_.Set(value); }
  int DailyUsedFreezePropCount() const { return dailyUsedFreezePropCount_.Get(); }
  void SetDailyUsedFreezePropCount(int value) { dailyUsedFreezePropCount_.Set(value); }
  int DailyUseGoldCoinBuyFreezePropCount() const { return dailyUseGoldCoinBuyFreezePropCount_.Get(); }
  void SetDailyUseGoldCoinBuyFreezePropCount(int value) { dailyUseGoldCoinBuyFreezePropCount_.Set(value); }
  int DailyAdBuyFreezePropCount() const { return dailyAdBuyFreezePropCount_.Get(); }
  void SetDailyAdBuyFreezePropCount(int value) { dailyAdBuyFreezePropCount_.Set(value); }
  int AdBuyFreezePropCount() const { return adBuyFreezePropCount_.Get(); }
  void SetAdBuyFreezePropCount(int value) { adBuyFreezePropCount_.Set(value); }
  int DailyUseGoldCoinBuyEnergyCount() const { return dailyUseGoldCoinBuyEnergyCount_.Get(); }
  void SetDailyUseGoldCoinBuyEnergyCount(int value) { dailyUseGoldCoinBuyEnergyCount_.Set(value); }
  int DailyConsumeEnergy() const { return dailyConsumeEnergy_.Get(); }
  void SetDailyConsumeEnergy(int value) { dailyConsumeEnergy_.Set(value); }
  int DailyAdBuyEnergyCount() const { return dailyAdBuyEnergyCount_.Get(); }
  void SetDailyAdBuyEnergyCount(int value) { dailyAdBuyEnergyCount_.Set(value); }
  int AdBuyEnergyCount() const { return adBuyEnergyCount_.Get(); }
  void SetAdBuyEnergyCount(int value) { adBuyEnergyCount_.Set(value); }
  int DailyConsumeMoney() const { return dailyConsumeMoney_.Get(); }
  void SetDailyConsumeMoney(int value) { dailyConsumeMoney_.Set(value); }
  int DailyReviveCount() const { return dailyReviveCount_.Get(); }
  void SetDailyReviveCount(int value) { dailyReviveCount_.Set(value); }
  int DailyAdReviveCount() const { return dailyAdReviveCount_.Get(); }
  void SetDailyAdReviveCount(int value) { dailyAdReviveCount_.Set(value); }
  int DailyGoldCoinReviveCount() const { return dailyGoldCoinReviveCount_.Get(); }
  void SetDailyGoldCoinReviveCount(int value) { dailyGoldCoinReviveCount_.Set(value); }
  int DailyInterstitialPlayCount() const { return dailyInterstitialPlayCount_.Get(); }
  void SetDailyInterstitialPlayCount(int value) { dailyInterstitialPlayCount_.Set(value); }
  DBList<int>& RecordStoreIndexData() { return recordStoreIndexData_; }
  const DBList<int>& RecordStoreIndexData() const { return recordStoreIndexData_; }
  int DailyUsedRefreshPropCount() const { return dailyUsedRefreshPropCount_.Get(); }
  void SetDailyUsedRefreshPropCount(int value) { dailyUsedRefreshPropCount_.Set(value); }
  int DailyUseGoldCoinBuyRefreshPropCount() const { return dailyUseGoldCoinBuyRefreshPropCount_.Get(); }
  void SetDailyUseGoldCoinBuyRefreshPropCount(int value) { dailyUseGoldCoinBuyRefreshPropCount_.Set(value); }
  int DailyAdBuyRefreshPropCount() const { return dailyAdBuyRefreshPropCount_.Get(); }
  void SetDailyAdBuyRefreshPropCount(int value) { dailyAdBuyRefreshPropCount_.Set(value); }
  int AdBuyRefreshPropCount() const { return adBuyRefreshPropCount_.Get(); }
  void SetAdBuyRefreshPropCount(int value) { adBuyRefreshPropCount_.Set(value); }
  int UseGoldCoinBuyRefreshPropCount() const { return useGoldCoinBuyRefreshPropCount_.Get(); }
  void SetUseGoldCoinBuyRefreshPropCount(int value) { useGoldCoinBuyRefreshPropCount_.Set(value); }
  int BuyRefreshPropDirectPurchaseCount() const { return buyRefreshPropDirectPurchaseCount_.Get(); }
  void SetBuyRefreshPropDirectPurchaseCount(int value) { buyRefreshPropDirectPurchaseCount_.Set(value); }
  int PurchasePoint() const { return purchasePoint_.Get(); }
  void SetPurchasePoint(int value) { purchasePoint_.Set(value); }
  int TotalPurchasePoint() const { return totalPurchasePoint_.Get(); }
  void SetTotalPurchasePoint(int value) { totalPurchasePoint_.Set(value); }
  const std::string& LastPurchasePointUpTime() const { return lastPurchasePointUpTime_.Get(); }
  void SetLastPurchasePointUpTime(std::string value) { lastPurchasePointUpTime_.Set(std::move(value)); }
  const std::string& LastPurchasePointDownTime() const { return lastPurchasePointDownTime_.Get(); }
  void SetLastPurchasePointDownTime(std::string value) { lastPurchasePointDownTime_.Set(std::move(value)); }

 protected:
  explicit IGiftStalls(std::string_view db_name) : DBRecord(db_name) {}

  // The current price stall.
  DBField<int> currentStall_{ass_, "currentStall", 0};
  DBField<std::string> stallRefreshTime_{ass_, "stallRefreshTime", {}};
  DBField<int> currentStallBoughtCount_{ass_, "currentStallBoughtCount", 0};
  // Per gift id, how often it was bought.
  DBField<std::map<int, int>> giftsBoughtCount_{ass_, "giftsBoughtCount", {}};
  // Per gift id, local seconds of its last automatic pop-up.
  DBField<std::map<int, std::int64_t>> giftsLastPopTime_{ass_, "giftsLastPopTime", {}};
  // Per gift id, its automatic pop-ups.
  DBField<std::map<int, int>> giftsAutoPopCount_{ass_, "giftsAutoPopCount", {}};
  // Per gift id, the player's level at its last pop-up.
  DBField<std::map<int, int>> giftsLastPopLevel_{ass_, "giftsLastPopLevel", {}};
  // Per gift id on the home screen, local seconds when its showing there began.
  DBField<std::map<int, std::int64_t>> giftsShowInMainScene_{ass_, "giftsShowInMainScene", {}};
  // Offers taken.
  DBField<int> internalPurchaseTotalCount_{ass_, "internalPurchaseTotalCount", 0};
  // `StationPlus` bought with coins.
  DBField<int> useGoldCoinBuyHintPropCount_{ass_, "useGoldCoinBuyHintPropCount", 0};
  // `StationPlus` received from offers taken.
  DBField<int> buyHintPropDirectPurchaseCount_{ass_, "buyHintPropDirectPurchaseCount", 0};
  // `UFO` bought with coins.
  DBField<int> useGoldCoinBuyFreezePropCount_{ass_, "useGoldCoinBuyFreezePropCount", 0};
  // `UFO` received from offers taken.
  DBField<int> buyFreezePropDirectPurchaseCount_{ass_, "buyFreezePropDirectPurchaseCount", 0};
  // Stamina bought with coins.
  DBField<int> useGoldCoinBuyEnergyCount_{ass_, "useGoldCoinBuyEnergyCount", 0};
  // Revives.
  DBField<int> reviveCount_{ass_, "reviveCount", 0};
  // Revives paid with an ad.
  DBField<int> adReviveCount_{ass_, "adReviveCount", 0};
  // Revives paid with coins.
  DBField<int> goldCoinReviveCount_{ass_, "goldCoinReviveCount", 0};
  // Coin offers taken.
  DBField<int> internalPurchaseGoldCoinBuyCount_{ass_, "internalPurchaseGoldCoinBuyCount", 0};
  // Levels passed today; nothing raises it.
  DBField<int> dailyPassLevel_{ass_, "dailyPassLevel", 0};
  // Local time of the last offer taken.
  DBField<std::string> lastBoughtTime_{ass_, "lastBoughtTime", {}};
  // The player's level when the last offer was taken.
  DBField<int> lastBoughtLevel_{ass_, "lastBoughtLevel", -1};
  // Interstitial ads shown.
  DBField<int> interstitialPlayCount_{ass_, "interstitialPlayCount", 0};
  // Local time of the last daily reset of the daily counters below.
  DBField<std::string> lastRefreshPopConditionDataTime_{ass_, "lastRefreshPopConditionDataTime", {}};
  // `StationPlus` spent today (amount).
  DBField<int> dailyUsedHintPropCount_{ass_, "dailyUsedHintPropCount", 0};
  // `StationPlus` bought with coins today.
  DBField<int> dailyUseGoldCoinBuyHintPropCount_{ass_, "dailyUseGoldCoinBuyHintPropCount", 0};
  // `StationPlus` received for ads today.
  DBField<int> dailyAdBuyHintPropCount_{ass_, "dailyAdBuyHintPropCount", 0};
  // `StationPlus` received for ads.
  DBField<int> adBuyHintPropCount_{ass_, "adBuyHintPropCount", 0};
  // `UFO` spent today.
  DBField<int> dailyUsedFreezePropCount_{ass_, "dailyUsedFreezePropCount", 0};
  // `UFO` bought with coins today.
  DBField<int> dailyUseGoldCoinBuyFreezePropCount_{ass_, "dailyUseGoldCoinBuyFreezePropCount", 0};
  // `UFO` received for ads today.
  DBField<int> dailyAdBuyFreezePropCount_{ass_, "dailyAdBuyFreezePropCount", 0};
  // `UFO` received for ads.
  DBField<int> adBuyFreezePropCount_{ass_, "adBuyFreezePropCount", 0};
  // Stamina bought with coins today.
  DBField<int> dailyUseGoldCoinBuyEnergyCount_{ass_, "dailyUseGoldCoinBuyEnergyCount", 0};
  // Stamina spent today.
  DBField<int> dailyConsumeEnergy_{ass_, "dailyConsumeEnergy", 0};
  // Stamina received for ads today.
  DBField<int> dailyAdBuyEnergyCount_{ass_, "dailyAdBuyEnergyCount", 0};
  // Stamina received for ads.
  DBField<int> adBuyEnergyCount_{ass_, "adBuyEnergyCount", 0};
  // Coins spent today.
  DBField<int> dailyConsumeMoney_{ass_, "dailyConsumeMoney", 0};
  // Revives today.
  DBField<int> dailyReviveCount_{ass_, "dailyReviveCount", 0};
  // Revives paid with an ad today.
  DBField<int> dailyAdReviveCount_{ass_, "dailyAdReviveCount", 0};
  // Revives paid with coins today.
  DBField<int> dailyGoldCoinReviveCount_{ass_, "dailyGoldCoinReviveCount", 0};
  // Interstitial ads shown today.
  DBField<int> dailyInterstitialPlayCount_{ass_, "dailyInterstitialPlayCount", 0};
  // Store entry ids recorded by `AddRecordStoreIndex`.
  DBList<int> recordStoreIndexData_{ass_, "recordStoreIndexData"};
  DBField<int> dailyUsedRefreshPropCount_{ass_, "dailyUsedRefreshPropCount", 0};
  DBField<int> dailyUseGoldCoinBuyRefreshPropCount_{ass_, "dailyUseGoldCoinBuyRefreshPropCount", 0};
  DBField<int> dailyAdBuyRefreshPropCount_{ass_, "dailyAdBuyRefreshPropCount", 0};
  DBField<int> adBuyRefreshPropCount_{ass_, "adBuyRefreshPropCount", 0};
  DBField<int> useGoldCoinBuyRefreshPropCount_{ass_, "useGoldCoinBuyRefreshPropCount", 0};
  DBField<int> buyRefreshPropDirectPurchaseCount_{ass_, "buyRefreshPropDirectPurchaseCount", 0};
  // The purchase points that choose the price stall; -1 until the stalls are first set up.
  DBField<int> purchasePoint_{ass_, "purchasePoint", -1};
  // Purchase points gained in total.
  DBField<int> totalPurchasePoint_{ass_, "totalPurchasePoint", 0};
  // Local midnight of the day of the last point gain.
  DBField<std::string> lastPurchasePointUpTime_{ass_, "lastPurchasePointUpTime", {}};
  // Local midnight of the day of the last point decay.
  DBField<std::string> lastPurchasePointDownTime_{ass_, "lastPurchasePointDownTime", {}};
};

class GiftStalls final : public IGiftStalls {
 public:
  static constexpr std::string_view kClassName = "GiftStalls";
  explicit GiftStalls(std::string_view db_name) : IGiftStalls(db_name) {}

  // Appends the store entry id unless it is recorded already, and stores the list.
  void AddRecordStoreIndex(int store_index);
  bool IsRecordStoreIndex(int store_index) const { return RecordStoreIndexData().Contains(store_index); }

  // At the first refresh of a new local day (now is local time): every daily counter, the levels passed today
  // included, starts at 0, in one commit. False when now falls on the day already refreshed.
  bool RefreshDaily(const DateTime& now);
};

}  // namespace escape
