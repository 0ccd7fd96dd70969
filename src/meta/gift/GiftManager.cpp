/*
 * Decides which gift dialog pops at a trigger position, keeps the counters and timers that limit
 * those pops, and moves the player between stalls by purchase points. An automatic pop asks the
 * no-ads manager, then the small-amount manager, and then takes the first eligible and sellable
 * gift in the current stall's id list. Store, coin and free purchases meet in PurchaseSuccess,
 * which counts the purchase, frees the home slot and tells the other gift managers. Nearly all
 * state sits in DB::GiftStalls(), which SetDefaultData repairs before the stall is used. Init has
 * to run first, since it registers the listeners that bring in store purchases and store
 * readiness.
 */
#include "meta/gift/GiftManager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <string>

#include "framework/ConfigManager.h"
#include "framework/ConstGroups.h"
#include "framework/EventSender.h"
#include "framework/ExtendString.h"
#include "framework/TimeTool.h"
#include "meta/GameStoreRef.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/IAPInitFinishedEvent.h"
#include "meta/IStoreReadiness.h"
#include "meta/RewardManager.h"
#include "meta/gift/GiftCombinationManager.h"
#include "meta/gift/GiftNoAdsManager.h"
#include "meta/gift/GiftSmallAmountManager.h"
#include "meta/gift/IGiftDialogs.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/DBStoredRange.h"
#include "playerdata/GameUser.h"
#include "playerdata/GiftStalls.h"

