/*
 * Offers the first gift of the no-ads type that the gift manager lists, either by itself at a
 * trigger position or on request. GetNoAdPopGift gates both routes, and the automatic one adds the
 * purchase limit, the configured positions, a daily cap and a threshold of interstitials played.
 * Both counts sit in the player's stored record, and the dialog itself is opened by GiftManager.
 */
#include "meta/gift/GiftNoAdsManager.h"

#include <algorithm>

#include "framework/ConstGroups.h"
#include "framework/EventSender.h"
#include "framework/TimeTool.h"
#include "meta/gift/GiftManager.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/DBStoredRange.h"
#include "playerdata/GameUser.h"
#include "playerdata/GiftNoAds.h"

namespace escape {

void GiftNoAdsManager::RefreshData() {
  DB::GiftNoAds().RefreshDaily(TimeTool::Now());
}

std::optional<GiftData> GiftNoAdsManager::GetNoAdPopGift() const {
  const GiftManager& gifts = GiftManager::Instance();
  // The unlock level itself is still refused: with UnlockNoAdsLv at 10, level 10 gets no gift and
  // level 11 can.
  if (DB::GameUser().NoAd() || !gifts.IsIAPInitialized() ||
      DB::GameUser().Level() <= gift_no_ads_const::UnlockNoAdsLv) {
    return std::nullopt;
  }
  std::vector<GiftData> datas = gifts.GetFixedTypeGiftsData(GiftType::NoAds);
  if (datas.empty()) {
    return std::nullopt;
  }
  return std::move(datas.front());
}

bool GiftNoAdsManager::TryAutoPopGift(GiftTriggerPosition position, const Callback& callback,
                                      bool pop_fail_trigger_callback) {
  const std::vector<int>& needs = gift_no_ads_const::AutoPopPlayInterstitialCountCondition;
  GiftNoAds& record = DB::GiftNoAds();
  const std::optional<GiftData> gift = GetNoAdPopGift();
  bool can_pop = gift && GiftManager::Instance().CheckHasRemainingBuyCount(gift->Gift());
  if (can_pop && needs.empty()) {
    platform::Log::Error(
        "gift_no_ads_const.AutoPopPlayInterstitialCountCondition is empty; no automatic pop");
    can_pop = false;
  }
  if (can_pop) {
    // Each pop moves on to the next threshold and the last one repeats: with needs {3, 5}, pop
    // counts 0, 1 and 2 require 3, 5 and 5 interstitials. An empty list must be ruled out first,
    // since the upper bound would be -1 and std::clamp is undefined for crossed bounds.
    const int index = std::clamp(record.AutoPopCount(), 0, static_cast<int>(needs.size()) - 1);
    const std::vector<int>& positions = gift_no_ads_const::TriggerPositions;
    can_pop = gift_no_ads_const::IsUseFollowConfig == 1 && record.IsCloseAutoPop() != 1 &&
              record.PlayInterstitialSuccessCount() >= needs[static_cast<std::size_t>(index)] &&
              std::ranges::find(positions, static_cast<int>(position)) != positions.end() &&
              record.AutoPopCount() < gift_no_ads_const::DailyAutoPopMaxCount;
  }
  if (!can_pop) {
    if (pop_fail_trigger_callback && callback) {
      callback(false);
    }
    return false;
  }
  // Recorded before the dialog is requested, so a dialog that cannot open still uses up one pop
  // and the interstitials that earned it.
  record.SetAutoPopCount(DBStoredRange::SaturatedSum(record.AutoPopCount(), 1));
  record.SetPlayInterstitialSuccessCount(0);
  if (!GiftManager::Instance().CreateDialog(true, *gift, callback)) {
    return true;
  }
  EventSender::ScheduleEvent<GiftAutoPopEvent>(this, *gift);
  return true;
}

bool GiftNoAdsManager::PopGift(const Callback& callback) {
  const std::optional<GiftData> gift = GetNoAdPopGift();
  if (!gift) {
    if (callback) {
      callback(false);
    }
    return false;
  }
  GiftManager::Instance().CreateDialog(false, *gift, callback);
  return true;
}

}  // namespace escape
