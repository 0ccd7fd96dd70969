#pragma once

#include <map>
#include <memory>
#include <vector>

#include "puzzle/model/ItemLinkState.h"

namespace escape {

// The links of one level's goal lanes. Link ids count from 1 in document order.
class EscapeGoalLinksData {
 public:
  explicit EscapeGoalLinksData(std::vector<std::vector<int>> origin_data)
      : origin_data_(std::move(origin_data)) {}

  const std::vector<std::vector<int>>& OriginData() const { return origin_data_; }

  // Builds the link groups; lane_of_item gives the lane of a box id, or -1 for an id no lane holds.
  // A link naming an unknown box, or a box named twice, throws.
  template <typename LaneOfItem>
  void CalculateLinkStates(LaneOfItem&& lane_of_item);

  // The state of a linked box, or null for an unlinked one.
  const ItemLinkState* FindLinkState(int item_id) const;
  // Throws for a link id that does not exist.
  LinkGroup& GetLinkGroup(int link_id) const;
  bool HasLinkGroup(int link_id) const { return link_group_dict_.contains(link_id); }
  // Ascending.
  std::vector<int> LinkIdList() const;
  // Ids of the links whose boxes are all full with no flight running, ascending.
  std::vector<int> GetAllWillTurnOutLinkGroupIds() const;
  void RemoveLink(int link_id) { link_group_dict_.erase(link_id); }

 private:
  void AddLink(int link_id, const std::vector<int>& item_ids, std::vector<int> lane_ids);

  std::vector<std::vector<int>> origin_data_;
  std::map<int, ItemLinkState> item_id_link_state_dict_;
  std::map<int, std::shared_ptr<LinkGroup>> link_group_dict_;
};

template <typename LaneOfItem>
void EscapeGoalLinksData::CalculateLinkStates(LaneOfItem&& lane_of_item) {
  item_id_link_state_dict_.clear();
  link_group_dict_.clear();
  int link_id = 0;
  for (const std::vector<int>& item_ids : origin_data_) {
    ++link_id;
    std::vector<int> lane_ids;
    for (const int item_id : item_ids) {
      lane_ids.push_back(lane_of_item(item_id));
    }
    AddLink(link_id, item_ids, std::move(lane_ids));
  }
}

}  // namespace escape
