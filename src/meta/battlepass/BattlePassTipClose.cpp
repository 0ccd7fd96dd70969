/*
 * Builds the unclaimed-rewards reminder on PopupLayer2 and hands it the close callback. Show wires
 * the buttons before it opens the dialog, and null buttons are skipped.
 */
#include "meta/battlepass/BattlePassTipClose.h"

#include "framework/CustomButton.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"

namespace escape {

BattlePassTipClose* BattlePassTipClose::Create(std::function<void()> close_callback) {
  auto* dialog = UIManager::AddNode<BattlePassTipClose>(kTemplatePath, PopupLayer2);
  if (dialog != nullptr) {
    dialog->Show(std::move(close_callback));
  }
  return dialog;
}

void BattlePassTipClose::Show(std::function<void()> close_callback) {
  close_callback_ = std::move(close_callback);
  for (CustomButton* button : {close1_button_, close2_button_}) {
    if (button != nullptr) {
      button->OnClick().AddListener([this](CustomButton&) { Close(); });
    }
  }
  if (ok_button_ != nullptr) {
    ok_button_->OnClick().AddListener([this](CustomButton&) {
      // Copied to a local because the dialog that owns the member may be gone after ForceClose. An
      // empty callback just closes the reminder.
      const std::function<void()> callback = close_callback_;
      ForceClose();
      if (callback) {
        callback();
      }
    });
  }
  Open();
}

}  // namespace escape
