/*
 * Shows the label manager's current labels and edits their stored overrides. RebuildList takes the
 * labels into _labelList and gives the drop-down the same keys in the same order, so the chosen
 * position indexes both. ShowChosenValue puts that entry's value in the input field, and Modify
 * writes the field's text back through GMUserLabelGetters. The list is first built in OnStart and
 * again after a clear.
 */
#include "playerdata/devtools/GMUserLabelDialog.h"

#include "framework/CustomButton.h"
#include "framework/ExtendString.h"
#include "framework/ui/UIManager.h"
#include "platform/core/Log.h"
#include "platform/core/WeakHandle.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "playerdata/UserLabelManager.h"
#include "playerdata/devtools/GMUserLabelGetters.h"

namespace escape {
namespace {

// Wires a button to an action on the dialog. The weak handle is resolved at each click, so a click
// after the dialog is gone does nothing; a missing button is skipped.
template <typename Action>
void OnClick(CustomButton* button, GMUserLabelDialog* dialog, Action action) {
  if (button == nullptr) {
    return;
  }
  button->OnClick().AddListener(
      [self = platform::WeakHandle<GMUserLabelDialog>(dialog), action](CustomButton&) {
        if (GMUserLabelDialog* alive = self.Get()) {
          action(*alive);
        }
      });
}

}  // namespace

GMUserLabelDialog* GMUserLabelDialog::Create() {
  return UIManager::AddNode<GMUserLabelDialog>(kTemplatePath, kLayer);
}

void GMUserLabelDialog::OnCreate() {
  DialogBase::OnCreate();
  OnClick(_btnModify, this, [](GMUserLabelDialog& dialog) { dialog.Modify(); });
  OnClick(_btnClearAll, this, [](GMUserLabelDialog& dialog) { dialog.ClearAll(); });
  OnClick(_btnClose, this, [](GMUserLabelDialog& dialog) { dialog.Close(); });
  if (_dropDown != nullptr) {
    _dropDown->AddValueChanged([self = platform::WeakHandle<GMUserLabelDialog>(this)](int) {
      if (GMUserLabelDialog* alive = self.Get()) {
        alive->ShowChosenValue();
      }
    });
  }
}

// The list must exist before a value can be shown, so the rebuild comes first here and in
// ClearAll.
void GMUserLabelDialog::OnStart() {
  RebuildList();
  ShowChosenValue();
}

void GMUserLabelDialog::RebuildList() {
  _labelList.clear();
  std::vector<std::string> keys;
  for (const auto& [key, value] : UserLabelManager::Instance().Labels().Labels()) {
    _labelList.emplace_back(key, UserLabels::ValueText(value));
    keys.push_back(key);
  }
  if (_dropDown != nullptr) {
    // The position is read before the options are cleared and put back without notifying, so
    // rebuilding keeps the user's place. Callers then refresh the input field themselves.
    const int chosen = _dropDown->Value();
    _dropDown->ClearOptions();
    _dropDown->AddOptions(keys);
    _dropDown->SetValueWithoutNotify(chosen);
  }
}

std::string GMUserLabelDialog::ChosenKey() const {
  // Without a drop-down, -1 stands for no choice and fails the range check below, as does a
  // position past the end of the list.
  const int chosen = _dropDown != nullptr ? _dropDown->Value() : -1;
  if (chosen < 0 || static_cast<std::size_t>(chosen) >= _labelList.size()) {
    return {};
  }
  return _labelList[static_cast<std::size_t>(chosen)].first;
}

void GMUserLabelDialog::ShowChosenValue() {
  const int chosen = _dropDown != nullptr ? _dropDown->Value() : -1;
  // With no valid choice the input field keeps its text.
  if (_inputField != nullptr && chosen >= 0 && static_cast<std::size_t>(chosen) < _labelList.size()) {
    _inputField->SetText(_labelList[static_cast<std::size_t>(chosen)].second);
  }
}

void GMUserLabelDialog::Modify() {
  const std::string key = ChosenKey();
  // An empty key means nothing is chosen, so no override is written.
  if (key.empty() || _inputField == nullptr) {
    return;
  }
  // Blanks around the input are trimmed before storing, so " 3 " is stored as "3".
  const std::string value(ExtendString::Trim(_inputField->Text()));
  GMUserLabelGetters::SetGmUserLabel(key, value);
  platform::Log::Warning("GM Modify UserLabel ", key, " --> ", value);
}

void GMUserLabelDialog::ClearAll() {
  GMUserLabelGetters::ClearGmUserLabel();
  RebuildList();
  ShowChosenValue();
}

}  // namespace escape
