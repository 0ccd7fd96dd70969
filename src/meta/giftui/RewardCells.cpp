/*
 * Turns an offer's items text into visible reward cells: the text is parsed into rewards, and each
 * reward gets its own filled copy of the cell template.
 */
#include "meta/giftui/RewardCells.h"

#include "framework/RewardDataExtend.h"
#include "framework/ui/UIManager.h"
#include "meta/giftui/RewardItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {

RewardItem* RewardCells::Place(std::string_view cell_template, platform::GameObject& parent,
                               const RewardData& reward) {
  platform::GameObject* copy = UIManager::Instantiate(cell_template, parent);
  RewardItem* cell = copy != nullptr ? copy->GetComponent<RewardItem>() : nullptr;
  // One check covers both failures, no copy made and a copy without a RewardItem.
  if (cell == nullptr) {
    platform::Log::Error("reward cell: \"", cell_template, "\" gives no reward cell");
    return nullptr;
  }
  copy->SetActive(true);
  cell->Init(reward);
  return cell;
}

void RewardCells::Fill(RewardItem* template_cell, std::string_view cell_template,
                       platform::GameObject* parent, std::string_view items) {
  // Hiding comes before the parent check, so the template cell disappears even when no copies can
  // be placed.
  if (template_cell != nullptr) {
    template_cell->GetGameObject().SetActive(false);
  }
  if (parent == nullptr) {
    return;
  }
  for (const RewardData& reward : ParseItems(items)) {
    Place(cell_template, *parent, reward);
  }
}

std::vector<RewardData> RewardCells::ParseItems(std::string_view items) {
  // "3:5|7:1" gives two rewards, id 3 with count 5 and id 7 with count 1.
  return RewardDataExtend::ParseList(items, "|", ":");
}

}  // namespace escape
