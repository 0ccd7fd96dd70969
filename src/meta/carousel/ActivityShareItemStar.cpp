/*
 * Writes the fixed text into the value label when there is one.
 */
#include "meta/carousel/ActivityShareItemStar.h"

#include "platform/ui/Label.h"

namespace escape {

void ActivityShareItemStar::Refresh() {
  if (value_ != nullptr) {
    value_->SetText("x");
  }
}

}  // namespace escape
