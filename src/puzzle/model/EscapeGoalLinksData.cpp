/*
 * Builds one shared group per link and one link state per box, then answers lookups on them.
 * CalculateLinkStates clears both maps and calls AddLink for each link in turn. The boxes of a
 * link are all given the same LinkGroup, so the turn-out check can judge the link as a whole.
 */
#include "puzzle/model/EscapeGoalLinksData.h"

#include <string>

#include "puzzle/model/PuzzleError.h"

namespace escape {

void EscapeGoalLinksData::AddLink(int link_id, const std::vector<int>& item_ids, std::vector<int> lane_ids) {
  // Both checks cover the whole link before anything is stored, so a link that throws leaves no
  // half-built entries. lane_ids runs parallel to item_ids.
  for (std::size_t i = 0; i < item_ids.size(); ++i) {
    if (lane_ids[i] < 0) {
      throw PuzzleError("goal link " + std::to_string(link_id) + " names box " + std::to_string(item_ids[i]) +
                        " that no lane holds");
    }
    if (item_id_link_state_dict_.contains(item_ids[i])) {
      throw PuzzleError("goal box " + std::to_string(item_ids[i]) + " is linked twice");
    }
  }
  auto group = std::make_shared<LinkGroup>(link_id, item_ids, lane_ids);
  for (std::size_t i = 0; i < item_ids.size(); ++i) {
    item_id_link_state_dict_.emplace(item_ids[i], ItemLinkState(group, item_ids[i], lane_ids[i]));
  }
  link_group_dict_.emplace(link_id, std::move(group));
}

const ItemLinkState* EscapeGoalLinksData::FindLinkState(int item_id) const {
  const auto found = item_id_link_state_dict_.find(item_id);
  // The pointer leads into the map and holds until CalculateLinkStates clears it; RemoveLink
  // leaves these entries in place.
  return found == item_id_link_state_dict_.end() ? nullptr : &found->second;
}

LinkGroup& EscapeGoalLinksData::GetLinkGroup(int link_id) const {
  const auto found = link_group_dict_.find(link_id);
  if (found == link_group_dict_.end()) {
    throw PuzzleError("goal link " + std::to_string(link_id) + " does not exist");
  }
  return *found->second;
}

std::vector<int> EscapeGoalLinksData::LinkIdList() const {
  std::vector<int> ids;
  for (const auto& [id, group] : link_group_dict_) {
    ids.push_back(id);
  }
  return ids;
}

std::vector<int> EscapeGoalLinksData::GetAllWillTurnOutLinkGroupIds() const {
  std::vector<int> ids;
  for (const auto& [id, group] : link_group_dict_) {
    if (group->IsAllLinkFull() && !group->IsCollectingRunning()) {
      ids.push_back(id);
    }
  }
  return ids;
}

}  // namespace escape
