/*
 * Chooses which combination gift to offer, and a loop gift from a stored order once the first is
 * bought, has run out or can't be chosen. Init parses the gift lists of each stall and has to come
 * first, because the saved record holds only indexes to look up in them. RefreshData draws up the
 * loop order, TryAutoPopGift chooses gifts, starts their show time and opens the dialog, and
 * GetGiftsInMainScene reads the same record without choosing. An index of -1 stands for no gift
 * chosen.
 */
#include "meta/gift/GiftCombinationManager.h"

#include <algorithm>
#include <charconv>

#include "framework/ConfigManager.h"
#include "framework/EventSender.h"
#include "framework/TimeTool.h"
#include "meta/gift/GiftManager.h"
#include "meta/gift/GiftTypes.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"
#include "playerdata/GiftCombination.h"

namespace escape {

namespace {

// The start times in the record are saved in this form, and StartSeconds parses them back.
std::string NowText() {
  return TimeTool::ToStringFull(TimeTool::Now());
}

// Splits at colons and accepts whole numbers only: "2:5:301" gives 2, 5 and 301. One bad part,
// such as an empty one or the "5x" in "2:5x", fails the entire text.
std::optional<std::vector<int>> ParseNumbers(std::string_view text) {
  std::vector<int> numbers;
  std::size_t start = 0;
  while (true) {
    // After the last colon find returns npos, which min turns into the end of the text.
    const std::size_t end = std::min(text.find(':', start), text.size());
    int value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + end;
    const auto [stop, error] = std::from_chars(first, last, value);
    // from_chars stops without an error at the first character that isn't a digit, so the stop
    // position has to be compared too.
    if (error != std::errc() || stop != last) {
      return std::nullopt;
    }
    numbers.push_back(value);
    if (end == text.size()) {
      return numbers;
    }
    start = end + 1;
  }
}

}  // namespace

void GiftCombinationManager::Init() {
  // Clearing lets Init run again, but it also invalidates every GiftInfo pointer taken from the
  // old lists.
  combination_gifts_.clear();
  combination_novice_gifts_.clear();
  daily_combination_loop_gifts_.clear();
  for (const auto& [key, row] : ConfigManager::GameGiftStalls()) {
    // Lists are filed under the row's stall, not the table key; of two rows with the same stall
    // the later one replaces the earlier.
    combination_gifts_[row.Stalls] = CreateGifts(row.CombinationGiftIds);
    combination_novice_gifts_[row.Stalls] = CreateGifts(row.CombinationNoviceGiftIds);
    daily_combination_loop_gifts_[row.Stalls] = CreateGifts(row.DailyCombinationLoopGiftIds);
  }
}

// Entries are separated by bars: "1:0:501|2:1:502" gives two gifts. Numbers after the third are
// ignored, and an entry whose gift id has no configuration is left out, so each stored Config is
// non-null.
std::vector<GiftCombinationManager::GiftInfo> GiftCombinationManager::CreateGifts(std::string_view text) {
  std::vector<GiftInfo> gifts;
  if (text.empty()) {
    return gifts;
  }
  std::size_t start = 0;
  // After the last entry start is size() + 1, which ends the loop. Text that ends in a bar yields
  // one more, empty entry, which is logged and skipped.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('|', start), text.size());
    const std::string_view item = text.substr(start, end - start);
    const std::optional<std::vector<int>> numbers = ParseNumbers(item);
    if (!numbers || numbers->size() < 3) {
      platform::Log::Error("gift combination entry \"", item, "\" of \"", text,
                           "\" is not type:index:giftId; the entry is skipped");
    } else if (const GameGift* gift = GiftManager::Instance().GetGiftConfig((*numbers)[2])) {
      // The text puts the type before the index, while GiftInfo takes the index first.
      gifts.push_back({(*numbers)[1], static_cast<ConditionType>((*numbers)[0]), gift});
    }
    start = end + 1;
  }
  return gifts;
}

void GiftCombinationManager::RefreshData() {
  if (DB::GiftCombination().RefreshDaily(TimeTool::Now())) {
    // Otherwise the saved order and the position in it carry on.
    SetCombinationLoopGiftOrder();
  }
}

std::optional<GiftData> GiftCombinationManager::GetGiftsInMainScene() {
  // A combination gift that is unbought and still within its time goes ahead of the loop gift.
  if (DB::GiftCombination().IsPurchasedCombinationGift() != 1) {
    if (const GiftInfo* info = GetCombinationGiftInfo();
        info != nullptr && !CheckShowTimeEnd(*info->Config)) {
      return GetGiftData(*info->Config);
    }
  }
  // Taken, run out or never chosen today: the loop gift on show, as the automatic pop offers it.
  CheckCombinationLoopGiftShowTimeEnd();
  if (const GiftInfo* info = GetCombinationLoopGiftInfo();
      info != nullptr && !CheckShowTimeEnd(*info->Config)) {
    return GetGiftData(*info->Config);
  }
  return std::nullopt;
}

