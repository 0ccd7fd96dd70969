/*
 * Splits a bundle's rewards between the coin display and the prop slots. A coin reward of 500
 * shows "x500" and takes no slot.
 */
#include "meta/store/StoreBlendItemsLayout.h"

#include <string>

#include "meta/store/StorePropCountItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "playerdata/GameBag.h"
#include "playerdata/PropType.h"

namespace escape {

void StoreBlendItemsLayout::SetupUI(const std::vector<RewardData>& rewards) {
  std::size_t next_prop = 0;
  for (const RewardData& reward : rewards) {
    if (reward.Id == static_cast<int>(PropType::Money)) {
      if (coin_icon_ != nullptr) {
        coin_icon_->SetSprite(GameBag::GetMoneySpritePath(reward.Count));
      }
      if (coin_text_ != nullptr) {
        coin_text_->SetText("x" + std::to_string(reward.Count));
      }
      continue;
    }
    if (next_prop < prop_items_.size() && prop_items_[next_prop] != nullptr) {
      prop_items_[next_prop]->GetGameObject().SetActive(true);
      prop_items_[next_prop]->SetInfo(reward.Id, reward.Count);
    }
    // Counts the reward even when its slot is null or past the end, so each later reward keeps its
    // own position: the third non-coin reward goes to slot 2 whether or not slot 1 is set.
    ++next_prop;
  }
}

}  // namespace escape
