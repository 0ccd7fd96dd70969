/*
 * Holds the state of one goal box: men counted towards its goal, men still in flight, ice left and
 * its part in a link. Counting a man and registering his flight are separate calls, and the box is
 * ready to turn out once it is full and Idle. It starts unlinked until InitLinkState replaces the
 * link state.
 */
#pragma once

#include <vector>

#include "puzzle/model/ItemLinkState.h"
#include "puzzle/model/PuzzleTypes.h"
#include "puzzle/model/SmallIdSet.h"

namespace escape {

// One goal box. A man is counted the moment he is assigned, long before his flight ends.
class EscapeGoalItemData {
 public:
  EscapeGoalItemData(int id, int color_id, int goal_count, bool is_hidden, int ice_count);

  int Id() const { return id_; }
  int ColorId() const { return color_id_; }
  int GoalCount() const { return goal_count_; }
  bool IsHidden() const { return is_hidden_; }
  int OriginIceCount() const { return origin_ice_count_; }
  int GroupId() const { return group_id_; }
  int LayoutIndex() const { return layout_index_; }
  EscapeGoalItemState State() const { return state_; }
  int IceRemainLockNum() const { return ice_remain_lock_num_; }
  const std::vector<int>& CollectedList() const { return collected_list_; }
  bool IsManCollecting(int man_id) const { return collecting_contents_.Contains(man_id); }

  bool IsFull() const { return static_cast<int>(collected_list_.size()) >= goal_count_; }
  // Goes below zero when more men are added than the goal asks for, since AddContent sets no
  // limit; IsFull still holds then.
  int RemainNeedCount() const { return goal_count_ - static_cast<int>(collected_list_.size()); }
  bool IsIceLocked() const { return ice_remain_lock_num_ > 0; }
  bool HasLinks() const { return link_state_.HasLink(); }
  const std::shared_ptr<LinkGroup>& GetLinkGroup() const { return link_state_.Group(); }
  const ItemLinkState& LinkState() const { return link_state_; }
  // Full is not enough while men are in flight: with a goal of 3, the third assigned man makes
  // IsFull true, but the state stays Collecting until the last flight is removed.
  bool WillTurnOut() const { return IsFull() && state_ == EscapeGoalItemState::Idle; }

  void Init(int layout_index) { layout_index_ = layout_index; }
  void AttachGroup(int lane_id) { group_id_ = lane_id; }
  void InitLinkState(ItemLinkState state) { link_state_ = std::move(state); }

  void AddContent(int man_id);
  void AddContents(const std::vector<int>& man_ids);
  void AddCollectingContent(int man_id);
  void RemoveCollectingContent(int man_id);
  void SetTurningOut() { state_ = EscapeGoalItemState::TurningOut; }
  void SetTurningOutWithLink() { state_ = EscapeGoalItemState::TurningOut; }
  void SetIndexMoved(int index) { layout_index_ = index; }
  void BreakIce(int score);
  void Release() { state_ = EscapeGoalItemState::Destroyed; }

 private:
  int id_;
  int color_id_;
  int goal_count_;
  bool is_hidden_;
  int origin_ice_count_;
  // The turn-out planner uses this as a lane index, so AttachGroup has to run first; the default 0
  // is itself a real lane.
  int group_id_ = 0;
  int layout_index_ = 0;
  std::vector<int> collected_list_;
  SmallIdSet collecting_contents_;
  EscapeGoalItemState state_ = EscapeGoalItemState::Idle;
  ItemLinkState link_state_;
  // Counts down from origin_ice_count_, which keeps the starting value.
  int ice_remain_lock_num_;
};

}  // namespace escape
