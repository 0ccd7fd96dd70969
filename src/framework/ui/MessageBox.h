#pragma once

#include "framework/SafeCallback.h"
#include "framework/ui/DialogBase.h"
#include "platform/ui/Label.h"

#include <string_view>

namespace escape {

class CustomButton;

// A notice with one OK button, or a question with confirm and cancel, on the pop-up layer. Shown at once,
// without the open animation. Literal texts are shown with their markup, so they must never come from
// outside the game.
class MessageBox final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/MessageBox";

  // Null, logged, when the template cannot be placed. The callback answers true for confirm or OK.
  static MessageBox* Create(std::string_view message, bool is_message_language_key,
                            SafeCallback<bool> close_callback = {}, bool is_two_btn = false,
                            std::string_view title = "");

  void UpdateButtonVisible(bool is_two_btn);
  // A key without a text shows the key itself. An empty title keeps the template's title.
  void SetTextInfo(std::string_view message, bool is_msg_language_key, std::string_view title);
  void SetCloseCallback(SafeCallback<bool> callback) { close_callback_ = std::move(callback); }

 protected:
  void OnCreate() override;

 private:
  friend class ScreenComponentTypes;

  void Answer(bool confirmed);

  platform::Label* title_text_ = nullptr;
  platform::Label* description_text_ = nullptr;
  CustomButton* confirm_button_ = nullptr;
  CustomButton* cancel_button_ = nullptr;
  CustomButton* ok_button_ = nullptr;
  SafeCallback<bool> close_callback_;
};

}  // namespace escape
