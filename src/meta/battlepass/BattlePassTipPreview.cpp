/*
 * Places the preview tip for a pass that is not open yet, fills in the unlock level and runs a
 * countdown on the time label. Create returns null when the type has no pass or the template gives
 * no dialog, and Show runs only on a placed dialog.
 */
#include "meta/battlepass/BattlePassTipPreview.h"

#include "framework/CustomButton.h"
#include "framework/MultilingualExtend.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "meta/battlepass/BattlePass.h"
#include "meta/ui/MetaViews.h"
#include "platform/ui/Label.h"

namespace escape {

BattlePassTipPreview* BattlePassTipPreview::Create(BattlePassType type) {
  BattlePass* pass = BattlePass::GetBattlePass(type);
  if (pass == nullptr) {
    return nullptr;
  }
  auto* dialog = UIManager::AddNode<BattlePassTipPreview>(kTemplatePath, PopupLayer);
  if (dialog != nullptr) {
    dialog->Show(*pass);
  }
  return dialog;
}

void BattlePassTipPreview::Show(BattlePass& pass) {
  battle_pass_ = &pass;
  Open();
  if (close_button_ != nullptr) {
    close_button_->OnClick().AddListener([this](CustomButton&) { Close(); });
  }
  if (level_txt_ != nullptr) {
    MultilingualExtend::SetLanguageBySelfKey(*level_txt_, {pass.Config().UnlockLevel});
  }
  MetaViews::StartCountdown(time_txt_, pass.GetRemainingTime());
}

void BattlePassTipPreview::OnDestroy() {
  // The countdown works on the label, so it is stopped before the base class tears the dialog
  // down.
  MetaViews::KillTweens(time_txt_);
  DialogBase::OnDestroy();
}

}  // namespace escape
