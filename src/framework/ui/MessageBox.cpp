/*
 * Places a message box on the pop-up layer, fills it in and turns a button tap into a yes or no
 * answer. Create loads the screen first and sets buttons, texts and callback afterwards, so the
 * box is already on its layer by then. The taps wired in OnCreate go through Answer, which closes
 * the box and reports from there.
 */
#include "framework/ui/MessageBox.h"

#include "framework/CustomButton.h"
#include "framework/ExtendAction.h"
#include "framework/MultilingualExtend.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "platform/core/GameObject.h"

#include <string>

namespace escape {
namespace {

void SetVisible(CustomButton* button, bool visible) {
  if (button != nullptr) {
    button->GetGameObject().SetActive(visible);
  }
}

}  // namespace

MessageBox* MessageBox::Create(std::string_view message, bool is_message_language_key,
                               SafeCallback<bool> close_callback, bool is_two_btn, std::string_view title) {
  MessageBox* box = UIManager::AddNode<MessageBox>(kTemplatePath, PopupLayer);
  if (box == nullptr) {
    return nullptr;
  }
  box->UpdateButtonVisible(is_two_btn);
  box->SetTextInfo(message, is_message_language_key, title);
  if (!close_callback.IsEmpty()) {
    box->SetCloseCallback(std::move(close_callback));
  }
  return box;
}

void MessageBox::UpdateButtonVisible(bool is_two_btn) {
  SetVisible(confirm_button_, is_two_btn);
  SetVisible(cancel_button_, is_two_btn);
  SetVisible(ok_button_, !is_two_btn);
}

void MessageBox::SetTextInfo(std::string_view message, bool is_msg_language_key, std::string_view title) {
  if (description_text_ != nullptr) {
    // The message may be a key or literal text, but the title further down is always looked up as
    // a key.
    if (is_msg_language_key) {
      MultilingualExtend::SetLanguageByKey(*description_text_, message);
    } else {
      description_text_->SetText(std::string(message));
    }
  }
  if (!title.empty() && title_text_ != nullptr) {
    MultilingualExtend::SetLanguageByKey(*title_text_, title);
  }
}

void MessageBox::OnCreate() {
  DialogBase::OnCreate();
  // The buttons are children of the box and go with it.
  for (CustomButton* confirm : {confirm_button_, ok_button_}) {
    if (confirm != nullptr) {
      confirm->OnClick().AddListener([this](CustomButton&) { Answer(true); });
    }
  }
  if (cancel_button_ != nullptr) {
    cancel_button_->OnClick().AddListener([this](CustomButton&) { Answer(false); });
  }
}

void MessageBox::Answer(bool confirmed) {
  // The answer is given by the callback handed to Close, not by the tap itself. It reads
  // close_callback_ through this, so it is bound to the box's handle and is skipped once the box
  // is gone.
  Close(SafeCallback<>(Handle(), [this, confirmed] {
    if (!close_callback_.IsEmpty()) {
      ExtendAction::InvokeSafe(close_callback_, confirmed);
    }
  }));
}

}  // namespace escape
