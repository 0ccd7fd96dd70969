/*
 * Links a star's button to the callback set by the dialog; the button and the lit image may each
 * be missing.
 */
#include "meta/rate/StarItem.h"

#include "framework/CustomButton.h"
#include "platform/core/GameObject.h"

namespace escape {

void StarItem::OnCreate() {
  if (star_button_ != nullptr) {
    star_button_->OnClick().AddListener([this](CustomButton&) {
      // The callback is looked up at tap time, so it can be set after creation.
      if (click_callback_) {
        click_callback_(index_);
      }
    });
  }
}

bool StarItem::IsLit() const {
  return star_obj_ != nullptr && star_obj_->ActiveSelf();
}

void StarItem::SetLit(bool is_lit) {
  if (star_obj_ != nullptr) {
    star_obj_->SetActive(is_lit);
  }
}

}  // namespace escape
