/*
 * Tracks linked boxes by id, with one set of boxes still to fill and one of boxes with a
 * collection running.
 */
#include "puzzle/model/LinkGroup.h"

#include <algorithm>

namespace escape {

LinkGroup::LinkGroup(int id, std::vector<int> item_ids, std::vector<int> lane_ids)
    : id_(id),
      linked_item_ids_(std::move(item_ids)),
      linked_goal_group_ids_(std::move(lane_ids)),
      linked_set_wait_full_(linked_item_ids_.begin(), linked_item_ids_.end()) {
  // Sorting ends the pairing by index with linked_item_ids_, so position i here need not be box
  // i's lane.
  std::sort(linked_goal_group_ids_.begin(), linked_goal_group_ids_.end());
}

bool LinkGroup::ContainsItem(int item_id) const {
  return std::find(linked_item_ids_.begin(), linked_item_ids_.end(), item_id) != linked_item_ids_.end();
}

void LinkGroup::SetCollectingRunning(int item_id, bool running) {
  if (running) {
    collecting_running_set_.insert(item_id);
  } else {
    collecting_running_set_.erase(item_id);
  }
}

}  // namespace escape
