/*
 * Works out a turn-out as a dry run on plan entries, one per box. Calculate first marks which
 * boxes stay or leave, then narrows the removals to the asked scope, and last repeats single steps
 * until no box can move. The stepping depends on those marks, since removed boxes open gaps and
 * staying boxes block them. Linked boxes slide only together, so room in one lane can depend on
 * moves in another. The index tables are rebuilt on each call and shared by the helpers.
 */
#include "puzzle/model/EscapeGoalTurnOutPlanner.h"

#include <algorithm>

#include "puzzle/model/EscapeGoalData.h"
#include "puzzle/model/PuzzleError.h"

namespace escape {

namespace {

bool IsRemoved(const ItemTurnOutCalculateInfo& entry) {
  return entry.State == ItemTurnState::Remove || entry.State == ItemTurnState::Remove_linked;
}

int LinkIdOf(const ItemTurnOutCalculateInfo& entry) {
  const auto& link = entry.ItemData->GetLinkGroup();
  // Link ids start at 1, so 0 matches no link.
  return link ? link->Id() : 0;
}

}  // namespace

CalculateTurnInfoResult EscapeGoalTurnOutPlanner::Calculate(CalculateWillTurnInfoFlag flag,
                                                            int only_link_id) {
  CalculateTurnInfoResult result;
  PrepareAllItemsWillTurnCalculateInfo(result);
  NarrowToScope(flag, only_link_id, result);
  // The loop ends because each step brings at least one box nearer the front and no box passes the
  // one ahead of it.
  while (GoalItemMoveOneStep(result)) {
    result.HasMoveSteps = true;
  }
  return result;
}

void EscapeGoalTurnOutPlanner::PrepareAllItemsWillTurnCalculateInfo(CalculateTurnInfoResult& result) {
  lane_entries_.assign(static_cast<std::size_t>(goal_.GroupCount()), {});
  entry_of_box_.clear();
  for (int lane_id = 0; lane_id < goal_.GroupCount(); ++lane_id) {
    const EscapeGoalGroupData& lane = goal_.Item(lane_id);
    for (const auto& box : lane.Items()) {
      ItemTurnOutCalculateInfo entry;
      entry.ItemData = box;
      // The order of these tests matters. A turning lane or a running flight pins the box, even a
      // full one. A box already turning out counts as gone, so those behind can plan into its
      // place, but it is not listed as a new removal.
      if (lane.State() == EscapeGoalGroupState::Turning || box->State() == EscapeGoalItemState::Collecting) {
        entry.State = ItemTurnState::Stay;
      } else if (box->State() == EscapeGoalItemState::TurningOut) {
        entry.State = ItemTurnState::Remove;
      } else if (box->HasLinks()) {
        entry.IsLinked = true;
      } else if (box->IsFull() && box->State() == EscapeGoalItemState::Idle) {
        entry.State = ItemTurnState::Remove;
        result.WillRemoveNonLinkItems.push_back(box->Id());
      }
      // The size is read before the entry is pushed, so it equals the index the entry is about to
      // get.
      lane_entries_[static_cast<std::size_t>(lane_id)].push_back(result.Detail.size());
      entry_of_box_[box->Id()] = result.Detail.size();
      result.Detail.push_back(std::move(entry));
    }
  }
  // Links come after the lanes because entry_of_box_ must already cover the boxes; up to here a
  // linked box is only flagged.
  for (const int link_id : goal_.LinkData().GetAllWillTurnOutLinkGroupIds()) {
    const LinkGroup& link = goal_.GetLinkGroup(link_id);
    const std::vector<int>& lane_ids = link.GroupIds();
    // A link with a lane still turning waits for a later check.
    if (std::any_of(lane_ids.begin(), lane_ids.end(), [this](int lane_id) {
          return goal_.Item(lane_id).State() == EscapeGoalGroupState::Turning;
        })) {
      continue;
    }
    result.WillRemoveLinkIds.push_back(link_id);
    for (const int box_id : link.ItemIds()) {
      const auto found = entry_of_box_.find(box_id);
      if (found != entry_of_box_.end()) {
        result.Detail[found->second].State = ItemTurnState::Remove_linked;
      }
    }
  }
}

void EscapeGoalTurnOutPlanner::NarrowToScope(CalculateWillTurnInfoFlag flag, int only_link_id,
                                             CalculateTurnInfoResult& result) const {
  // An entry set back to Stay keeps its place and blocks the boxes behind it, so this has to
  // happen before any step is taken.
  for (ItemTurnOutCalculateInfo& entry : result.Detail) {
    const bool linked = entry.IsLinked || entry.State == ItemTurnState::Remove_linked;
    if (flag == CalculateWillTurnInfoFlag::LinkedOnly && !linked) {
      entry.State = ItemTurnState::Stay;
    } else if (flag == CalculateWillTurnInfoFlag::NonLinkedOnly && entry.IsLinked) {
      entry.State = ItemTurnState::Stay;
    } else if (only_link_id > 0 && entry.State == ItemTurnState::Remove_linked &&
               LinkIdOf(entry) != only_link_id) {
      entry.State = ItemTurnState::Stay;
    }
  }
  if (only_link_id > 0) {
    const bool listed = std::find(result.WillRemoveLinkIds.begin(), result.WillRemoveLinkIds.end(),
                                  only_link_id) != result.WillRemoveLinkIds.end();
    // A count and a value: one copy of the id when that link can turn out now, otherwise an empty
    // list.
    result.WillRemoveLinkIds.assign(listed ? 1 : 0, only_link_id);
  }
}

bool EscapeGoalTurnOutPlanner::GoalItemMoveOneStep(CalculateTurnInfoResult& result) const {
  for (const std::vector<std::size_t>& lane : lane_entries_) {
    // The front-most position not taken by the boxes seen so far. With the first of three boxes
    // removed, one call moves the box at 1 to 0, the next moves the box at 2 to 1, and the third
    // finds nothing to move.
    int next_free = 0;
    for (const std::size_t index : lane) {
      ItemTurnOutCalculateInfo& entry = result.Detail[index];
      if (IsRemoved(entry)) {
        continue;
      }
      const int to_index = entry.WillTurnToIndex();
      if (entry.State == ItemTurnState::Stay || to_index <= next_free) {
        next_free = to_index + 1;
        continue;
      }
      if (!entry.IsLinked) {
        ++entry.TurnStepCount;
        return true;
      }
      const LinkGroup& link = *entry.ItemData->GetLinkGroup();
      const std::vector<int>& box_ids = link.ItemIds();
      const int own_id = entry.ItemData->Id();
      // This box has just been found to have room, so only its partners are asked.
      if (std::all_of(box_ids.begin(), box_ids.end(), [&](int box_id) {
            return box_id == own_id || CheckCanMoveOneStep_InLinked(result, box_id);
          })) {
        MoveLinkOneStep(result, link.Id());
        return true;
      }
      // A blocked linked box is an obstacle for the rest of this pass, but a later pass may move
      // it once its partners have room.
      next_free = to_index + 1;
    }
  }
  return false;
}

// Walks the partner's own lane to see whether it has a gap in front. Planned at 2 behind a box at
// 0 it has room, since 1 < 2; behind a box at 1 it has none. A partner that stays or is removed
// cannot move and so holds back the whole link. A box missing from the plan, or from the lane its
// GroupId names, throws.
bool EscapeGoalTurnOutPlanner::CheckCanMoveOneStep_InLinked(const CalculateTurnInfoResult& result,
                                                            int box_id) const {
  const auto found = entry_of_box_.find(box_id);
  if (found == entry_of_box_.end()) {
    throw PuzzleError("logic err");
  }
  const ItemTurnOutCalculateInfo& own = result.Detail[found->second];
  if (own.State == ItemTurnState::Stay) {
    return false;
  }
  int next_free = 0;
  for (const std::size_t index : lane_entries_.at(static_cast<std::size_t>(own.ItemData->GroupId()))) {
    const ItemTurnOutCalculateInfo& entry = result.Detail[index];
    const bool is_own = index == found->second;
    if (IsRemoved(entry) || entry.State == ItemTurnState::Stay) {
      if (is_own) {
        return false;
      }
      if (entry.State == ItemTurnState::Stay) {
        next_free = entry.WillTurnToIndex() + 1;
      }
      continue;
    }
    if (is_own) {
      return next_free < entry.WillTurnToIndex();
    }
    next_free = entry.WillTurnToIndex() + 1;
  }
  throw PuzzleError("logic err");
}

void EscapeGoalTurnOutPlanner::MoveLinkOneStep(CalculateTurnInfoResult& result, int link_id) const {
  // All boxes of the link gain the same step, so they keep their positions relative to each other
  // across lanes.
  for (const int box_id : goal_.GetLinkGroup(link_id).ItemIds()) {
    const auto found = entry_of_box_.find(box_id);
    if (found != entry_of_box_.end()) {
      ++result.Detail[found->second].TurnStepCount;
    }
  }
}

}  // namespace escape