namespace escape {

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
// 1970-01-01 was a Thursday.
constexpr std::int64_t kWeekdayOfDayZero = 4;

std::int64_t Today() {
  return TimeTool::TotalDays(TimeTool::Now());
}
// The full-length text form that DaysSince can parse back; using midnight keeps the time of day
// out of the stored value.
std::string TodayMidnightText() {
  return TimeTool::ToStringDate(TimeTool::Now()) + "000000";
}
// Counts midnights crossed, not 24-hour spans: from 23:59 to 00:01 is one day. A stored time later
// than today gives a negative number, which callers have to handle.
std::int64_t DaysSince(const std::string& local_text) {
  return Today() - TimeTool::TotalDays(TimeTool::ParseFull(local_text, true));
}
// If configuration gives low above high, the result is high; std::clamp would be undefined
// behaviour there.
int Clamp(int value, int low, int high) {
  return std::min(std::max(value, low), high);
}
bool Contains(const std::vector<int>& list, int value) {
  return std::ranges::find(list, value) != list.end();
}

// A template name from configuration stays inside the dialog templates.
bool IsSafeTemplateName(std::string_view name) {
  // The name is appended to "Prefabs/", so separators, a colon or ".." could lead to another
  // place, and an empty name would leave only the folder.
  return !name.empty() && name.find_first_of("/\\:") == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

}  // namespace

// May be called again: the stall repair, the pop conditions and the two managers are set up each
// time, while the flag keeps the listeners from being added twice and a purchase from being
// handled twice.
void GiftManager::Init() {
  InitStall();
  pop_conditions_.InitPropCondition();
  GiftCombinationManager::Instance().Init();
  GiftNoAdsManager::Instance().Init();
  if (is_register_purchase_) {
    return;
  }
  is_register_purchase_ = true;
  subscriber_.AddListen(this, &GiftManager::OnPurchaseSuccess);
  subscriber_.AddListen(this, &GiftManager::OnIAPInitFinished);
  // The store answers on its own frame, which may come before this first Init.
  if (store_ != nullptr && store_->IsInitialized()) {
    is_iap_initialized_ = true;
  }
}

// The decay comes first because the combination gifts are chosen per stall; refreshed before it,
// they would be based on the stall the player is about to leave.
void GiftManager::RefreshData() {
  DownStall();
  ResetDailyPopConditionData();
  GiftCombinationManager::Instance().RefreshData();
  GiftNoAdsManager::Instance().RefreshData();
  StallDebugLog();
}

// With no stored time there is no earlier day to close, so the first call only stamps the current
// time. Later calls leave the decision to RefreshDaily.
void GiftManager::ResetDailyPopConditionData() {
  GiftStalls& stalls = DB::GiftStalls();
  if (stalls.LastRefreshPopConditionDataTime().empty()) {
    stalls.SetLastRefreshPopConditionDataTime(TimeTool::ToStringFull(TimeTool::Now()));
    return;
  }
  stalls.RefreshDaily(TimeTool::Now());
}

bool GiftManager::TryAutoPopGift(GiftTriggerPosition position) {
  return AutoPopGift(position, {});
}

bool GiftManager::TryAutoPopGift(GiftTriggerPosition position, Callback callback) {
  return AutoPopGift(position, callback);
}

// Returns true only when a dialog was opened here or the no-ads manager took the trigger. When
// nothing is chosen or the dialog cannot open, the callback gets false and so does the caller.
bool GiftManager::AutoPopGift(GiftTriggerPosition position, const Callback& callback) {
  if (GiftNoAdsManager::Instance().TryAutoPopGift(position, callback, false)) {
    return true;
  }
  // The exclusion affects only the general walk over the stall's gifts; the small-amount manager
  // is not given it.
  std::set<GiftType> excluded;
  if (gift_no_ads_const::IsUseFollowConfig == 1) {
    excluded.insert(GiftType::NoAds);
  }
  // Two separate answers: handled with no chosen gift means that nothing pops at this position,
  // and the general walk is not tried. It runs only when handled is false.
  auto [handled, chosen] = GiftSmallAmountManager::Instance().GetPopGift(position);
  if (!handled) {
    chosen = GetPopGift(position, excluded);
  }
  if (!chosen) {
    if (callback) {
      callback(false);
    }
    return false;
  }
  const GameGift& gift = chosen->Gift();
  // Time, level and count are recorded before the dialog is opened, and they stay recorded if it
  // cannot open. The event further down is sent only for an opened dialog.
  AddPopTime(gift);
  AddPopLevel(gift, DB::GameUser().Level());
  AddAutoPopCount(gift, 1);
  if (!CreateDialog(true, *chosen, callback)) {
    return false;
  }
  EventSender::ScheduleEvent<GiftAutoPopEvent>(this, *chosen);
  return true;
}

// For pops asked for by the player or another screen: no condition is checked, and neither the
// cooldown nor the automatic pop count changes.
void GiftManager::PopGift(const GiftData* data, Callback callback) {
  if (data == nullptr) {
    if (callback) {
      callback(false);
    }
    return;
  }
  CreateDialog(false, *data, std::move(callback));
}

// The data must carry a store entry with its gift row, as MakeGiftData ensures, because Gift()
// dereferences it at once. This method runs the callback itself only when opening failed;
// otherwise the dialog has it.
bool GiftManager::CreateDialog(bool is_auto_pop, const GiftData& data, Callback callback) {
  const std::string& name = data.Gift().PopPrefab;
  const bool opened = dialogs_ != nullptr && IsSafeTemplateName(name) &&
                      dialogs_->OpenGiftDialog("Prefabs/" + name, is_auto_pop, data, [callback](bool taken) {
                        // The dialog gets a callable even if the caller passed none, and calling
                        // an empty std::function would throw.
                        if (callback) {
                          callback(taken);
                        }
                      });
  if (!opened) {
    platform::Log::Error("gift ", data.Gift().Id, ": dialog template \"", name, "\" cannot open");
    if (callback) {
      callback(false);
    }
  }
  return opened;
}

// Keeps the order of the stall row's GiftIds. That order is the priority in GetPopGift, where the
// first gift that passes wins. Ids without a gift row are logged and left out.
std::vector<const GameGift*> GiftManager::GetGiftConfigs(GiftTriggerPosition position) {
  std::vector<const GameGift*> configs;
  for (const int id : GetGiftIdsByCurrentStall()) {
    const GameGift* gift = GetGiftConfig(id);
    if (gift != nullptr && Contains(gift->TriggerPositions, static_cast<int>(position))) {
      configs.push_back(gift);
    }
  }
  return configs;
}

std::optional<GiftData> GiftManager::GetPopGift(GiftTriggerPosition position,
                                                const std::set<GiftType>& excluded) {
  for (const GameGift* gift : GetGiftConfigs(position)) {
    // The trial MakeGiftData proves that the gift can be sold before AddGiftToMainScene writes a
    // home slot; otherwise an unsellable gift could take one of the limited slots.
    if (excluded.contains(static_cast<GiftType>(gift->Type)) || !IsMeetConditions(*gift) ||
        !MakeGiftData(*gift, false, 0)) {
      continue;
    }
    // The data is built a second time because the countdown depends on the slot. A gift that got
    // no slot is still popped, without a visible countdown and with the current time as its start.
    const bool has_slot = AddGiftToMainScene(*gift);
    return MakeGiftData(*gift, has_slot, GetStartShowTimeInMainScene(*gift));
  }
  return std::nullopt;
}

// Returns nothing unless the store can sell this very gift, which is how Config is kept non-null
// in the data handed out. ContinueTime is filled even when the countdown is not to be shown.
std::optional<GiftData> GiftManager::MakeGiftData(const GameGift& gift, bool is_show_continue_time,
                                                  std::int64_t start_show_time) const {
  std::shared_ptr<const StoreData> entry = GetStoreInfo(gift.StoreId);
  // Another gift's row on this store id would sell that gift under this one's records.
  if (entry == nullptr || entry->Gift() == nullptr || entry->Gift()->Id != gift.Id || !entry->IsSellable()) {
    return std::nullopt;
  }
  GiftData data;
  data.BuyType = GetBuyType(gift);
  data.BuyCostGoldCoin = GetBuyCostGoldCoin(gift);
  data.IsShowContinueTime = is_show_continue_time;
  data.StartShowTimeInMainScene = start_show_time;
  data.ContinueTime = GetContinueTime(gift);
  data.Config = std::move(entry);
  return data;
}

// The checks stop at the first failure, so CheckMeetPopConditions runs only for gifts that passed
// all the others.
bool GiftManager::IsMeetConditions(const GameGift& gift) {
  return CheckIAPInitialCompletion(gift) && CheckGiftInValidTime(gift) && CheckHasRemainingBuyCount(gift) &&
         CheckHasRemainingAutoPopCount(gift) && !CheckGiftInCooling(gift, DB::GameUser().Level()) &&
         CheckMeetPopConditions(gift);
}

// Only gifts at the original price wait for the store; free and gold-coin gifts can pop before it
// is ready.
bool GiftManager::CheckIAPInitialCompletion(const GameGift& gift) const {
  return GetBuyType(gift) != GiftBuyType::OriginalPrice || is_iap_initialized_;
}

bool GiftManager::CheckGiftInValidTime(const GameGift& gift) const {
  const std::int64_t today = Today();
  // An empty list, or -1 as its first entry, means no weekday limit.
  if (!gift.ShowWeek.empty() && gift.ShowWeek.front() != -1) {
    // Sunday is 0: day 3 after 1970-01-01 was a Sunday, and (3 + 4) % 7 = 0. Adding 7 before the
    // second remainder keeps the result in 0 to 6 for negative day numbers too.
    const int weekday = static_cast<int>(((today + kWeekdayOfDayZero) % 7 + 7) % 7);
    if (!Contains(gift.ShowWeek, weekday)) {
      return false;
    }
  }
  // Exactly one dash makes a date range. Text with none, or with two or more, sets no date limit.
  const std::size_t dash = gift.ShowTime.find('-');
  if (dash == std::string::npos || gift.ShowTime.find('-', dash + 1) != std::string::npos) {
    return true;
  }
  const std::string_view text = gift.ShowTime;
  // The end day is excluded: a range from day 100 to day 103 covers days 100, 101 and 102, and
  // equal ends match no day.
  const std::int64_t start =
      TimeTool::TotalDays(TimeTool::GetDateTimeByString(text.substr(0, dash), TimeTool::kDateFormat, true));
  const std::int64_t end =
      TimeTool::TotalDays(TimeTool::GetDateTimeByString(text.substr(dash + 1), TimeTool::kDateFormat, true));
  return start <= today && today < end;
}

// A negative limit means unlimited. With a limit of 2, a recorded count of 1 passes and 2 does
// not; a gift without a record passes without a comparison.
bool GiftManager::CheckHasRemainingBuyCount(const GameGift& gift) const {
  if (gift.CanBuyCount < 0) {
    return true;
  }
  const auto& counts = DB::GiftStalls().GiftsBoughtCount();
  const auto found = counts.find(gift.Id);
  return found == counts.end() || found->second < gift.CanBuyCount;
}

// Same reading as the buy limit. The count it compares is the one AddAutoPopCount writes for
// automatic pops.
bool GiftManager::CheckHasRemainingAutoPopCount(const GameGift& gift) const {
  if (gift.CanAutoPopCount < 0) {
    return true;
  }
  const auto& counts = DB::GiftStalls().GiftsAutoPopCount();
  const auto found = counts.find(gift.Id);
  return found == counts.end() || found->second < gift.CanAutoPopCount;
}

// The rules in PopCd are independent, and one that is still running is enough to block the gift. A
// gift that has not popped yet has no stored time or level, so no rule holds it back.
bool GiftManager::CheckGiftInCooling(const GameGift& gift, int current_level) const {
  const GiftStalls& stalls = DB::GiftStalls();
  const auto last_time = stalls.GiftsLastPopTime().find(gift.Id);
  const bool has_time = last_time != stalls.GiftsLastPopTime().end();
  const auto last_level = stalls.GiftsLastPopLevel().find(gift.Id);
  const bool has_level = last_level != stalls.GiftsLastPopLevel().end();
  for (const auto& [kind, amount] : gift.PopCd) {
    if (amount <= 0) {
      continue;
    }
    switch (static_cast<GiftPopCdType>(kind)) {
      case GiftPopCdType::IntervalMinute:
        // With an amount of 30 the gift is blocked for 1800 seconds and is free again on second
        // 1800.
        if (has_time && TimeTool::NowSeconds() < last_time->second + amount * kSecondsPerMinute) {
          return true;
        }
        break;
      case GiftPopCdType::IntervalDays:
        // Calendar days count, not hours: with an amount of 1, a pop at 23:59 is free again just
        // after midnight.
        if (has_time &&
            Today() - TimeTool::TotalDays(TimeTool::GetDateTimeBySeconds(last_time->second)) < amount) {
          return true;
        }
        break;
      case GiftPopCdType::IntervalLevelCount:
        // The bound is inclusive: with an amount of 3, a pop at level 10 blocks levels 10 to 13,
        // and level 14 is the first free one.
        if (has_level && current_level - last_level->second <= amount) {
          return true;
        }
        break;
      default:
        // An unknown kind is only logged; it does not block the gift, and the remaining rules
        // still apply.
        platform::Log::Warning("check gift in cooling error. invalid GiftPopCdType:", kind);
        break;
    }
  }
  return false;
}

void GiftManager::AddPopTime(const GameGift& gift) {
  DB::GiftStalls().SetGiftsLastPopTime(gift.Id, TimeTool::NowSeconds());
}

void GiftManager::AddPopLevel(const GameGift& gift, int current_level) {
  DB::GiftStalls().SetGiftsLastPopLevel(gift.Id, current_level);
}

// Unlimited gifts are not counted, since CheckHasRemainingAutoPopCount returns before it reads
// their count.
void GiftManager::AddAutoPopCount(const GameGift& gift, int n) {
  if (gift.CanAutoPopCount < 0) {
    return;
  }
  GiftStalls& stalls = DB::GiftStalls();
  const auto found = stalls.GiftsAutoPopCount().find(gift.Id);
  stalls.SetGiftsAutoPopCount(gift.Id, (found == stalls.GiftsAutoPopCount().end() ? 0 : found->second) + n);
}

void GiftManager::AddBuyCount(const GameGift& gift, int n) {
  if (gift.CanBuyCount < 0) {
    return;
  }
  GiftStalls& stalls = DB::GiftStalls();
  const auto found = stalls.GiftsBoughtCount().find(gift.Id);
  stalls.SetGiftsBoughtCount(gift.Id, (found == stalls.GiftsBoughtCount().end() ? 0 : found->second) + n);
}

const GameGift* GiftManager::GetGiftConfig(int id) const {
  const GameGift* gift = ConfigManager::GameGift().Find(id);
  if (gift == nullptr) {
    platform::Log::Warning("get gift config error. no find gift config. Id:", id);
  }
  return gift;
}

std::vector<const GameGift*> GiftManager::GetGiftConfig(GiftType type) const {
  std::vector<const GameGift*> gifts;
  for (const auto& [id, gift] : ConfigManager::GameGift()) {
    if (gift.Type == static_cast<int>(type)) {
      gifts.push_back(&gift);
    }
  }
  if (gifts.empty()) {
    platform::Log::Warning("get gift config error. no find gift config. GiftType:", static_cast<int>(type));
  }
  return gifts;
}

// Lists what the store can sell of this type, without checking pop conditions or limits and
// without a countdown.
std::vector<GiftData> GiftManager::GetFixedTypeGiftsData(GiftType type) const {
  std::vector<GiftData> datas;
  for (const GameGift* gift : GetGiftConfig(type)) {
    if (std::optional<GiftData> data = MakeGiftData(*gift, false, 0)) {
      datas.push_back(std::move(*data));
    }
  }
  return datas;
}

// An entry that has no gift row is logged but still returned, so callers must test Gift() as well
// as the pointer.
std::shared_ptr<const StoreData> GiftManager::GetStoreInfo(int store_id) const {
  std::shared_ptr<const StoreData> entry = GameStoreRef::Instance().GetStoreDataById(store_id);
  if (entry == nullptr || entry->Gift() == nullptr) {
    platform::Log::Warning("get store info error. no find store info or no find gift config StoreId：",
                           store_id);
  }
  return entry;
}

// One configured number holds both kind and price: -1 is free, a positive value is the price in
// gold coins, and 0 or any other negative value means the original price. So 200 gives GoldCoin
// here and a cost of 200 in GetBuyCostGoldCoin.
GiftBuyType GiftManager::GetBuyType(const GameGift& gift) {
  if (gift.BuyType == -1) {
    return GiftBuyType::Free;
  }
  return gift.BuyType > 0 ? GiftBuyType::GoldCoin : GiftBuyType::OriginalPrice;
}

int GiftManager::GetBuyCostGoldCoin(const GameGift& gift) {
  return std::max(gift.BuyType, 0);
}

// The row counts hours and the result is in seconds; zero or a negative value becomes 0, which
// GiftData reads as no countdown.
std::int64_t GiftManager::GetContinueTime(const GameGift& gift) {
  return gift.ContinueTime > 0 ? gift.ContinueTime * kSecondsPerHour : 0;
}

// Splits on digits only, so a symbol of several bytes stays whole. "$4.99" gives "$" and "4.99"
// with the symbol on the left; "4.99 €" gives "4.99" and " €", where the space stays with the
// symbol and survives when the text is put together again.
GiftManager::MoneyParts GiftManager::MoneySplit(std::string_view origin_money) {
  const std::string money(ExtendString::Trim(origin_money));
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  MoneyParts parts;
  parts.SymbolOnLeft = money.empty() || !is_digit(money.front());
  if (parts.SymbolOnLeft) {
    const auto first = std::find_if(money.begin(), money.end(), is_digit);
    if (first == money.end()) {
      // Text without a digit becomes the number as a whole, with no symbol; for "Free",
      // MoneyStrSale then fails to parse it and returns "0".
      parts.Number = money;
    } else {
      parts.Symbol.assign(money.begin(), first);
      parts.Number.assign(first, money.end());
    }
  } else {
    // The base of the reverse iterator points just past the last digit. The first character is a
    // digit in this branch, so the search cannot come back empty-handed.
    const auto last = std::find_if(money.rbegin(), money.rend(), is_digit).base();
    parts.Number.assign(money.begin(), last);
    parts.Symbol.assign(last, money.end());
  }
  parts.Number = std::string(ExtendString::Trim(parts.Number));
  return parts;
}

// Multiplies the number in a price text by sale and keeps the symbol on its side: "$1,299.00" with
// 0.5 is parsed as 1299 and gives "$649.50".
std::string GiftManager::MoneyStrSale(std::string_view origin_money, float sale) {
  if (origin_money.empty()) {
    return "";
  }
  const MoneyParts parts = MoneySplit(origin_money);
  // en-US reading: "," groups digits.
  std::string digits;
  std::copy_if(parts.Number.begin(), parts.Number.end(), std::back_inserter(digits),
               [](char c) { return c != ','; });
  double number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole text has to be consumed, because from_chars would accept just the front part: for
  // "1.299.00" it stops at the second dot, and the result is the symbol followed by "0".
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    platform::Log::Error("MoneyStrSale Exception:", " \"", parts.Number, "\" is not a number");
    return parts.Symbol + "0";
  }
  char sold[64];
  std::snprintf(sold, sizeof sold, "%.2f", number * sale);
  return parts.SymbolOnLeft ? parts.Symbol + sold : sold + parts.Symbol;
}

