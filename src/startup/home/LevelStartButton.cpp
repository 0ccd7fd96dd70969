/*
 * Shows the current level on the start button and turns a tap into a level start. OnCreate
 * prepares the label, and Init connects the tap and draws the number.
 */
#include "startup/home/LevelStartButton.h"

#include "framework/CustomButton.h"
#include "framework/LanguageText.h"
#include "framework/MultilingualExtend.h"
#include "levelscene/flow/EscapeGameEntrance.h"
#include "meta/StaminaManager.h"
#include "meta/home/HomeTrack.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"
#include "startup/home/HomeScreenSeams.h"

namespace escape {

void LevelStartButton::OnCreate() {
  if (button_ == nullptr) {
    button_ = GetGameObject().GetComponent<CustomButton>();
  }
  if (level_text_ != nullptr) {
    // A language component already on the label is kept, and with it its own key; kLevelKey serves
    // only a label that has none.
    auto* language = level_text_->GetGameObject().GetComponent<LanguageBase>();
    if (language == nullptr) {
      language = level_text_->GetGameObject().AddComponent<LanguageText>(kLevelKey, false);
    }
    // The number rides along whenever the language changes.
    language->SetEventFunction(EventFunction(this, &LevelStartButton::ShowLevel));
  }
}

void LevelStartButton::Init(ISceneMainContent& /*content*/) {
  // Init may run more than once, and a second listener would start the level twice on one tap.
  if (!is_click_registered_ && button_ != nullptr) {
    button_->OnClick().AddListener([this](CustomButton&) { OnGameStartButtonClick(); });
    is_click_registered_ = true;
  }
  ShowLevel();
}

void LevelStartButton::ShowLevel() {
  if (level_text_ != nullptr) {
    MultilingualExtend::SetLanguageBySelfKey(*level_text_, {DB::GameUser().GetCurrentLevel()});
  }
}

void LevelStartButton::OnGameStartButtonClick() {
  HomeTrack::Home_Button_Click("start");
  if (StaminaManager::Instance().HasStamina()) {
    EscapeGameEntrance::Instance().StartGame_FromMain(nullptr);
    return;
  }
  // The level start is passed along as the callback, so it waits until stamina was got.
  HomeScreenSeams::OpenStaminaBuy([] { EscapeGameEntrance::Instance().StartGame_FromMain(nullptr); });
}

}  // namespace escape
