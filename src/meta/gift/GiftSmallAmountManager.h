#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "framework/OfferConfigRecords.h"
#include "framework/Singleton.h"
#include "meta/gift/GiftData.h"
#include "meta/gift/GiftTypes.h"

namespace escape {

// The small-amount gifts of the stall, in groups ranked inside: the lowest-ranked gift of a group still in
// its window and limits is the one in turn. Once any group has a gift in turn at a position, the small-amount
// rule decides that pop alone, even when that gift is blocked (cooling, labels): then nothing pops.
class GiftSmallAmountManager final : public Singleton<GiftSmallAmountManager> {
 public:
  // (handled, gift): handled true means the ordinary gifts are not consulted.
  std::pair<bool, std::optional<GiftData>> GetPopGift(GiftTriggerPosition position);
  std::vector<const GameGift*> GetGiftConfigs(GiftTriggerPosition position) const;
  // Show window, takes left and automatic pops left.
  bool IsCanShow(const GameGift& gift) const;
  // Store ready, not cooling at the player's level, label conditions.
  bool IsMeetConditions(const GameGift& gift) const;
};

}  // namespace escape
