/*
 * Places the end-of-issue tip for a pass and passes its button and time label to the inherited
 * ShowTip; no dialog is made when the type has no pass.
 */
#include "meta/battlepass/BattlePassTipEnd.h"

#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "meta/battlepass/BattlePass.h"

namespace escape {

BattlePassTipEnd* BattlePassTipEnd::Create(BattlePassType type) {
  BattlePass* pass = BattlePass::GetBattlePass(type);
  if (pass == nullptr) {
    return nullptr;
  }
  auto* dialog = UIManager::AddNode<BattlePassTipEnd>(kTemplatePath, PopupLayer);
  if (dialog != nullptr) {
    dialog->ShowTip(*pass, dialog->start_button_, dialog->time_text_);
  }
  return dialog;
}

}  // namespace escape