// With no gift chosen yet, one is chosen now. A gift that is bought or has run out passes the turn
// to the loop gift, and one still running pops again if its conditions hold. The callback runs at
// once when nothing pops, otherwise through the dialog.
void GiftCombinationManager::TryAutoPopGift(const std::function<void()>& callback) {
  GiftCombination& record = DB::GiftCombination();
  const GiftInfo* entry = GetCombinationGiftInfo();
  // Matters only for a gift chosen earlier. One chosen below gets its start time near the end of
  // this method, so testing it would measure an older start.
  const bool ended = entry != nullptr && CheckShowTimeEnd(*entry->Config);
  if (record.ShowCombinationGiftIndex() == -1) {
    SetCombinationGift();
    entry = GetCombinationGiftInfo();
    // Nothing to choose today: the loop gifts still get their turn.
    if (entry == nullptr) {
      PopLoopGift(callback);
      return;
    }
  } else if (ended || record.IsPurchasedCombinationGift() == 1) {
    PopLoopGift(callback);
    return;
  } else if (entry == nullptr || !IsMeetConditions(*entry->Config)) {
    // A gift that is still running but fails its conditions does not hand over to the loop gift. A
    // saved index that the current list lacks ends here as well.
    if (callback) {
      callback();
    }
    return;
  }
  // Tried before the start time is written, so a gift that gives no data leaves the saved start
  // time as it was.
  if (!GetGiftData(*entry->Config)) {
    if (callback) {
      callback();
    }
    return;
  }
  // Each automatic pop restarts the show time. The data is built again afterwards because it
  // carries the start time.
  record.SetCombinationGiftStartShowTime(NowText());
  const std::optional<GiftData> data = GetGiftData(*entry->Config);
  PopGift(true, &*data, callback);
}

void GiftCombinationManager::PopLoopGift(const std::function<void()>& callback) {
  GiftCombination& record = DB::GiftCombination();
  // Clears a loop gift that has run out, so that the branch for -1 can choose the next one in this
  // same call.
  CheckCombinationLoopGiftShowTimeEnd();
  const GiftInfo* loop = nullptr;
  if (record.ShowDailyCombinationLoopGiftIndex() == -1) {
    SetCombinationLoopGift();
    // Still null when no gift in the order meets its conditions; the callback then runs without a
    // dialog.
    loop = GetCombinationLoopGiftInfo();
  } else if (loop = GetCombinationLoopGiftInfo(); loop != nullptr && !IsMeetConditions(*loop->Config)) {
    // The gift isn't popped now but stays chosen in the record, so a later call can pop it while
    // its time lasts.
    loop = nullptr;
  }
  if (loop == nullptr || !GetGiftData(*loop->Config)) {
    if (callback) {
      callback();
    }
    return;
  }
  // The start time goes first, since the data below is built from it.
  record.SetDailyCombinationLoopGiftStartShowTime(NowText());
  const std::optional<GiftData> data = GetGiftData(*loop->Config);
  PopGift(true, &*data, callback);
}

void GiftCombinationManager::PopGift(bool is_auto_pop, const GiftData* data,
                                     const std::function<void()>& callback) {
  if (data == nullptr) {
    if (callback) {
      callback();
    }
    return;
  }
  GiftManager& gifts = GiftManager::Instance();
  // The pop time, level and count and the event belong to automatic pops; otherwise only the
  // dialog is opened.
  if (is_auto_pop) {
    gifts.AddPopTime(data->Gift());
    gifts.AddPopLevel(data->Gift(), DB::GameUser().Level());
    gifts.AddAutoPopCount(data->Gift(), 1);
    EventSender::ScheduleEvent<GiftAutoPopEvent>(this, *data);
  }
  gifts.CreateDialog(is_auto_pop, *data, [callback](bool) {
    if (callback) {
      callback();
    }
  });
}

