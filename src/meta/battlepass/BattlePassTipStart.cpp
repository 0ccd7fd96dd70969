/*
 * Places the new-issue tip and, for an open pass not yet guided, starts the guide before the tip
 * is shown. Create returns null without a pass; otherwise Show prepares the buttons and guide,
 * then leaves the rest to the inherited ShowTip.
 */
#include "meta/battlepass/BattlePassTipStart.h"

#include "framework/CustomButton.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "meta/battlepass/BattlePass.h"
#include "meta/battlepass/BattlePassGuideManager.h"
#include "meta/ui/MetaViews.h"

namespace escape {

BattlePassTipStart* BattlePassTipStart::Create(BattlePassType type) {
  BattlePass* pass = BattlePass::GetBattlePass(type);
  if (pass == nullptr) {
    return nullptr;
  }
  auto* dialog = UIManager::AddNode<BattlePassTipStart>(kTemplatePath, PopupLayer);
  if (dialog != nullptr) {
    dialog->Show(*pass);
  }
  return dialog;
}

void BattlePassTipStart::Show(BattlePass& pass) {
  if (close_button_ != nullptr) {
    close_button_->OnClick().AddListener([this](CustomButton&) { Close(); });
  }
  if (pass.IsActivityOpen() && !pass.IsGuided()) {
    // Without the close button the start button is the way on, which the GetFreeReward stage set
    // below relies on.
    MetaViews::SetActive(close_button_, false);
    pass.StartGuide();
    BattlePassGuideManager::Instance().SetGuideStage(pass.BattlePassType(), GuidType::GetFreeReward);
  }
  ShowTip(pass, start_button_, time_txt_);
}

}  // namespace escape
