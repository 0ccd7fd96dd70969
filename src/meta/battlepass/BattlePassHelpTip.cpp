/*
 * Opens the help dialog and, for the Home pass, carries the guide from ShowProgress to ShowBuyBox
 * when the dialog is destroyed.
 */
#include "meta/battlepass/BattlePassHelpTip.h"

#include "framework/CustomButton.h"
#include "framework/ExtendTween.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "meta/battlepass/BattlePass.h"
#include "meta/battlepass/BattlePassGuideManager.h"

namespace escape {

BattlePassHelpTip* BattlePassHelpTip::Create(BattlePassType type) {
  BattlePass* pass = BattlePass::GetBattlePass(type);
  if (pass == nullptr) {
    return nullptr;
  }
  auto* dialog = UIManager::AddNode<BattlePassHelpTip>(kTemplatePath, PopupLayer2);
  if (dialog == nullptr) {
    return nullptr;
  }
  dialog->is_home_ = pass->BattlePassType() == BattlePassType::Home;
  dialog->Open();
  // The listener is added only after the delay, so earlier taps on the button do nothing. The
  // callback holds a raw dialog pointer, hence the handle that ties it to the dialog's life.
  ExtendTween::DelayCall(*dialog, kCloseDelaySeconds, SafeCallback<>(dialog->Handle(), [dialog] {
    if (dialog->close_button_ != nullptr) {
      dialog->close_button_->OnClick().AddListener([dialog](CustomButton&) { dialog->Close(); });
    }
  }));
  return dialog;
}

// Done on destruction, so the guide advances whichever way the tip goes.
void BattlePassHelpTip::OnDestroy() {
  BattlePassGuideManager& guide = BattlePassGuideManager::Instance();
  if (is_home_ && guide.GuideStage() == GuidType::ShowProgress) {
    guide.SetGuideStage(BattlePassType::Home, GuidType::ShowBuyBox);
  }
  DialogBase::OnDestroy();
}

}  // namespace escape