// For a combination, buying an associated gift counts as buying the offer: if 501 lists 502 and
// 503, a purchase of 502 marks it bought. For a loop gift, the index is cleared so that the next
// automatic pop chooses again. A gift other than the one on show changes nothing.
void GiftCombinationManager::PurchaseSuccess(const GameGift& gift) {
  GiftCombination& record = DB::GiftCombination();
  if (gift.Type == static_cast<int>(GiftType::Combination)) {
    const GiftInfo* info = GetCombinationGiftInfo();
    if (info != nullptr &&
        (info->Config->Id == gift.Id || std::ranges::find(info->Config->AssociatedGiftIds, gift.Id) !=
                                            info->Config->AssociatedGiftIds.end())) {
      record.SetIsPurchasedCombinationGift(1);
    }
  } else if (gift.Type == static_cast<int>(GiftType::DailyCombinationLoop)) {
    const GiftInfo* info = GetCombinationLoopGiftInfo();
    if (info != nullptr && info->Config->Id == gift.Id) {
      record.SetShowDailyCombinationLoopGiftIndex(-1);
    }
  }
}

// The gift and all its associated gifts have to pass. An associated id without a configuration
// fails the whole offer, while an empty list leaves the gift's own conditions to decide.
bool GiftCombinationManager::IsMeetConditions(const GameGift& gift) {
  GiftManager& gifts = GiftManager::Instance();
  if (!gifts.IsMeetConditions(gift)) {
    return false;
  }
  return std::ranges::all_of(gift.AssociatedGiftIds, [&gifts](int id) {
    const GameGift* associated = gifts.GetGiftConfig(id);
    return associated != nullptr && gifts.IsMeetConditions(*associated);
  });
}

// Null means the stall has no list at all; a stall whose text was empty gives an empty list
// instead. The pointer refers into the map and lasts until Init clears it.
const std::vector<GiftCombinationManager::GiftInfo>* GiftCombinationManager::ListOf(
    const std::map<int, std::vector<GiftInfo>>& lists, int stall) {
  const auto found = lists.find(stall);
  return found == lists.end() ? nullptr : &found->second;
}

const GiftCombinationManager::GiftInfo* GiftCombinationManager::GetCombinationGiftInfo() const {
  const GiftCombination& record = DB::GiftCombination();
  // The same index can occur in both kinds of list, so the saved novice flag has to pick the right
  // one.
  const auto* list =
      ListOf(record.IsCombinationNoviceGift() == 1 ? combination_novice_gifts_ : combination_gifts_,
             record.UseGiftStall());
  if (list == nullptr) {
    return nullptr;
  }
  // Matches the configured index, not the position in the list, so reordering a list does not
  // change the gift on show.
  const auto found = std::ranges::find(*list, record.ShowCombinationGiftIndex(), &GiftInfo::Index);
  return found == list->end() ? nullptr : &*found;
}

const GiftCombinationManager::GiftInfo* GiftCombinationManager::GetCombinationLoopGiftInfo() const {
  const GiftCombination& record = DB::GiftCombination();
  const auto* list = ListOf(daily_combination_loop_gifts_, record.UseGiftStall());
  if (list == nullptr) {
    return nullptr;
  }
  const auto found = std::ranges::find(*list, record.ShowDailyCombinationLoopGiftIndex(), &GiftInfo::Index);
  return found == list->end() ? nullptr : &*found;
}

// Tries the novice lists first and the regular ones only if those give no candidate. If neither
// does, the record is left as it is, and the caller sees that no gift was found.
void GiftCombinationManager::SetCombinationGift() {
  GiftCombination& record = DB::GiftCombination();
  const std::pair<const std::map<int, std::vector<GiftInfo>>*, int> sources[] = {
      {&combination_novice_gifts_, 1}, {&combination_gifts_, 0}};
  for (const auto& [lists, is_novice] : sources) {
    const auto* list = ListOf(*lists, record.UseGiftStall());
    if (list == nullptr) {
      continue;
    }
    const std::vector<GiftInfo> eligible = GetMeetConditionGifts(*list);
    // Only gifts of the winning type stay in the draw: with hints used 5 times and freezes 2
    // times, the hint gifts remain. With nothing eligible the type is None and the candidates are
    // empty.
    const ConditionType favourite = GetConditionType(GetConditions(eligible));
    std::vector<GiftInfo> candidates;
    std::ranges::copy_if(eligible, std::back_inserter(candidates),
                         [favourite](const GiftInfo& info) { return info.Type == favourite; });
    if (candidates.empty()) {
      continue;
    }
    record.SetShowCombinationGiftIndex(
        candidates[static_cast<std::size_t>(PickIndex(candidates.size()))].Index);
    // Saved together with the index, because GetCombinationGiftInfo needs both to find the gift
    // again.
    record.SetIsCombinationNoviceGift(is_novice);
    return;
  }
}

