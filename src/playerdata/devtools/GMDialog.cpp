/*
 * Connects the tool list to the controller. A GM_OnSelected event brings a row index; the dialog
 * copies that row, fills in its captions and shows the parts the tool needs. The apply button then
 * sends the row's type and the input texts to GMController. Label changes and reload requests only
 * raise a flag, which is read when the dialog closes.
 */
#include "playerdata/devtools/GMDialog.h"

#include "framework/CustomButton.h"
#include "framework/ui/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "playerdata/devtools/GMController.h"

namespace escape {
namespace {

void SetActive(platform::GameObject* object, bool active) {
  if (object != nullptr) {
    object->SetActive(active);
  }
}

void SetText(platform::Label* label, std::string text) {
  if (label != nullptr) {
    label->SetText(std::move(text));
  }
}

// A missing field reads as empty text, which the controller's number parsing rejects.
std::string_view TextOf(const platform::InputField* field) {
  return field != nullptr ? std::string_view(field->Text()) : std::string_view();
}

}  // namespace

GMDialog* GMDialog::Create() {
  return UIManager::AddNode<GMDialog>(kTemplatePath, kLayer);
}

void GMDialog::OnCreate() {
  DialogBase::OnCreate();
  _subscriber.AddListen(this, &GMDialog::OnSelected);
  _subscriber.AddListen(this, &GMDialog::OnUserLabelChange);
  _subscriber.AddListen(this, &GMDialog::OnReloadGame);
  if (_applyButton != nullptr) {
    _applyButton->OnClick().AddListener([this](CustomButton&) { SetInfo(); });
  }
  if (_closeButton != nullptr) {
    _closeButton->OnClick().AddListener([this](CustomButton&) { CloseDialog(); });
  }
}

void GMDialog::OnDestroy() {
  // The listeners point at this dialog, so they are removed before the base class tears it down.
  _subscriber.Dispose();
  DialogBase::OnDestroy();
}

void GMDialog::OnSelected(const GM_OnSelected& event) {
  const std::vector<GMInfo>& rows = GMController::Instance().GameInfo();
  // The index comes from an event, so it is checked at both ends before the cast and the lookup.
  if (event.Index() < 0 || static_cast<std::size_t>(event.Index()) >= rows.size()) {
    return;
  }
  _gmItemInfo = rows[static_cast<std::size_t>(event.Index())];
  // The level row has an empty second caption and hides this object; the prop row, with "Change
  // Count", shows it.
  SetActive(_inputFile, !_gmItemInfo->InputTitle2.empty());
  SetText(_title1, _gmItemInfo->InputTitle1);
  SetText(_title2, _gmItemInfo->InputTitle2);
  SetText(_des, _gmItemInfo->Des);
  SetActive(_userLabelScroll, _gmItemInfo->Type == GMType::SetUserLabel);
  SetActive(_giftPopConditionScroll, false);
  SetActive(_giftScroll, false);
}

void GMDialog::OnUserLabelChange(const GM_UserLabelChangeEvent&) {
  _isReloadGame = true;
}

void GMDialog::OnReloadGame(const GM_ReloadGameEvent&) {
  _isReloadGame = true;
}

void GMDialog::SetInfo() {
  // Until a row has been chosen there is no tool to run, and the click does nothing.
  if (_gmItemInfo) {
    GMController::Instance().SetDate(_gmItemInfo->Type, TextOf(_input1), TextOf(_input2));
  }
}

void GMDialog::CloseDialog() {
  // The flag is copied into the callback, so the callback does not need the dialog to be alive
  // when it runs.
  const bool reload = _isReloadGame;
  Close([reload] {
    if (reload) {
      GMController::ReloadGame();
    }
  });
}

}  // namespace escape
