/*
 * Orders the row's entries by the count of their first reward before filling the slots.
 */
#include "meta/store/StoreGoldRoot.h"

#include <algorithm>

#include "framework/RewardDataExtend.h"
#include "meta/store/StoreGoldItem.h"

namespace escape {
namespace {

// An entry without rewards counts as 0 and so sorts ahead of packs with a positive count.
int FirstRewardCount(const StoreData& config) {
  const std::vector<RewardData> rewards = RewardDataExtend::ParseList(config.Items(), "|", ":");
  return rewards.empty() ? 0 : rewards.front().Count;
}

}  // namespace

void StoreGoldRoot::Init(const StoreListInfo& info) {
  StoreItemInBoard::Init(info);
  // Sorting a copy keeps Info() in its given order.
  std::vector<std::shared_ptr<const StoreData>> configs = info.Configs;
  // Stable, so packs with equal counts keep their relative order.
  std::stable_sort(configs.begin(), configs.end(),
                   [](const auto& a, const auto& b) { return FirstRewardCount(*a) < FirstRewardCount(*b); });
  StoreOfferItem::InitSlots(items_, configs);
}

}  // namespace escape