// The result tells whether the gift holds a home slot. Only gifts at the original price with a
// running time can have one.
bool GiftManager::AddGiftToMainScene(const GameGift& gift) {
  if (GetBuyType(gift) != GiftBuyType::OriginalPrice || gift.ContinueTime <= 0) {
    return false;
  }
  // Expired slots go first, so that they neither count towards the limit nor pass as a slot this
  // gift still holds.
  CheckGiftShowTimeEndInMainScene();
  GiftStalls& stalls = DB::GiftStalls();
  // The stored start time is left alone, so popping the gift again does not restart its countdown.
  if (stalls.GiftsShowInMainScene().contains(gift.Id)) {
    return true;
  }
  if (stalls.GiftsShowInMainScene().size() >= kMaxGiftsInMainScene) {
    return false;
  }
  stalls.SetGiftsShowInMainScene(gift.Id, TimeTool::NowSeconds());
  return true;
}

std::int64_t GiftManager::GetStartShowTimeInMainScene(const GameGift& gift) const {
  const auto& slots = DB::GiftStalls().GiftsShowInMainScene();
  const auto found = slots.find(gift.Id);
  return found == slots.end() ? TimeTool::NowSeconds() : found->second;
}

// Expired slots are removed before listing. A gift the store cannot sell at the moment is left out
// of the result but keeps its slot, so its countdown goes on.
std::vector<GiftData> GiftManager::GetGiftsInMainScene() {
  CheckGiftShowTimeEndInMainScene();
  std::vector<GiftData> datas;
  for (const auto& [id, start] : DB::GiftStalls().GiftsShowInMainScene()) {
    if (const GameGift* gift = GetGiftConfig(id)) {
      if (std::optional<GiftData> data = MakeGiftData(*gift, true, start)) {
        datas.push_back(std::move(*data));
      }
    }
  }
  return datas;
}

