/*
 * Couples one box to a link group that other holders may share. The running flag is stored here
 * even without a group, while fullness is only passed on. A copy shares the group but has its own
 * flag.
 */
#pragma once

#include <memory>

#include "puzzle/model/LinkGroup.h"

namespace escape {

// Link state of one box; an unlinked box has no group.
class ItemLinkState {
 public:
  ItemLinkState(std::shared_ptr<LinkGroup> group, int item_id, int item_group_id)
      : group_(std::move(group)), item_id_(item_id), item_group_id_(item_group_id) {}
  // The lane id takes the place of the group id, so ItemGroupId returns the lane.
  static ItemLinkState Non(int item_id, int lane_id) { return {nullptr, item_id, lane_id}; }

  const std::shared_ptr<LinkGroup>& Group() const { return group_; }
  int ItemId() const { return item_id_; }
  int ItemGroupId() const { return item_group_id_; }
  bool IsCollecting() const { return is_collecting_; }
  bool HasLink() const { return group_ != nullptr; }

  void SetCurrentItemFull();
  void SetCollectingRunning(bool running);

 private:
  std::shared_ptr<LinkGroup> group_;
  int item_id_;
  int item_group_id_;
  bool is_collecting_ = false;
};

}  // namespace escape
