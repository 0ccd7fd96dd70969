/*
 * Keeps a goal box's counted men, running flights and ice up to date, and passes changes in
 * fullness and flights on to its link. AddContent decides when the box becomes full, while the
 * collecting calls decide when it is Idle again. WillTurnOut needs both.
 */
#include "puzzle/model/EscapeGoalItemData.h"

#include <algorithm>

namespace escape {

EscapeGoalItemData::EscapeGoalItemData(int id, int color_id, int goal_count, bool is_hidden, int ice_count)
    : id_(id),
      color_id_(color_id),
      goal_count_(goal_count),
      is_hidden_(is_hidden),
      origin_ice_count_(ice_count),
      link_state_(ItemLinkState::Non(id, 0)),
      ice_remain_lock_num_(ice_count) {}

void EscapeGoalItemData::AddContent(int man_id) {
  collected_list_.push_back(man_id);
  if (IsFull() && link_state_.HasLink()) {
    link_state_.SetCurrentItemFull();
  }
}

void EscapeGoalItemData::AddContents(const std::vector<int>& man_ids) {
  for (const int man_id : man_ids) {
    AddContent(man_id);
  }
}

void EscapeGoalItemData::AddCollectingContent(int man_id) {
  collecting_contents_.Insert(man_id);
  state_ = EscapeGoalItemState::Collecting;
  link_state_.SetCollectingRunning(true);
}

void EscapeGoalItemData::RemoveCollectingContent(int man_id) {
  collecting_contents_.Erase(man_id);
  if (!collecting_contents_.Empty()) {
    return;
  }
  // Reached only after the last flight: with men 4 and 7 in flight, removing 4 returns early and
  // removing 7 gets here.
  state_ = EscapeGoalItemState::Idle;
  if (link_state_.IsCollecting()) {
    link_state_.SetCollectingRunning(false);
  }
}

void EscapeGoalItemData::BreakIce(int score) {
  // The floor at zero makes 2 remaining and a score of 5 end at 0, not -3.
  ice_remain_lock_num_ = std::max(0, ice_remain_lock_num_ - score);
}

}  // namespace escape