void GiftManager::CheckGiftShowTimeEndInMainScene() {
  GiftStalls& stalls = DB::GiftStalls();
  std::map<int, std::int64_t> slots = stalls.GiftsShowInMainScene();
  const std::size_t before = slots.size();
  // A slot ends on the very second its running time is reached. Slots of gifts that are gone from
  // the table or have lost their running time are dropped as well.
  std::erase_if(slots, [](const auto& slot) {
    const GameGift* gift = ConfigManager::GameGift().Find(slot.first);
    return gift == nullptr || gift->ContinueTime <= 0 ||
           TimeTool::NowSeconds() >= slot.second + GetContinueTime(*gift);
  });
  // Entries are only ever removed from the copy, so an equal size means nothing changed and the
  // write can be skipped.
  if (slots.size() != before) {
    stalls.SetGiftsShowInMainScene(std::move(slots));
  }
}

void GiftManager::RemoveGiftFromMainScene(const GameGift& gift) {
  GiftStalls& stalls = DB::GiftStalls();
  if (!stalls.GiftsShowInMainScene().contains(gift.Id)) {
    return;
  }
  std::map<int, std::int64_t> slots = stalls.GiftsShowInMainScene();
  slots.erase(gift.Id);
  stalls.SetGiftsShowInMainScene(std::move(slots));
}

