#pragma once

#include <set>
#include <vector>

namespace escape {

// Boxes of several lanes that fill and turn out together.
class LinkGroup {
 public:
  // lane_ids: one lane id per listed box, in list order.
  LinkGroup(int id, std::vector<int> item_ids, std::vector<int> lane_ids);

  int Id() const { return id_; }
  // Box ids in list order.
  const std::vector<int>& ItemIds() const { return linked_item_ids_; }
  bool ContainsItem(int item_id) const;
  // Lane ids of the listed boxes, ascending, duplicates kept.
  const std::vector<int>& GroupIds() const { return linked_goal_group_ids_; }

  bool IsAllLinkFull() const { return linked_set_wait_full_.empty(); }
  bool IsCollectingRunning() const { return !collecting_running_set_.empty(); }
  // A box that is full leaves the waiting set for good.
  void SetFull(int item_id) { linked_set_wait_full_.erase(item_id); }
  void SetCollectingRunning(int item_id, bool running);

 private:
  int id_;
  std::vector<int> linked_item_ids_;
  std::vector<int> linked_goal_group_ids_;
  std::set<int> linked_set_wait_full_;
  std::set<int> collecting_running_set_;
};

}  // namespace escape
