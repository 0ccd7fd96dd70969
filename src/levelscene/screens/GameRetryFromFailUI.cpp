/*
 * Handles the two ways out of the retry dialog. Either click charges the failed attempt before
 * closing, and the callback given to Close carries out the exit. A retry also needs stamina left
 * after that charge; otherwise the stamina dialog comes in between.
 */
#include "levelscene/screens/GameRetryFromFailUI.h"

#include "framework/MultilingualExtend.h"
#include "levelscene/flow/EscapeDataStatistics.h"
#include "levelscene/screens/EndScreenTrack.h"
#include "levelscene/screens/IEndScreenExits.h"
#include "levelscene/screens/StaminaBuyUI.h"
#include "meta/StaminaManager.h"
#include "platform/ui/Label.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"

namespace escape {

GameRetryFromFailUI* GameRetryFromFailUI::Create(EndScreenContext& context) {
  return OpenWithButtons<GameRetryFromFailUI>(context);
}

void GameRetryFromFailUI::OnStart() {
  DialogBase::OnStart();
  if (levelText != nullptr) {
    MultilingualExtend::SetLanguageByKey(*levelText, "Language910", {DB::GameUser().GetCurrentLevel()});
  }
}

void GameRetryFromFailUI::ChargeFailedAttempt() {
  if (!is_charged_) {
    is_charged_ = true;
    StaminaManager::Instance().ConsumeStamina("fail");
  }
}

void GameRetryFromFailUI::OnCloseClick() {
  if (IsClosing()) {
    return;
  }
  ChargeFailedAttempt();
  // Taken out before Close, so that the callback does not depend on this dialog.
  IEndScreenExits& exits = *context_->Exits;
  Close([&exits] { exits.QuitFromFail(); });
}

void GameRetryFromFailUI::OnRetryClick() {
  if (IsClosing()) {
    return;
  }
  ChargeFailedAttempt();
  context_->Track.Level_Fail_Retry();
  // Read after the charge: an attempt that used up the last stamina leads to the refill.
  const bool has_stamina = StaminaManager::Instance().HasStamina();
  EndScreenContext& context = *context_;
  Close([has_stamina, &context] {
    const auto restart = [&context] {
      EscapeDataStatistics::Instance().LevelWillRestart_FromFailRetry();
      context.Exits->RestartFromFail();
    };
    if (has_stamina) {
      restart();
      return;
    }
    // The callback checks the stamina again before it restarts. The true marks use within a level,
    // where closing without a refill goes home.
    StaminaBuyUI::Create(
        [restart] {
          if (StaminaManager::Instance().HasStamina()) {
            restart();
          }
        },
        true, context);
  });
}

}  // namespace escape
