/*
 * Writes coin rewards straight into the dialog's template cell instead of copying it; without a
 * coin row, or without the cell, nothing is changed.
 */
#include "meta/giftui/GiftGoldDialog.h"

#include "meta/giftui/RewardCells.h"
#include "meta/giftui/RewardItem.h"
#include "platform/core/GameObject.h"
#include "playerdata/PropType.h"

namespace escape {

void GiftGoldDialog::ShowItem(std::string_view items) {
  if (_cellItem == nullptr) {
    return;
  }
  for (const RewardData& reward : RewardCells::ParseItems(items)) {
    if (reward.Id == static_cast<int>(PropType::Money)) {
      _cellItem->Init(reward);
    }
  }
}

}  // namespace escape
