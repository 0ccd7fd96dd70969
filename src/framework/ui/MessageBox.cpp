#include "framework/ui/MessageBox.h"

#include "framework/ExtendAction.h"
#include "framework/ui/PointerClickRelay.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "platform/GameObject.h"

#include <string>

namespace escape {
namespace {

void SetVisible(PointerClickRelay* button, bool visible) {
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

void MessageBox::SetTextInfo(std::string_view message, bool /*is_msg_language_key*/, std::string_view title) {
  // Language keys show as given until the localisation turns them into texts.
  if (description_text_ != nullptr) {
    description_text_->SetText(std::string(message));
  }
  if (!title.empty() && title_text_ != nullptr) {
    title_text_->SetText(std::string(title));
  }
}

void MessageBox::OnCreate() {
  DialogBase::OnCreate();
  for (PointerClickRelay* confirm : {confirm_button_, ok_button_}) {
    if (confirm != nullptr) {
      confirm->AddOnClick(SafeCallback<>(Handle(), [this] { Answer(true); }));
    }
  }
  if (cancel_button_ != nullptr) {
    cancel_button_->AddOnClick(SafeCallback<>(Handle(), [this] { Answer(false); }));
  }
}

void MessageBox::Answer(bool confirmed) {
  Close(SafeCallback<>(Handle(), [this, confirmed] {
    if (!close_callback_.IsEmpty()) {
      ExtendAction::InvokeSafe(close_callback_, confirmed);
    }
  }));
}

}  // namespace escape
