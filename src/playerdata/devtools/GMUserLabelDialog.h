#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ui/DialogBase.h"

namespace platform {
class Dropdown;
class InputField;
}  // namespace platform

namespace escape {

class CustomButton;

// The label editor: a drop-down of the current labels, the chosen one's value in the input field, a button
// that stores the input as the chosen label's override and one that clears every override.
class GMUserLabelDialog final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "GMUserLabelDialog";
  static constexpr int kLayer = 140;

  // The dialog placed on the pop-up layer; null, logged, when the template cannot be placed.
  static GMUserLabelDialog* Create();

  // The chosen label's key; empty when there are no labels.
  std::string ChosenKey() const;
  void Modify();
  void ClearAll();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  friend class DevToolComponentTypes;

  void RebuildList();
  void ShowChosenValue();

  platform::Dropdown* _dropDown = nullptr;
  platform::InputField* _inputField = nullptr;
  CustomButton* _btnModify = nullptr;
  CustomButton* _btnClose = nullptr;
  CustomButton* _btnClearAll = nullptr;

  std::vector<std::pair<std::string, std::string>> _labelList;
};

}  // namespace escape