// Goes once around the saved order from the current position and takes the first gift that meets
// its conditions. For the order 3, 1, 2 at position 1 it tries 1, 2 and 3. If none fits, the
// position is back where it began and no gift is set.
void GiftCombinationManager::SetCombinationLoopGift() {
  GiftCombination& record = DB::GiftCombination();
  const auto* list = ListOf(daily_combination_loop_gifts_, record.UseGiftStall());
  // The position is checked here because the loop indexes the order with it directly.
  if (list == nullptr || !CheckValidCombinationLoopGiftOrderIndex()) {
    return;
  }
  const std::size_t tries = record.DailyCombinationLoopGiftOrder().Count();
  for (std::size_t attempt = 0; attempt < tries; ++attempt) {
    const int index = record.DailyCombinationLoopGiftOrder()[static_cast<std::size_t>(
        record.ShowDailyCombinationLoopGiftOrderIndex())];
    const auto found = std::ranges::find(*list, index, &GiftInfo::Index);
    if (found != list->end() && IsMeetConditions(*found->Config)) {
      record.SetShowDailyCombinationLoopGiftIndex(index);
      return;
    }
    CombinationLoopGiftMoveToNext();
  }
}

// Puts one gift of the favoured type at the front and keeps the rest in list order. Conditions
// aren't tested here but when a gift is chosen from the order, as they may change in between.
void GiftCombinationManager::SetCombinationLoopGiftOrder() {
  GiftCombination& record = DB::GiftCombination();
  const auto* list = ListOf(daily_combination_loop_gifts_, record.UseGiftStall());
  if (list == nullptr) {
    return;
  }
  const ConditionType favourite = GetConditionType(GetConditions(*list));
  std::vector<GiftInfo> candidates;
  std::ranges::copy_if(*list, std::back_inserter(candidates),
                       [favourite](const GiftInfo& info) { return info.Type == favourite; });
  if (candidates.empty()) {
    return;
  }
  const int picked = candidates[static_cast<std::size_t>(PickIndex(candidates.size()))].Index;
  std::vector<int> order;
  for (const GiftInfo& info : *list) {
    order.push_back(info.Index);
  }
  const auto first = std::ranges::find(order, picked);
  // Moves the picked index to the front and shifts those before it by one: 4, 5, 6, 7 with 6
  // picked becomes 6, 4, 5, 7. The index comes from this same list, so the search always finds it.
  std::rotate(order.begin(), first, first + 1);
  // Points at the gift just moved to the front.
  record.SetShowDailyCombinationLoopGiftOrderIndex(0);
  record.DailyCombinationLoopGiftOrder().Set(std::move(order), true);
}

// Steps through the order and wraps at its end: with three gifts the position goes 0, 1, 2, 0. The
// loop gift's start time is set to now at each step.
void GiftCombinationManager::CombinationLoopGiftMoveToNext() {
  GiftCombination& record = DB::GiftCombination();
  const int count = static_cast<int>(record.DailyCombinationLoopGiftOrder().Count());
  const int next = record.ShowDailyCombinationLoopGiftOrderIndex() + 1;
  record.SetShowDailyCombinationLoopGiftOrderIndex(next >= count ? 0 : next);
  record.SetDailyCombinationLoopGiftStartShowTime(NowText());
}

void GiftCombinationManager::CheckCombinationLoopGiftShowTimeEnd() {
  const GiftInfo* info = GetCombinationLoopGiftInfo();
  if (info != nullptr && CheckShowTimeEnd(*info->Config)) {
    // Frees the place for the next loop gift; the position in the order is not touched.
    DB::GiftCombination().SetShowDailyCombinationLoopGiftIndex(-1);
  }
}

// Turns away an empty order and a saved position outside it, such as position 3 in an order of
// three.
bool GiftCombinationManager::CheckValidCombinationLoopGiftOrderIndex() const {
  const GiftCombination& record = DB::GiftCombination();
  const int position = record.ShowDailyCombinationLoopGiftOrderIndex();
  return record.DailyCombinationLoopGiftOrder().Count() > 0 && position >= 0 &&
         position < static_cast<int>(record.DailyCombinationLoopGiftOrder().Count());
}

// A gift without a saved start counts as starting now, so it has its full time ahead.
std::int64_t GiftCombinationManager::StartSeconds(const std::string& text) {
  return text.empty() ? TimeTool::NowSeconds() : TimeTool::TotalSeconds(TimeTool::ParseFull(text, true));
}

