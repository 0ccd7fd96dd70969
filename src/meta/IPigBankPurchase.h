#pragma once

#include <string_view>

namespace escape {

// The piggy bank's side of a taken piggy offer; the bank implements it and start-up hands it to
// RewardManager::SetPigBankPurchase.
class IPigBankPurchase {
 public:
  virtual ~IPigBankPurchase() = default;
  // Pays the bank out into the bag with the transaction id; false when nothing was paid.
  virtual bool GotBuyReward(std::string_view dill_id) = 0;
};

}  // namespace escape