// The counters and the home slot are updated before the managers and the event, so their handlers
// find the purchase already recorded. Rewards are dealt out here only when is_pop_reward_dialog is
// set, as the free and gold-coin paths do; the store event path passes false.
void GiftManager::PurchaseSuccess(bool is_pop_reward_dialog, const std::shared_ptr<const StoreData>& config,
                                  std::string_view dill_id) {
  const GameGift* gift = config != nullptr ? config->Gift() : nullptr;
  if (gift == nullptr) {
    return;
  }
  AddBuyCount(*gift, 1);
  RemoveGiftFromMainScene(*gift);
  GiftCombinationManager::Instance().PurchaseSuccess(*gift);
  GiftNoAdsManager::Instance().PurchaseSuccess(*gift);
  EventSender::ScheduleEvent<GiftPurchaseSuccessEvent>(this, config);
  if (is_pop_reward_dialog) {
    RewardManager::Instance().DealWithRewardByDirectPurchase(*config, dill_id, [] {});
  }
}

void GiftManager::FreePurchaseSuccess(const GiftData& data) {
  if (data.BuyType == GiftBuyType::Free) {
    PurchaseSuccess(true, data.Config, "");
  }
}

// The type is tested before TrySpend, so data of another kind costs nothing, and the purchase is
// recorded only after the coins were spent.
bool GiftManager::GoldCoinPurchaseSuccess(const GiftData& data) {
  if (data.BuyType != GiftBuyType::GoldCoin ||
      !RewardManager::Instance().TrySpend(PropType::Money, data.BuyCostGoldCoin, RewardSource::Gift)) {
    return false;
  }
  PurchaseSuccess(true, data.Config, "");
  return true;
}

