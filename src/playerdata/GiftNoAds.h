#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "framework/DateTime.h"
#include "playerdata/DBField.h"
#include "playerdata/DBRecord.h"

namespace escape {

// Counters of the no-ads gift. Every assignment is stored at once.
class IGiftNoAds : public DBRecord {
 public:
  const std::string& LastRefreshTime() const { return lastRefreshTime_.Get(); }
  void SetLastRefreshTime(std::string value) { lastRefreshTime_.Set(std::move(value)); }
  int PlayInterstitialSuccessCount() const { return playInterstitialSuccessCount_.Get(); }
  void SetPlayInterstitialSuccessCount(int value) { playInterstitialSuccessCount_.Set(value); }
  int AutoPopCount() const { return autoPopCount_.Get(); }
  void SetAutoPopCount(int value) { autoPopCount_.Set(value); }
  int IsCloseAutoPop() const { return isCloseAutoPop_.Get(); }
  void SetIsCloseAutoPop(int value) { isCloseAutoPop_.Set(value); }

 protected:
  explicit IGiftNoAds(std::string_view db_name) : DBRecord(db_name) {}

  // Local time of the last daily reset.
  DBField<std::string> lastRefreshTime_{ass_, "lastRefreshTime", {}};
  // Interstitial ads shown since the last automatic pop-up of the no-ads gift (0 at the daily reset and after
  // each pop-up).
  DBField<int> playInterstitialSuccessCount_{ass_, "playInterstitialSuccessCount", 0};
  // Automatic pop-ups of the no-ads gift today.
  DBField<int> autoPopCount_{ass_, "autoPopCount", 0};
  // Automatic pop-ups are off while it is 1; set to 0 at the daily reset and never to 1.
  DBField<int> isCloseAutoPop_{ass_, "isCloseAutoPop", 0};
};

class GiftNoAds final : public IGiftNoAds {
 public:
  static constexpr std::string_view kClassName = "GiftNoAds";
  explicit GiftNoAds(std::string_view db_name) : IGiftNoAds(db_name) {}

  // At the first refresh of a new local day (now is local time): today's pop-up and interstitial counts start
  // at 0 and automatic pop-ups are allowed again, in one commit. False when now falls on the day already
  // refreshed.
  bool RefreshDaily(const DateTime& now);
};

}  // namespace escape
