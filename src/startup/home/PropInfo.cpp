/*
 * Shows the bag's count of one item type, listening for changes only while enabled.
 */
#include "startup/home/PropInfo.h"

#include <string>

#include "platform/ui/Label.h"
#include "playerdata/DB.h"

namespace escape {

void PropInfo::OnEnable() {
  event_listener_ = std::make_unique<EventListener>();
  event_listener_->AddListen(this, &PropInfo::OnUpdateModified);
  // Changes made while disabled were not heard, so the count is read afresh.
  UpdateCount();
}

void PropInfo::OnDisable() {
  event_listener_.reset();
}

void PropInfo::OnUpdateModified(const GameBag::UpdateModifiedPropCountEvent& event) {
  if (event.Type() == prop_type_) {
    UpdateCount();
  }
}

void PropInfo::UpdateCount() {
  if (number_tex_ != nullptr) {
    number_tex_->SetText(std::to_string(DB::GameBag().GetPropCount(prop_type_)));
  }
}

}  // namespace escape