// Points are added only for events marked as bought by the user, while the gift's own records are
// updated for the others too. The stall therefore moves before the purchase is recorded.
void GiftManager::OnPurchaseSuccess(const IAPBuySuccessEvent& event) {
  if (event.IsUserBuy()) {
    UpStall(event.GetStoreData().PurchasePoint());
  }
  if (event.GetStoreData().Gift() != nullptr) {
    PurchaseSuccess(false, event.Field1(), event.DillID());
  }
}

void GiftManager::OnIAPInitFinished(const IAPInitFinishedEvent&) {
  is_iap_initialized_ = true;
}

void GiftManager::InitStall() {
  SetDefaultData();
}

// Repairs the saved stall data and changes nothing when it is already in order, so it can run
// before each use. A stall of 0 or less counts as no data and starts from the default points.
void GiftManager::SetDefaultData() {
  GiftStalls& stalls = DB::GiftStalls();
  if (stalls.CurrentStall() <= 0) {
    stalls.SetPurchasePoint(gift_const::GiftStallsDefaultPurchasePoint);
    stalls.SetCurrentStall(CalculateStall(gift_const::GiftStallsDefaultPurchasePoint));
  } else {
    const int stall = Clamp(stalls.CurrentStall(), gift_const::GiftStallsMin, gift_const::GiftStallsMax);
    // Stall and points have to agree: if the saved stall is 9 and the maximum is 6, the stall
    // becomes 6 and the points become that row's threshold.
    if (stall != stalls.CurrentStall() || stalls.PurchasePoint() < 0) {
      stalls.SetCurrentStall(stall);
      const int point = CalculatePoint(stall);
      // Has to be tested before SetPurchasePoint below replaces the negative value that marks the
      // total as unusable too.
      if (stalls.PurchasePoint() < 0) {
        stalls.SetTotalPurchasePoint(point);
      }
      stalls.SetPurchasePoint(point);
    }
    const int clamped = Clamp(stalls.PurchasePoint(), gift_const::GiftStallsPurchasePointDownLimit,
                              gift_const::GiftStallsPurchasePointUpLimit);
    if (clamped != stalls.PurchasePoint()) {
      stalls.SetPurchasePoint(clamped);
    }
  }
  // Gives DaysSince a text to parse; starting from today means that no days without a purchase
  // have built up yet.
  if (stalls.LastPurchasePointUpTime().empty()) {
    stalls.SetLastPurchasePointUpTime(TodayMidnightText());
  }
  if (stalls.LastPurchasePointDownTime().empty()) {
    stalls.SetLastPurchasePointDownTime(TodayMidnightText());
  }
}

