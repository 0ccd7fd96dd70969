/*
 * Asks the player to confirm a restart from the pause. A retry first spends stamina, then either
 * closes into the restart or opens the stamina purchase, whose callback restarts once stamina is
 * there. Both buttons do nothing while the dialog is closing, so a second tap cannot spend or
 * leave twice.
 */
#include "levelscene/screens/GameRetryUI.h"

#include "levelscene/flow/EscapeDataStatistics.h"
#include "levelscene/screens/EndScreenTrack.h"
#include "levelscene/screens/IEndScreenExits.h"
#include "levelscene/screens/StaminaBuyUI.h"
#include "meta/StaminaManager.h"

namespace escape {

GameRetryUI* GameRetryUI::Create(EndScreenContext& context) {
  return OpenWithButtons<GameRetryUI>(context);
}

void GameRetryUI::OnRetryClick() {
  if (IsClosing()) {
    return;
  }
  StaminaManager& stamina = StaminaManager::Instance();
  stamina.ConsumeStamina("pause");
  context_->Track.Level_Retry_Initiative();
  if (stamina.HasStamina()) {
    CloseAndRestart();
    return;
  }
  // The purchase can outlive this dialog, so its callback goes through a weak handle and checks
  // the stamina again.
  const platform::WeakHandle<GameRetryUI> self(this);
  StaminaBuyUI::Create(
      [self] {
        GameRetryUI* dialog = self.Get();
        if (dialog != nullptr && StaminaManager::Instance().HasStamina()) {
          dialog->CloseAndRestart();
        }
      },
      false, *context_);
}

void GameRetryUI::CloseAndRestart() {
  EscapeDataStatistics::Instance().LevelWillRestart_FromPauseRetry();
  IEndScreenExits& exits = *context_->Exits;
  Close([&exits] { exits.RestartFromPause(); });
}

void GameRetryUI::OnCloseClick() {
  if (IsClosing()) {
    return;
  }
  if (StaminaManager::Instance().HasStamina()) {
    Close();
    return;
  }
  IEndScreenExits& exits = *context_->Exits;
  Close([&exits] { exits.QuitFromFail(); });
}

}  // namespace escape
