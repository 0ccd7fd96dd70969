#pragma once

#include <memory>
#include <vector>

#include "puzzle/model/EscapeGoalItemData.h"

namespace escape {

// One goal lane, front box first. Boxes leave it when they turn out; they never change lane.
class EscapeGoalGroupData {
 public:
  explicit EscapeGoalGroupData(int id) : id_(id) {}

  int Id() const { return id_; }
  int Count() const { return static_cast<int>(items_.size()); }
  const std::vector<std::shared_ptr<EscapeGoalItemData>>& Items() const { return items_; }
  EscapeGoalGroupState State() const { return state_; }
  void SetState(EscapeGoalGroupState state) { state_ = state; }
  bool CollectManEnable() const { return state_ != EscapeGoalGroupState::Empty; }

  void AddItem(std::shared_ptr<EscapeGoalItemData> item) { items_.push_back(std::move(item)); }

  // The front indent: the layout index of the first box that holds its place; 0 when none does.
  int GetFontIntend() const;
  // The front box, when it can take a man of a tap now.
  bool IsFirstItemCollectEnable(EscapeGoalItemData*& first_item) const;
  // The second box, when the full front box (or its whole link) lets it take men of the same tap.
  bool GetNextItem_AfterFirstLineFull(EscapeGoalItemData*& next_item) const;
  // The first box of color that is not full, whatever its state, with its list position; -1 when none.
  EscapeGoalItemData* GetFirstValidItemByColor(int color, int& index) const;
  // The first iced box that is not full, with its list position; -1 when none.
  EscapeGoalItemData* GetFirstIceLockedItem(int& index) const;

  // The first box with that id leaves the lane and is Destroyed; null when absent.
  std::shared_ptr<EscapeGoalItemData> PopOutItem(int item_id);
  // Every box Destroyed, the list emptied.
  void Release();

 private:
  int id_;
  std::vector<std::shared_ptr<EscapeGoalItemData>> items_;
  EscapeGoalGroupState state_ = EscapeGoalGroupState::Idle;
};

}  // namespace escape
