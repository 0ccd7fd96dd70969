#pragma once

#include <functional>
#include <string>

#include "framework/ui/DialogBase.h"

namespace platform {
class Label;
}

namespace escape {

class CustomButton;

// The common message box: a title and a text (language keys, or texts shown as they stand) and OK, which
// runs the callback once the box has closed.
class GameCommonMsgUI final : public DialogBase {
 public:
  static constexpr const char* kTemplate = "EscapeUI/GameCommonMsgUI";
  static constexpr int kLayer = 140;

  static GameCommonMsgUI* Create(const std::string& content, const std::string& title,
                                 std::function<void()> callback);
  void OnOkClick();

  platform::Label* _title = nullptr;
  platform::Label* _content = nullptr;
  CustomButton* _okBtn = nullptr;

 private:
  std::function<void()> _action;
};

}  // namespace escape