// The type decides which saved start applies. A gift started at second 1000 with 600 seconds to
// run is still on at 1599 and has ended at 1600.
bool GiftCombinationManager::CheckShowTimeEnd(const GameGift& gift) const {
  const GiftCombination& record = DB::GiftCombination();
  const std::int64_t start = StartSeconds(gift.Type == static_cast<int>(GiftType::Combination)
                                              ? record.CombinationGiftStartShowTime()
                                              : record.DailyCombinationLoopGiftStartShowTime());
  return TimeTool::NowSeconds() >= start + GiftManager::GetContinueTime(gift);
}

std::optional<GiftData> GiftCombinationManager::GetGiftData(const GameGift& gift) const {
  const bool is_combination = gift.Type == static_cast<int>(GiftType::Combination);
  // The record keeps start times for these two types alone, so a gift of another type gets a
  // warning and no data.
  if (!is_combination && gift.Type != static_cast<int>(GiftType::DailyCombinationLoop)) {
    platform::Log::Warning("gift combination gift type error. Type:", gift.Type);
    return std::nullopt;
  }
  const GiftCombination& record = DB::GiftCombination();
  return GiftManager::Instance().MakeGiftData(
      gift, true,
      StartSeconds(is_combination ? record.CombinationGiftStartShowTime()
                                  : record.DailyCombinationLoopGiftStartShowTime()));
}

std::vector<GiftCombinationManager::GiftInfo> GiftCombinationManager::GetMeetConditionGifts(
    const std::vector<GiftInfo>& entries) {
  std::vector<GiftInfo> eligible;
  std::ranges::copy_if(entries, std::back_inserter(eligible),
                       [this](const GiftInfo& info) { return IsMeetConditions(*info.Config); });
  return eligible;
}

// Gives one pair for each type, in order of first appearance: hint, hint, freeze becomes a pair
// for hint and one for freeze, each with its use count from the record.
std::vector<std::pair<GiftCombinationManager::ConditionType, int>> GiftCombinationManager::GetConditions(
    const std::vector<GiftInfo>& entries) {
  std::vector<std::pair<ConditionType, int>> conditions;
  for (const GiftInfo& info : entries) {
    if (std::ranges::find(conditions, info.Type, &std::pair<ConditionType, int>::first) == conditions.end()) {
      conditions.emplace_back(info.Type, GetTimesByConditionType(info.Type));
    }
  }
  return conditions;
}

// The type with the highest count wins. In a tie gold coins go first, otherwise PickIndex decides:
// coins 3, hints 3 and freezes 1 give coins, while hints 3, freezes 3 and coins 1 leave it between
// hints and freezes.
GiftCombinationManager::ConditionType GiftCombinationManager::GetConditionType(
    const std::vector<std::pair<ConditionType, int>>& conditions) {
  if (conditions.empty()) {
    return ConditionType::None;
  }
  // A lone type wins whatever its count, even the -1 of a type that has no counter.
  if (conditions.size() == 1) {
    return conditions.front().first;
  }
  std::vector<int> counts;
  for (const auto& condition : conditions) {
    counts.push_back(condition.second);
  }
  const std::vector<std::size_t> tied = GetMaxIndices(counts);
  if (tied.size() == 1) {
    return conditions[tied.front()].first;
  }
  for (const std::size_t position : tied) {
    if (conditions[position].first == ConditionType::GoldCoin) {
      return ConditionType::GoldCoin;
    }
  }
  // PickIndex chooses among the tied entries, whose values are in turn positions in conditions,
  // hence the double lookup.
  return conditions[tied[static_cast<std::size_t>(PickIndex(tied.size()))]].first;
}

int GiftCombinationManager::GetTimesByConditionType(ConditionType type) {
  const GiftCombination& record = DB::GiftCombination();
  switch (type) {
    case ConditionType::GoldCoin:
      return record.LastDailyUseGoldCoinTimes();
    case ConditionType::Hint:
      return record.LastDailyUsedHintPropTimes();
    case ConditionType::Freeze:
      return record.LastDailyUsedFreezePropTimes();
    case ConditionType::Refresh:
      return record.LastDailyUsedRefreshPropTimes();
    default:
      // Ranks a type without a counter below one whose count is 0.
      return -1;
  }
}

// Returns every position that holds the maximum, in rising order: 2, 5, 5 gives 1 and 2. The empty
// case has to leave early, because max_element would return the end, which can't be read.
std::vector<std::size_t> GiftCombinationManager::GetMaxIndices(const std::vector<int>& counts) {
  std::vector<std::size_t> positions;
  if (counts.empty()) {
    return positions;
  }
  const int max = *std::ranges::max_element(counts);
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (counts[i] == max) {
      positions.push_back(i);
    }
  }
  return positions;
}

}  // namespace escape
