/*
 * Keeps a row's key and value and passes them to the action given to Init. Typing overwrites the
 * stored value, so both the button and ChangeAll hand on the latest text; they differ only in the
 * flag they pass.
 */
#include "playerdata/devtools/GMUserLabelItem.h"

#include "framework/CustomButton.h"
#include "platform/core/WeakHandle.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace escape {

void GMUserLabelItem::OnCreate() {
  // The listeners hold a weak handle instead of this, so one that fires after the row is gone
  // finds null and does nothing.
  platform::WeakHandle<GMUserLabelItem> self(this);
  if (valueInputField != nullptr) {
    valueInputField->AddValueChanged([self](const std::string& text) {
      if (GMUserLabelItem* item = self.Get()) {
        item->_valueString = text;
      }
    });
  }
  if (changeButton != nullptr) {
    changeButton->OnClick().AddListener([self](CustomButton&) {
      if (const GMUserLabelItem* item = self.Get()) {
        item->Change(false);
      }
    });
  }
}

void GMUserLabelItem::Init(std::string key, std::string value, ChangeAction change_action) {
  _userLabelKey = std::move(key);
  _valueString = std::move(value);
  _changeAction = std::move(change_action);
  if (userLabelText != nullptr) {
    userLabelText->SetText(_userLabelKey);
  }
  if (valueInputField != nullptr) {
    valueInputField->SetText(_valueString);
  }
}

void GMUserLabelItem::ChangeAll() const {
  Change(true);
}

void GMUserLabelItem::Change(bool change_all) const {
  if (_changeAction) {
    _changeAction(_userLabelKey, _valueString, change_all);
  }
}

}  // namespace escape
