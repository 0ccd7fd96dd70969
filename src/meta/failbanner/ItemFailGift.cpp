/*
 * Fills the revive pack's banner from its store entry. Creation fetches the entry first, since
 * both the buy button and Show read it. Show can be called again: it destroys the reward cells,
 * then sets the coin cell, the other cells and the price.
 */
#include "meta/failbanner/ItemFailGift.h"

#include <vector>

#include "meta/StoreData.h"
#include "meta/failbanner/FailBannerOffer.h"
#include "meta/gift/GiftManager.h"
#include "meta/giftui/RewardCells.h"
#include "meta/giftui/RewardItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "playerdata/PropType.h"

namespace escape {

void ItemFailGift::OnCreate() {
  _storeData = GiftManager::Instance().GetStoreInfo(kRevivePackStoreId);
  FailBannerOffer::BindBuy(buyBtn, _storeData);
  Show();
}

void ItemFailGift::Show() {
  if (rewardRoot != nullptr) {
    for (RewardItem* cell : rewardRoot->GetComponentsInChildren<RewardItem>(true)) {
      cell->GetGameObject().Destroy();
    }
  }
  // Without an entry the list is empty, so the coin cell is hidden, no cells are placed and the
  // price is blank.
  const std::vector<RewardData> rewards =
      _storeData != nullptr ? RewardCells::ParseItems(_storeData->Items()) : std::vector<RewardData>{};
  // The coin cell is used when coins lead the list: coins followed by two props fill it and place
  // two more cells.
  const bool coins_first = !rewards.empty() && rewards.front().Id == static_cast<int>(PropType::Money);
  if (moneyRewardItem != nullptr) {
    moneyRewardItem->GetGameObject().SetActive(coins_first);
    if (coins_first) {
      moneyRewardItem->Init(rewards.front());
    }
  }
  if (rewardRoot != nullptr) {
    for (const RewardData& reward : rewards) {
      if (reward.Id != static_cast<int>(PropType::Money)) {
        RewardCells::Place(rewardItemTemplate, *rewardRoot, reward);
      }
    }
  }
  if (priceText != nullptr) {
    priceText->SetText(_storeData != nullptr ? _storeData->Price() : "");
  }
}

}  // namespace escape
