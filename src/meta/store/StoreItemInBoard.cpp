/*
 * Connects the optional button to the virtual ClickButton; an override of OnCreate must call this
 * one.
 */
#include "meta/store/StoreItemInBoard.h"

#include "framework/CustomButton.h"

namespace escape {

void StoreItemInBoard::OnCreate() {
  if (click_button_ != nullptr) {
    click_button_->OnClick().AddListener([this](CustomButton& button) { ClickButton(button); });
  }
}

}  // namespace escape
