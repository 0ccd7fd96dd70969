#pragma once

#include <map>
#include <memory>
#include <vector>

#include "puzzle/model/EscapeGoalItemData.h"

namespace escape {

// The turn-out plan of one box.
struct ItemTurnOutCalculateInfo {
  ItemTurnState State = ItemTurnState::None;
  std::shared_ptr<EscapeGoalItemData> ItemData;
  // Positions the box moves forward.
  int TurnStepCount = 0;
  bool IsLinked = false;

  int WillTurnToIndex() const { return ItemData->LayoutIndex() - TurnStepCount; }
};

// One turn-out calculation: a plan entry for every box, lane by lane in lane order, front to back.
struct CalculateTurnInfoResult {
  std::vector<ItemTurnOutCalculateInfo> Detail;
  std::vector<int> WillRemoveNonLinkItems;
  std::vector<int> WillRemoveLinkIds;
  bool HasMoveSteps = false;

  bool IsLinkedEmpty() const { return WillRemoveLinkIds.empty(); }
  bool IsEmpty() const { return IsLinkedEmpty() && WillRemoveNonLinkItems.empty() && !HasMoveSteps; }

  // Lane id to the lane's entries, front to back, that turn out or move; lanes with none are left out.
  std::map<int, std::vector<ItemTurnOutCalculateInfo>> GetWillTurnGroups() const {
    std::map<int, std::vector<ItemTurnOutCalculateInfo>> groups;
    for (const ItemTurnOutCalculateInfo& entry : Detail) {
      const bool turns = entry.State == ItemTurnState::Remove ||
                         entry.State == ItemTurnState::Remove_linked ||
                         (entry.State == ItemTurnState::None && entry.TurnStepCount > 0);
      if (turns) {
        groups[entry.ItemData->GroupId()].push_back(entry);
      }
    }
    return groups;
  }
};

}  // namespace escape
