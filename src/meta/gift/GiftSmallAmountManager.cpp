/*
 * Picks at most one small-amount gift to pop at a trigger position. The stall's gifts that list
 * the position are split by group and ranked inside each group, and the first showable member of a
 * group then has to pass the stricter conditions before it is placed on the main scene. No state
 * is kept here: limits, cooling and slots are read and changed through GiftManager.
 */
#include "meta/gift/GiftSmallAmountManager.h"

#include <algorithm>
#include <map>

#include "meta/gift/GiftManager.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"

namespace escape {

std::pair<bool, std::optional<GiftData>> GiftSmallAmountManager::GetPopGift(GiftTriggerPosition position) {
  std::vector<int> group_order;
  std::map<int, std::vector<const GameGift*>> groups;
  for (const GameGift* gift : GetGiftConfigs(position)) {
    // Group and order must both be positive; a row with 0 in either is logged and takes no part.
    if (gift->IsSmallAmountGift != 1 || gift->SmallAmountGiftGroup <= 0 || gift->SmallAmountGiftOrder <= 0) {
      platform::Log::Warning("small amount gift config error. Id:", gift->Id);
      continue;
    }
    auto [group, inserted] = groups.try_emplace(gift->SmallAmountGiftGroup);
    // The map is ordered by group id, so the stall's order is kept apart: gifts of groups 7, 3, 7
    // are tried as 7, then 3.
    if (inserted) {
      group_order.push_back(gift->SmallAmountGiftGroup);
    }
    group->second.push_back(gift);
  }
  GiftManager& gifts = GiftManager::Instance();
  bool handled = false;
  for (const int group_id : group_order) {
    std::vector<const GameGift*>& members = groups[group_id];
    std::ranges::stable_sort(members, {}, &GameGift::SmallAmountGiftOrder);
    const auto in_turn =
        std::ranges::find_if(members, [this](const GameGift* gift) { return IsCanShow(*gift); });
    if (in_turn == members.end()) {
      continue;
    }
    // Set before the conditions are tested, so a blocked gift still uses up its group's turn and
    // lower-ranked members are not tried. The next group still is; if none yields a gift, the
    // result is (true, nullopt).
    handled = true;
    const GameGift& gift = **in_turn;
    // This build only tests that data can be made. The one returned is made after
    // AddGiftToMainScene, because it carries the slot result and the start time.
    if (!gifts.MakeGiftData(gift, false, 0) || !IsMeetConditions(gift)) {
      continue;
    }
    const bool has_slot = gifts.AddGiftToMainScene(gift);
    return {true, gifts.MakeGiftData(gift, has_slot, gifts.GetStartShowTimeInMainScene(gift))};
  }
  return {handled, std::nullopt};
}

std::vector<const GameGift*> GiftSmallAmountManager::GetGiftConfigs(GiftTriggerPosition position) const {
  GiftManager& gifts = GiftManager::Instance();
  const GameGiftStalls* row = gifts.GetGiftStallConfig();
  std::vector<const GameGift*> configs;
  if (row == nullptr) {
    return configs;
  }
  for (const int id : row->SmallAmountGiftIds) {
    const GameGift* gift = gifts.GetGiftConfig(id);
    if (gift != nullptr && std::ranges::find(gift->TriggerPositions, static_cast<int>(position)) !=
                               gift->TriggerPositions.end()) {
      configs.push_back(gift);
    }
  }
  return configs;
}

bool GiftSmallAmountManager::IsCanShow(const GameGift& gift) const {
  const GiftManager& gifts = GiftManager::Instance();
  return gifts.CheckGiftInValidTime(gift) && gifts.CheckHasRemainingBuyCount(gift) &&
         gifts.CheckHasRemainingAutoPopCount(gift);
}

bool GiftSmallAmountManager::IsMeetConditions(const GameGift& gift) const {
  GiftManager& gifts = GiftManager::Instance();
  return gifts.CheckIAPInitialCompletion(gift) && !gifts.CheckGiftInCooling(gift, DB::GameUser().Level()) &&
         gifts.CheckMeetPopConditions(gift);
}

}  // namespace escape
