/*
 * Keeps the player's running statistics as stored fields behind plain accessors. The setters
 * replace values and do no counting, so callers read, add and write back. The purchase fields also
 * feed segmentation: UserLabelGetters turns BuyNum, BuyInterval and PayTotalMoney into labels at
 * each fetch.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "playerdata/DBField.h"
#include "playerdata/DBRecord.h"

namespace escape {

// Start, login, purchase and ad counters of analytics. Every assignment is stored at once.
class IUserTrack : public DBRecord {
 public:
  int OpenAppCount() const { return openAppCount_.Get(); }
  // Takes the new total, not a step: one more start is SetOpenAppCount(OpenAppCount() + 1).
  void SetOpenAppCount(int value) { openAppCount_.Set(value); }
  // A day of the year repeats every year and drops from 365 or 366 to 1 at New Year, so a smaller
  // number does not mean an earlier day.
  int LastLoginDay() const { return lastLoginDay_.Get(); }
  void SetLastLoginDay(int value) { lastLoginDay_.Set(value); }
  int PlayDays() const { return playDays_.Get(); }
  void SetPlayDays(int value) { playDays_.Set(value); }
  // Returns a reference, so a caller that needs the old text after SetLoginTime has to copy it
  // first.
  const std::string& LoginTime() const { return loginTime_.Get(); }
  void SetLoginTime(std::string value) { loginTime_.Set(std::move(value)); }
  int BuyNum() const { return buyNum_.Get(); }
  void SetBuyNum(int value) { buyNum_.Set(value); }
  const std::string& BuyInterval() const { return buyInterval_.Get(); }
  // The text must keep the yyyyMMddHHmmss form, such as 20240510150000: the no_paid label parses
  // it as local time, and a text it cannot parse is logged and counts as 0 days.
  void SetBuyInterval(std::string value) { buyInterval_.Set(std::move(value)); }
  // The cost_value label rounds this down to whole units, so a change from 4.20 to 4.90 leaves the
  // player's segment as it was.
  float PayTotalMoney() const { return payTotalMoney_.Get(); }
  void SetPayTotalMoney(float value) { payTotalMoney_.Set(value); }
  float AdsRevenue() const { return adsRevenue_.Get(); }
  void SetAdsRevenue(float value) { adsRevenue_.Set(value); }
  float AdsRevenueMax() const { return adsRevenueMax_.Get(); }
  void SetAdsRevenueMax(float value) { adsRevenueMax_.Set(value); }
  float LifetimeRevenue() const { return lifetimeRevenue_.Get(); }
  void SetLifetimeRevenue(float value) { lifetimeRevenue_.Set(value); }
  int ConsecutiveVictory() const { return consecutiveVictory_.Get(); }
  void SetConsecutiveVictory(int value) { consecutiveVictory_.Set(value); }
  int CurrentLevelFailCount() const { return currentLevelFailCount_.Get(); }
  void SetCurrentLevelFailCount(int value) { currentLevelFailCount_.Set(value); }
  int CurrentLevelCostMoney() const { return currentLevelCostMoney_.Get(); }
  void SetCurrentLevelCostMoney(int value) { currentLevelCostMoney_.Set(value); }
  int AdBannerCount() const { return adBannerCount_.Get(); }
  void SetAdBannerCount(int value) { adBannerCount_.Set(value); }
  int AdRewardCount() const { return adRewardCount_.Get(); }
  void SetAdRewardCount(int value) { adRewardCount_.Set(value); }
  int AdInsertionCount() const { return adInsertionCount_.Get(); }
  void SetAdInsertionCount(int value) { adInsertionCount_.Set(value); }
  // Nothing here ties the count to a date; starting again at 0 on a new day is up to the code that
  // sets it.
  int PopNetworkBoxCount() const { return popNetworkBoxCount_.Get(); }
  void SetPopNetworkBoxCount(int value) { popNetworkBoxCount_.Set(value); }

 protected:
  // DBRecord is constructed first, so the inherited ass_ is ready when the field initialisers
  // below use it.
  explicit IUserTrack(std::string_view db_name) : DBRecord(db_name) {}

  // Starts of the game.
  DBField<int> openAppCount_{ass_, "openAppCount", 0};
  // UTC day of the year of the last start.
  DBField<int> lastLoginDay_{ass_, "lastLoginDay", 0};
  // Days played.
  DBField<int> playDays_{ass_, "playDays", 0};
  // Local time of the last start, "yyyy-MM-dd HH:mm:ss".
  DBField<std::string> loginTime_{ass_, "loginTime", {}};
  // Offers taken.
  DBField<int> buyNum_{ass_, "buyNum", 0};
  // Local time, "yyyyMMddHHmmss", of the last offer taken; before any offer, the midnight that began the
  // first day played.
  DBField<std::string> buyInterval_{ass_, "buyInterval", {}};
  // Money paid for offers.
  DBField<float> payTotalMoney_{ass_, "payTotalMoney", 0.0f};
  // The revenue fields are floats with about seven significant digits: near 1000, neighbouring
  // values lie about 0.00006 apart.
  DBField<float> adsRevenue_{ass_, "adsRevenue", 0.0f};
  DBField<float> adsRevenueMax_{ass_, "adsRevenueMax", 0.0f};
  DBField<float> lifetimeRevenue_{ass_, "lifetimeRevenue", 0.0f};
  // These three counters are independent: setting one leaves the others as they are, so a caller
  // that ends a streak or a level resets each itself.
  DBField<int> consecutiveVictory_{ass_, "consecutiveVictory", 0};
  DBField<int> currentLevelFailCount_{ass_, "currentLevelFailCount", 0};
  DBField<int> currentLevelCostMoney_{ass_, "currentLevelCostMoney", 0};
  // Banner ads shown.
  DBField<int> adBannerCount_{ass_, "adBannerCount", 0, {DBStoreType::Permanent, DBPutType::Remote, {}}};
  // Rewarded ads shown.
  DBField<int> adRewardCount_{ass_, "adRewardCount", 0};
  // Interstitial ads shown.
  DBField<int> adInsertionCount_{ass_, "adInsertionCount", 0};
  // No-network message boxes shown today.
  DBField<int> popNetworkBoxCount_{
      ass_, "popNetworkBoxCount", 0, {DBStoreType::Permanent, DBPutType::Remote, {}}};
};

// The concrete record: it adds the class name and a public constructor, while fields and accessors
// stay in the base.
class UserTrack final : public IUserTrack {
 public:
  static constexpr std::string_view kClassName = "UserTrack";
  explicit UserTrack(std::string_view db_name) : IUserTrack(db_name) {}
};

}  // namespace escape
