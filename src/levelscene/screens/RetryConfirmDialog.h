#pragma once

#include "framework/CustomButton.h"
#include "framework/ui/DialogBase.h"
#include "levelscene/screens/EndScreenContext.h"

namespace escape {

// A confirmation over the end screens with a close and a retry button; the kinds differ in what the two do.
class RetryConfirmDialog : public DialogBase {
 public:
  virtual void OnCloseClick() = 0;
  virtual void OnRetryClick() = 0;

  CustomButton* closeButton = nullptr;
  CustomButton* retryButton = nullptr;

 protected:
  // The dialog of the template, its buttons routed, opened; null when the template gives none.
  template <typename T>
  static T* OpenWithButtons(EndScreenContext& context) {
    T* dialog = context.Place<T>(T::kTemplate, T::kLayer);
    if (dialog == nullptr) {
      return nullptr;
    }
    dialog->context_ = &context;
    if (dialog->closeButton != nullptr) {
      dialog->closeButton->OnClick().AddListener([dialog](CustomButton&) { dialog->OnCloseClick(); });
    }
    if (dialog->retryButton != nullptr) {
      dialog->retryButton->OnClick().AddListener([dialog](CustomButton&) { dialog->OnRetryClick(); });
    }
    dialog->Open();
    return dialog;
  }

  EndScreenContext* context_ = nullptr;
};

}  // namespace escape
