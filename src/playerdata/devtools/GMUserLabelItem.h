#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace platform {
class InputField;
class Label;
}  // namespace platform

namespace escape {

class CustomButton;

// One row of the label list: the label's key and an editable value; its change button hands both on.
class GMUserLabelItem final : public platform::Component {
 public:
  // Key, value, and whether the change is part of a change of every row.
  using ChangeAction = std::function<void(const std::string&, const std::string&, bool)>;

  void Init(std::string key, std::string value, ChangeAction change_action);
  // Hands the row on as part of a change of every row.
  void ChangeAll() const;
  const std::string& UserLabelKey() const { return _userLabelKey; }
  const std::string& ValueString() const { return _valueString; }

 protected:
  void OnCreate() override;

 private:
  friend class DevToolComponentTypes;

  void Change(bool change_all) const;

  platform::Label* userLabelText = nullptr;
  platform::InputField* valueInputField = nullptr;
  CustomButton* changeButton = nullptr;

  std::string _userLabelKey;
  std::string _valueString;
  ChangeAction _changeAction;
};

}  // namespace escape
