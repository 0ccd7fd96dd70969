/*
 * Passes one box's full and running events to its link group, if it has one.
 */
#include "puzzle/model/ItemLinkState.h"

namespace escape {

void ItemLinkState::SetCurrentItemFull() {
  if (group_) {
    group_->SetFull(item_id_);
  }
}

void ItemLinkState::SetCollectingRunning(bool running) {
  // A repeated value stops here, so the group hears about changes only.
  if (is_collecting_ == running) {
    return;
  }
  is_collecting_ = running;
  if (group_) {
    group_->SetCollectingRunning(item_id_, running);
  }
}

}  // namespace escape