int GiftManager::GetCurrentStall() {
  SetDefaultData();
  return DB::GiftStalls().CurrentStall();
}

const GameGiftStalls* GiftManager::GetGiftStallConfig() {
  const int stall = GetCurrentStall();
  const GameGiftStalls* row = ConfigManager::GameGiftStalls().Find(stall);
  if (row == nullptr) {
    platform::Log::Warning("get gift stall config error, no find. Stall：", stall);
  }
  return row;
}

// A stall without a row gives an empty list, so the general walk finds no gift instead of failing.
std::vector<int> GiftManager::GetGiftIdsByCurrentStall() {
  const GameGiftStalls* row = GetGiftStallConfig();
  return row != nullptr ? row->GiftIds : std::vector<int>{};
}

// Relies on the rows being visited by rising threshold, as the loop stops at the first one above
// the points. With thresholds 0, 100 and 300, 100 and 150 points both give the second row; points
// below the first threshold give stall 1.
int GiftManager::CalculateStall(int point) const {
  int stall = 1;
  for (const auto& [key, row] : ConfigManager::GameGiftStalls()) {
    if (row.GiftStallsUpCondition > point) {
      break;
    }
    stall = row.Id;
  }
  return stall;
}

// The counterpart of CalculateStall: the lowest points that reach the stall, or the lower limit
// when it has no row.
int GiftManager::CalculatePoint(int stall) const {
  const GameGiftStalls* row = ConfigManager::GameGiftStalls().Find(stall);
  if (row == nullptr) {
    platform::Log::Warning("no find stall config. Stall:", stall);
    return gift_const::GiftStallsPurchasePointDownLimit;
  }
  return row->GiftStallsUpCondition;
}

