/*
 * Walks one lane from the front to find where its occupied part begins, whether its first or
 * second box can take a man, and which box comes first for a colour or under ice.
 * IsFirstItemCollectEnable rests on GetFontIntend, which rests on HoldsItsPlace, so changing which
 * states hold a place also changes which boxes a tap can use.
 */
#include "puzzle/model/EscapeGoalGroupData.h"

namespace escape {

namespace {

// A full Idle box or a TurningOut one holds its place only while it has links; without them the
// lane is measured from the next box that does.
bool HoldsItsPlace(const EscapeGoalItemData& item) {
  switch (item.State()) {
    case EscapeGoalItemState::Idle:
      return !item.IsFull() || item.HasLinks();
    case EscapeGoalItemState::Collecting:
      return true;
    case EscapeGoalItemState::TurningOut:
      return item.HasLinks();
    case EscapeGoalItemState::Destroyed:
      return false;
  }
  return false;
}

}  // namespace

int EscapeGoalGroupData::GetFontIntend() const {
  for (const auto& item : items_) {
    if (HoldsItsPlace(*item)) {
      return item->LayoutIndex();
    }
  }
  // Also the answer for a lane where no box holds its place, so 0 alone does not prove an open
  // front box.
  return 0;
}

bool EscapeGoalGroupData::IsFirstItemCollectEnable(EscapeGoalItemData*& first_item) const {
  first_item = items_.empty() ? nullptr : items_.front().get();
  if (first_item == nullptr) {
    return false;
  }
  const bool open_state = first_item->State() == EscapeGoalItemState::Idle ||
                          first_item->State() == EscapeGoalItemState::Collecting;
  // The indent walks the lane; an open front box usually ends that walk at once, so it is asked last.
  return !first_item->IsFull() && first_item->IceRemainLockNum() < 1 && open_state && GetFontIntend() == 0;
}

bool EscapeGoalGroupData::GetNextItem_AfterFirstLineFull(EscapeGoalItemData*& next_item) const {
  next_item = nullptr;
  if (items_.size() < 2) {
    return false;
  }
  const EscapeGoalItemData& first = *items_[0];
  if (!first.IsFull()) {
    return false;
  }
  // A full front box in a link blocks the second box until the whole link is full.
  if (first.HasLinks() && !first.GetLinkGroup()->IsAllLinkFull()) {
    return false;
  }
  EscapeGoalItemData& second = *items_[1];
  if (second.HasLinks() || second.IsFull() || second.State() == EscapeGoalItemState::TurningOut ||
      second.State() == EscapeGoalItemState::Destroyed) {
    return false;
  }
  next_item = &second;
  return true;
}

EscapeGoalItemData* EscapeGoalGroupData::GetFirstValidItemByColor(int color, int& index) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]->ColorId() == color && !items_[i]->IsFull()) {
      index = static_cast<int>(i);
      return items_[i].get();
    }
  }
  index = -1;
  return nullptr;
}

EscapeGoalItemData* EscapeGoalGroupData::GetFirstIceLockedItem(int& index) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]->IceRemainLockNum() > 0 && !items_[i]->IsFull()) {
      index = static_cast<int>(i);
      return items_[i].get();
    }
  }
  index = -1;
  return nullptr;
}

std::shared_ptr<EscapeGoalItemData> EscapeGoalGroupData::PopOutItem(int item_id) {
  for (auto it = items_.begin(); it != items_.end(); ++it) {
    if ((*it)->Id() == item_id) {
      // Copied before the erase, which invalidates the iterator and drops the lane's own pointer.
      std::shared_ptr<EscapeGoalItemData> item = *it;
      items_.erase(it);
      item->Release();
      return item;
    }
  }
  return nullptr;
}

void EscapeGoalGroupData::Release() {
  for (const auto& item : items_) {
    item->Release();
  }
  items_.clear();
}

}  // namespace escape
