/*
 * Shows a tip with a pass's remaining time and lets its start button replace the tip with the
 * dialog that TryAutoPop returns. ShowTip must run first, as it stores the pass and the label that
 * the click and the teardown use.
 */
#include "meta/battlepass/BattlePassPanelTip.h"

#include "framework/CustomButton.h"
#include "meta/battlepass/BattlePass.h"
#include "meta/ui/MetaViews.h"
#include "platform/task/TaskAwaitables.h"
#include "platform/ui/Label.h"

namespace escape {

void BattlePassPanelTip::ShowTip(BattlePass& pass, CustomButton* start_button, platform::Label* time_label) {
  battle_pass_ = &pass;
  time_label_ = time_label;
  if (start_button != nullptr) {
    start_button->OnClick().AddListener([this](CustomButton&) { OnStartButton(); });
  }
  MetaViews::StartCountdown(time_label_, pass.GetRemainingTime());
  Open();
}

void BattlePassPanelTip::OnStartButton() {
  if (is_starting_ || battle_pass_ == nullptr) {
    return;
  }
  // Set before closing and not cleared here, so a second click during the close animation does
  // nothing.
  is_starting_ = true;
  Close();
  // The tip stays on its layer until its close animation ends; the screen opens above it at once.
  if (DialogBase* opened = battle_pass_->TryAutoPop(true)) {
    battle_pass_panel_ = platform::WeakHandle<DialogBase>(opened);
  }
}

platform::Task BattlePassPanelTip::WaitChildClose() {
  co_await DialogBase::WaitChildClose();
  // If no dialog was opened the handle is already dead and the loop is skipped.
  while (battle_pass_panel_.IsAlive()) {
    co_await platform::NextFrame();
  }
}

void BattlePassPanelTip::OnDestroy() {
  MetaViews::KillTweens(time_label_);
  DialogBase::OnDestroy();
}

}  // namespace escape