// With is_add, point is a change and may be negative; otherwise it replaces the saved points. The
// result is limited first: 95 plus 20 with an upper limit of 100 stores 100. The points are saved
// even if the stall stays, but the event is sent only when it changes.
void GiftManager::SetCurrentStall(int point, bool is_add) {
  SetDefaultData();
  GiftStalls& stalls = DB::GiftStalls();
  if (is_add) {
    point += stalls.PurchasePoint();
  }
  point =
      Clamp(point, gift_const::GiftStallsPurchasePointDownLimit, gift_const::GiftStallsPurchasePointUpLimit);
  stalls.SetPurchasePoint(point);
  const int stall = CalculateStall(point);
  if (stall != stalls.CurrentStall()) {
    stalls.SetCurrentStall(stall);
    EventSender::ScheduleEvent<GiftStallChangeEvent>(this);
  }
  StallDebugLog();
}

// Both times move to today, so the decay starts over from this purchase. The total stops at its
// bound instead of overflowing, and the decay does not lower it.
void GiftManager::UpStall(int point) {
  SetDefaultData();
  GiftStalls& stalls = DB::GiftStalls();
  stalls.SetTotalPurchasePoint(DBStoredRange::SaturatedSum(stalls.TotalPurchasePoint(), point));
  stalls.SetLastPurchasePointUpTime(TodayMidnightText());
  stalls.SetLastPurchasePointDownTime(TodayMidnightText());
  SetCurrentStall(point, true);
}

void GiftManager::DownStall() {
  SetDefaultData();
  if (gift_const::GiftStallsDownIsOpen != 1) {
    return;
  }
  const GiftStalls& stalls = DB::GiftStalls();
  const std::int64_t no_buy_days = DaysSince(stalls.LastPurchasePointUpTime());
  // Covers a purchase made today and also a stored time in the future, where the day count is
  // negative.
  if (no_buy_days < 1) {
    return;
  }
  const std::int64_t since_down = DaysSince(stalls.LastPurchasePointDownTime());
  // Days already charged by an earlier decay; a clock set back charges nothing.
  const std::int64_t skip = std::max<std::int64_t>(no_buy_days - std::max<std::int64_t>(since_down, 0), 0);
  int sum = 0;
  // If the last purchase was 5 days ago and the last decay 2 days ago, skip is 3 and only days 4
  // and 5 are charged. A second call on the same day finds nothing left. The stall changes only
  // after the loop, so all these days use the same row.
  for (std::int64_t n = skip + 1; n <= no_buy_days; ++n) {
    sum += GetReducePointByNoBuyDays(static_cast<int>(n));
  }
  // When nothing was deducted the decay time stays as it is, and the same days are looked at again
  // next time.
  if (sum >= 1) {
    DB::GiftStalls().SetLastPurchasePointDownTime(TodayMidnightText());
    SetCurrentStall(-sum, true);
  }
}

// Gives the deduction for one single day, taken from the last entry whose day count has been
// reached; entries must come in rising order. With 3 days: 10 and 7 days: 20, day 2 costs 0, days
// 3 to 6 cost 10 each, and later days 20. Five uncharged days add up to 30.
int GiftManager::GetReducePointByNoBuyDays(int no_buy_days) {
  const int stall = GetCurrentStall();
  const GameGiftStalls* row = ConfigManager::GameGiftStalls().Find(stall);
  if (row == nullptr) {
    platform::Log::Warning("no find stall config. Stall:", stall, "; nothing decays");
    return 0;
  }
  int reduce = 0;
  for (const auto& [days, points] : row->GiftStallsDownCondition) {
    if (days > no_buy_days) {
      break;
    }
    reduce = points;
  }
  return reduce;
}

// Logs the stored values as they are, without running the repair.
void GiftManager::StallDebugLog() const {
  const GiftStalls& stalls = DB::GiftStalls();
  platform::Log::Info("gift stall: Stall: ", stalls.CurrentStall(),
                      "  PurchasePoint:", stalls.PurchasePoint(),
                      " LastPurchasePointUpTime:", stalls.LastPurchasePointUpTime(),
                      " LastPurchasePointDownTime:", stalls.LastPurchasePointDownTime());
}

}  // namespace escape
