#pragma once

#include <memory>
#include <string_view>

#include "framework/Singleton.h"
#include "meta/IPigBankPurchase.h"

namespace escape {

class StoreData;

// The piggy bank: won levels put coins into it up to a cap; once it holds the minimum its offer can be taken,
// which pays out what it holds (never less than the minimum) and empties it. Its dialog is due to open by
// itself once per filling.
class PigBankManager final : public Singleton<PigBankManager>, public IPigBankPurchase {
 public:
  // The player's level reached cf_pig_const.UnlockLevel, or review mode is on.
  bool IsUnlock() const;
  // The first offer of purchase type Pig; null when the catalogue has none.
  std::shared_ptr<escape::StoreData> StoreData() const;
  bool IsCanBuy() const;
  bool IsFull() const;
  // Coins added since the entrance last flew them (in memory).
  int AnimAddGold() const { return anim_add_gold_; }
  void ClearAnimGold() { anim_add_gold_ = 0; }

  // At start-up and after a configuration reload: a review-mode player at level 1 starts at the minimum.
  void InitData();
  // After a won level with cf_pig_const.FillGoldCount.
  void AddGold(int num);
  // The piggy offer was taken: the payout goes to the bag with the order's id and the bank is emptied, as
  // one stored change; then the payout dialog opens.
  bool GotBuyReward(std::string_view dill_id) override;

 private:
  friend class Singleton<PigBankManager>;
  PigBankManager() = default;

  int anim_add_gold_ = 0;
};

}  // namespace escape
