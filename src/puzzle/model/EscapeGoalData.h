#pragma once

#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "puzzle/model/EscapeDataListener_BoxLayoutChanged.h"
#include "puzzle/model/EscapeGoalGroupData.h"
#include "puzzle/model/EscapeGoalLinksData.h"
#include "puzzle/model/ItemTurnOutCalculateInfo.h"
#include "puzzle/model/RemoveOnCopyList.h"

namespace escape {

// The goal lanes of one level: boxes by lane and by id, links, scores, the box choice of a tap and the forced
// choice, and the application of turn-outs. Lane ids are their indexes in document order.
class EscapeGoalData {
 public:
  using BoxLayoutListeners = RemoveOnCopyList<EscapeDataListener_BoxLayoutChanged>;

  // lanes: front box first, each box's layout index already set. A repeated box id or a link naming an
  // unknown or repeated box throws.
  EscapeGoalData(std::vector<std::vector<std::shared_ptr<EscapeGoalItemData>>> lanes,
                 EscapeGoalLinksData link_data);

  int GroupCount() const { return static_cast<int>(goals_.size()); }
  EscapeGoalGroupData& Item(int lane_id) { return *goals_.at(static_cast<std::size_t>(lane_id)); }
  const EscapeGoalGroupData& Item(int lane_id) const { return *goals_.at(static_cast<std::size_t>(lane_id)); }
  // Boxes not yet turned out; 0 is the victory test.
  int ExistsItemsCount() const { return static_cast<int>(goal_item_dict_.size()); }
  int TotalItemCount() const { return total_item_count_; }
  int TotalScore() const { return total_score_; }
  int CollectedScore() const { return collected_score_; }
  void AddScore(int count) { collected_score_ += count; }

  // The live box with that id, or null.
  EscapeGoalItemData* GoalItem(int goal_id) const;
  std::vector<int> GetGroupIntend() const;

  // The box choice of a tap: least remaining need, then lowest lane, then lowest box id among enabled front
  // boxes of the colour; else the second box of a lane already given a man in this tap. False with 0, 0.
  bool TryGetFirstValidGoalItem(int goal_color, const std::set<int>& already_picked_groups, int& group_idx,
                                int& goal_id) const;
  // The forced choice: the open box of the colour nearest the front in any lane, whatever its state, hiding
  // or ice (lower lane on ties); positions from 100 on are never chosen. Null when none.
  EscapeGoalItemData* FindFirstValidColorItem(int color) const;
  EscapeGoalItemData* FindFirstIceLockedItem() const;
  // Colours of the Idle, not full boxes at list position line_index of every lane.
  std::set<int> GetTargetLineValidColors(int line_index) const;

  LinkGroup& GetLinkGroup(int link_id) const { return link_data_.GetLinkGroup(link_id); }
  std::vector<int> GetLinkIds() const { return link_data_.LinkIdList(); }
  void RemoveLink(int link_id) { link_data_.RemoveLink(link_id); }
  const EscapeGoalLinksData& LinkData() const { return link_data_; }

  // The turn-out plan of every box for the scope; changes nothing.
  CalculateTurnInfoResult CalculateWillTurnInfo(CalculateWillTurnInfoFlag flag) const;
  // The linked plan of one full link alone, the boxes of other full links standing still.
  CalculateTurnInfoResult CalculateLinkWillTurnInfo(int link_id) const;

  // Applies a lane's turn-out plan (its entries that turn out or move); removals and moves are told to the
  // listeners.
  void UpdateTurnoutData(int action_id, int lane_id, const std::vector<ItemTurnOutCalculateInfo>& entries,
                         const BoxLayoutListeners& listeners);
  // Applies a linked calculation's whole plan; entries without a step are reported as moved too.
  void UpdateLinkedTurnoutData(int action_id, const LinkGroup& link_group,
                               const CalculateTurnInfoResult& result, const BoxLayoutListeners& listeners);

  // Every box Destroyed, every lane emptied.
  void Release();

 private:
  template <typename Predicate>
  EscapeGoalItemData* FindNearestFront(Predicate&& first_of_lane) const;
  void RemoveItem(EscapeGoalGroupData& lane, int item_id, const BoxLayoutListeners& listeners);
  void ApplyEntry(const ItemTurnOutCalculateInfo& entry, const BoxLayoutListeners& listeners);

  std::vector<std::unique_ptr<EscapeGoalGroupData>> goals_;
  std::unordered_map<int, std::shared_ptr<EscapeGoalItemData>> goal_item_dict_;
  EscapeGoalLinksData link_data_;
  int total_item_count_ = 0;
  int total_score_ = 0;
  int collected_score_ = 0;
};

}  // namespace escape
