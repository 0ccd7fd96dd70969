/*
 * Puts the retry box on screen. Create places the template, builds the box logic over the dialog
 * and connects the buttons to it. The logic then drives the panels through the view methods, while
 * OnUpdate feeds it frame time.
 */
#include "playerdata/NetWorkTipBoxDialog.h"

#include "framework/CustomButton.h"
#include "framework/ui/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape {

bool NetWorkTipBoxDialog::Create(bool is_disable_games, std::function<void()> on_close) {
  NetWorkTipBoxDialog* dialog = UIManager::AddNode<NetWorkTipBoxDialog>(kTemplatePath, kLayer);
  if (dialog == nullptr) {
    platform::Log::Error("NetWorkTipBox: template ", kTemplatePath, " cannot be placed");
    return false;
  }
  dialog->box_ = std::make_unique<NetWorkTipBox>(*dialog, is_disable_games, std::move(on_close));
  // The button listeners capture this reference, and the dialog owns the box, so box_ must not be
  // replaced while the buttons can still be clicked.
  NetWorkTipBox& box = *dialog->box_;
  if (dialog->checkButton != nullptr) {
    dialog->checkButton->OnClick().AddListener([&box](CustomButton&) { box.OnCheckClicked(); });
  }
  if (dialog->closeButton != nullptr) {
    dialog->closeButton->OnClick().AddListener([&box](CustomButton&) { box.OnCloseClicked(); });
  }
  dialog->Open();
  box.Start();
  return true;
}

void NetWorkTipBoxDialog::ShowQuestion(bool show_close_button) {
  if (boxTransform != nullptr) {
    boxTransform->SetActive(true);
  }
  if (waitTransform != nullptr) {
    waitTransform->SetActive(false);
  }
  // The box passes the same value each time it asks, so a close button hidden at the start stays
  // hidden after a failed check.
  if (closeButton != nullptr) {
    closeButton->GetGameObject().SetActive(show_close_button);
  }
}

void NetWorkTipBoxDialog::ShowWaiting() {
  if (boxTransform != nullptr) {
    boxTransform->SetActive(false);
  }
  if (waitTransform != nullptr) {
    waitTransform->SetActive(true);
  }
}

void NetWorkTipBoxDialog::Close() {
  // The qualified name reaches the base class; a plain Close() would call this override again
  // without end.
  DialogBase::Close();
}

void NetWorkTipBoxDialog::OnUpdate() {
  // The box is empty until Create fills it after placing the dialog; a frame before that does
  // nothing.
  if (box_ != nullptr) {
    box_->Update(static_cast<float>(GetEngine().GetClock().DeltaTime()));
  }
}

}  // namespace escape
