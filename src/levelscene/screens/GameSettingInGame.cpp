/*
 * Runs the pause dialog inside a level, wiring whichever buttons the template has before it opens.
 * Going home spends stamina here, while a restart leaves that to GameRetryUI, so neither path
 * charges twice. Both exits act from the close callback, after the tap has been tracked.
 */
#include "levelscene/screens/GameSettingInGame.h"

#include "framework/ConstGroups.h"
#include "framework/CustomButton.h"
#include "levelscene/screens/EndScreenContext.h"
#include "levelscene/screens/EndScreenTrack.h"
#include "levelscene/screens/GameRetryUI.h"
#include "levelscene/screens/IEndScreenExits.h"
#include "meta/StaminaManager.h"
#include "platform/core/GameObject.h"
#include "playerdata/AppStoreReviewMode.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"

namespace escape {

GameSettingInGame* GameSettingInGame::Create(EndScreenContext& context) {
  GameSettingInGame* dialog = context.Place<GameSettingInGame>(kTemplate, kLayer);
  if (dialog == nullptr) {
    return nullptr;
  }
  dialog->context_ = &context;
  if (dialog->closeButton != nullptr) {
    dialog->closeButton->OnClick().AddListener([dialog](CustomButton&) { dialog->Close(); });
  }
  if (dialog->homeButton != nullptr) {
    dialog->homeButton->GetGameObject().SetActive(IsHomeShown());
    dialog->homeButton->OnClick().AddListener([dialog](CustomButton&) { dialog->OnHomeClick(); });
  }
  if (dialog->restartButton != nullptr) {
    dialog->restartButton->OnClick().AddListener([dialog](CustomButton&) { dialog->OnRestartClick(); });
  }
  dialog->Open();
  return dialog;
}

bool GameSettingInGame::IsHomeShown() {
  // Were LevelToMain 5, level 5 would hide Home and level 6 would show it.
  return DB::GameUser().GetCurrentLevel() > common_const::LevelToMain || AppStoreReviewMode::IsOn();
}

void GameSettingInGame::OnHomeClick() {
  // The level condition is tested again at the tap, so a call that does not come from a visible
  // button cannot go home either.
  if (IsClosing() || !IsHomeShown()) {
    return;
  }
  context_->Track.Level_Quit();
  StaminaManager::Instance().ConsumeStamina("pause");
  IEndScreenExits& exits = *context_->Exits;
  Close([&exits] { exits.QuitFromPause(); });
}

void GameSettingInGame::OnRestartClick() {
  if (IsClosing()) {
    return;
  }
  context_->Track.Level_Quit();
  // The context is bound on its own, so the callback that opens the confirmation does not reach
  // through this dialog.
  EndScreenContext& context = *context_;
  Close([&context] { GameRetryUI::Create(context); });
}

}  // namespace escape
