#pragma once

#include <string_view>
#include <vector>

#include "framework/RewardData.h"

namespace platform {
class GameObject;
}

namespace escape {

class RewardItem;

// Reward cells made from a cell template: each copy is placed under its parent, shown and filled.
class RewardCells {
 public:
  // Null, logged, when the template cannot be placed or carries no RewardItem.
  static RewardItem* Place(std::string_view cell_template, platform::GameObject& parent,
                           const RewardData& reward);
  // Hides the template cell standing in a dialog and places one filled copy per reward row of `items` under
  // `parent` (nothing without a parent).
  static void Fill(RewardItem* template_cell, std::string_view cell_template, platform::GameObject* parent,
                   std::string_view items);
  // The rows of an offer's items text ("id:count|id:count"); rows that do not read are logged and passed
  // over.
  static std::vector<RewardData> ParseItems(std::string_view items);
};

}  // namespace escape
