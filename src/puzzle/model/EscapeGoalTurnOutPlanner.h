#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "puzzle/model/ItemTurnOutCalculateInfo.h"

namespace escape {

class EscapeGoalData;

// Plans, for every box of the goal lanes, whether a turn-out removes it, leaves it or slides it forward and
// by how many positions. Reads the model and changes nothing.
class EscapeGoalTurnOutPlanner {
 public:
  explicit EscapeGoalTurnOutPlanner(const EscapeGoalData& goal) : goal_(goal) {}

  // only_link_id > 0 plans that one full link alone: the boxes of every other full link stay where they are.
  CalculateTurnInfoResult Calculate(CalculateWillTurnInfoFlag flag, int only_link_id = 0);

 private:
  void PrepareAllItemsWillTurnCalculateInfo(CalculateTurnInfoResult& result);
  void NarrowToScope(CalculateWillTurnInfoFlag flag, int only_link_id, CalculateTurnInfoResult& result) const;
  bool GoalItemMoveOneStep(CalculateTurnInfoResult& result) const;
  bool CheckCanMoveOneStep_InLinked(const CalculateTurnInfoResult& result, int box_id) const;
  // Every box of the link moves one more position.
  void MoveLinkOneStep(CalculateTurnInfoResult& result, int link_id) const;

  const EscapeGoalData& goal_;
  // Indexes into the plan's entries: per lane front to back, and by box id.
  std::vector<std::vector<std::size_t>> lane_entries_;
  std::unordered_map<int, std::size_t> entry_of_box_;
};

}  // namespace escape
