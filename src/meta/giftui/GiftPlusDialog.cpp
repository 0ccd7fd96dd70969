/*
 * Builds the reward grid under its own root: a new row is instantiated whenever the previous one
 * is full, and each reward becomes a cell in the current row. The base dialog's cell and reward
 * parent are hidden first, as neither is used here.
 */
#include "meta/giftui/GiftPlusDialog.h"

#include "framework/ui/UIManager.h"
#include "meta/giftui/RewardCells.h"
#include "meta/giftui/RewardItem.h"
#include "platform/core/GameObject.h"

namespace escape {

void GiftPlusDialog::ShowItem(std::string_view items) {
  if (_cellItem != nullptr) {
    _cellItem->GetGameObject().SetActive(false);
  }
  if (_rewardParent != nullptr) {
    _rewardParent->SetActive(false);
  }
  if (_rewardParentRoot == nullptr) {
    return;
  }
  platform::GameObject* row = nullptr;
  int placed = 0;
  for (const RewardData& reward : RewardCells::ParseItems(items)) {
    // The counter is tested before it grows, so rewards 0, 4 and 8 open rows; five rewards give
    // rows of four and one. A row that fails to instantiate drops its rewards until the next row
    // begins.
    if (placed++ % kCellsPerRow == 0) {
      row = UIManager::Instantiate(_rewardRowTemplate, *_rewardParentRoot);
      if (row != nullptr) {
        row->SetActive(true);
      }
    }
    if (row != nullptr) {
      RewardCells::Place(_cellItemTemplate, *row, reward);
    }
  }
}

}  // namespace escape
