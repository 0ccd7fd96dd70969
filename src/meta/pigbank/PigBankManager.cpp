/*
 * Fills the piggy bank, decides whether its offer can be taken, and pays it out. The stored
 * PigBank record holds the coins and the pop flags, and the manager itself keeps just the coins
 * waiting to be animated. AddGold arms the pop once the minimum is reached, and GotBuyReward
 * empties the bank and clears both flags, so the next filling can arm it again.
 */
#include "meta/pigbank/PigBankManager.h"

#include <algorithm>

#include "framework/ConstGroups.h"
#include "meta/GameStoreRef.h"
#include "meta/PurchaseType.h"
#include "meta/StoreData.h"
#include "meta/pigbank/PigBankRewardDialog.h"
#include "playerdata/AppStoreReviewMode.h"
#include "playerdata/DB.h"
#include "playerdata/DBTransaction.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameUser.h"
#include "playerdata/PigBank.h"

namespace escape {

bool PigBankManager::IsUnlock() const {
  return DB::GameUser().Level() >= cf_pig_const::UnlockLevel || AppStoreReviewMode::IsOn();
}

std::shared_ptr<escape::StoreData> PigBankManager::StoreData() const {
  const auto entries = GameStoreRef::Instance().GetDirectPurchasesByType(PurchaseType::Pig);
  return entries.empty() ? nullptr : entries.front();
}

bool PigBankManager::IsCanBuy() const {
  return DB::PigBank().Gold() >= cf_pig_const::CanBuyMinGoldCount;
}

bool PigBankManager::IsFull() const {
  return DB::PigBank().Gold() >= cf_pig_const::MaxGoldCount;
}

void PigBankManager::InitData() {
  if (AppStoreReviewMode::IsOn() && DB::GameUser().Level() == 1) {
    DB::PigBank().SetGold(cf_pig_const::CanBuyMinGoldCount);
  }
}

void PigBankManager::AddGold(int num) {
  PigBank& bank = DB::PigBank();
  if (!IsUnlock() || bank.Gold() == cf_pig_const::MaxGoldCount) {
    return;
  }
  // The inner max keeps the upper bound from dropping below 0, because std::clamp is undefined
  // when its bounds are reversed.
  bank.SetGold(std::clamp(bank.Gold() + num, 0, std::max(cf_pig_const::MaxGoldCount, 0)));
  anim_add_gold_ += num;
  if (IsCanBuy() && !bank.PopEnd()) {
    bank.SetCanPop(true);
  }
}

bool PigBankManager::GotBuyReward(std::string_view dill_id) {
  PigBank& bank = DB::PigBank();
  // Read before the bank is emptied below. With a minimum of 500, a bank of 800 pays 800 and a
  // bank of 300 pays 500.
  const int payout = std::max(bank.Gold(), cf_pig_const::CanBuyMinGoldCount);
  {
    DBTransaction transaction;
    DB::GameBag().ModifyCount(PropType::Money, payout, true, RewardSource::PigBank, dill_id);
    bank.SetGold(0);
    bank.SetCanPop(false);
    bank.SetPopEnd(false);
  }
  PigBankRewardDialog::Create(payout);
  return true;
}

}  // namespace escape
