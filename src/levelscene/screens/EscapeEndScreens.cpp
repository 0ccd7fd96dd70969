/*
 * Wraps another set of level screens: a win, a loss and the opening of a result screen reach the
 * inner screens first and then raise analytics, listeners or a dialog here. Loading a level is the
 * reverse, with the revive data prepared before the inner screens hear of it. The dialogs all
 * receive the same context_, which the setters change in place.
 */
#include "levelscene/screens/EscapeEndScreens.h"

#include "levelscene/screens/GameFailUI.h"
#include "levelscene/screens/GameReviveDataManager.h"
#include "levelscene/screens/GameSettingInGame.h"
#include "levelscene/screens/GameShopUI.h"
#include "levelscene/screens/GameVictoryUI.h"
#include "levelscene/screens/StaminaBuyUI.h"
#include "platform/core/Log.h"
#include "puzzle/model/EscapeDataManager.h"

namespace escape {

// context_ keeps addresses of sibling members, so it is declared after them and this object has to
// stay where it was built.
EscapeEndScreens::EscapeEndScreens(IEscapeLevelScreens& inner, EscapeSceneResLoader& loader)
    : inner_(inner), context_{loader, track_, &no_ads_, &flow_exits_, {}, {}} {}

void EscapeEndScreens::SetAds(IEndScreenAds* ads) {
  // Null is swapped for the built-in object, so the dialogs can call Ads without a check.
  context_.Ads = ads != nullptr ? ads : &no_ads_;
}

void EscapeEndScreens::SetExits(IEndScreenExits* exits) {
  context_.Exits = exits != nullptr ? exits : &flow_exits_;
}

void EscapeEndScreens::OpenSettings() {
  EscapeDataManager* data = EscapeDataManager::Instance();
  // A missing data manager counts as no running level.
  if (data == nullptr || data->GameStateData().State() != EscapeGameState::Running) {
    platform::Log::Info("end screens: no running level to pause");
    return;
  }
  GameSettingInGame::Create(context_);
}

void EscapeEndScreens::OpenCoinShop() {
  GameShopUI::Create(false, context_);
}

void EscapeEndScreens::OpenStaminaBuy(std::function<void()> callback, bool is_in_game) {
  StaminaBuyUI::Create(std::move(callback), is_in_game, context_);
}

bool EscapeEndScreens::HasLayers(const char* screen) {
  if (LayerController::HasInstance()) {
    return true;
  }
  platform::Log::Warning("end screens: no UI layers; the ", screen, " screen is not shown");
  return false;
}

void EscapeEndScreens::Tell(const std::vector<LevelWonListener>& listeners, const LevelSuccInfo& info) {
  // A copy: a listener may add another.
  const std::vector<LevelWonListener> told = listeners;
  for (const LevelWonListener& listener : told) {
    listener(info);
  }
}

void EscapeEndScreens::OnLevelWon(const LevelSuccInfo& info) {
  inner_.OnLevelWon(info);
  track_.Level_Victory();
  Tell(level_won_listeners_, info);
}

void EscapeEndScreens::OnLevelFailed(GameFailType fail_type) {
  inner_.OnLevelFailed(fail_type);
  track_.Level_Fail(fail_type);
}

void EscapeEndScreens::OpenVictoryScreen(const LevelSuccInfo& info) {
  inner_.OpenVictoryScreen(info);
  // Without layers the victory screen's listeners are not told either, because no screen opened;
  // the inner screens already were.
  if (!HasLayers("victory")) {
    return;
  }
  GameVictoryUI::Create(info, context_);
  Tell(victory_screen_listeners_, info);
}

void EscapeEndScreens::OpenFailScreen(GameFailType fail_type) {
  inner_.OpenFailScreen(fail_type);
  if (HasLayers("fail")) {
    GameFailUI::Create(fail_type, context_);
  }
}

void EscapeEndScreens::OnLevelLoaded(const FinalLoadedLevelConfig& config) {
  GameReviveDataManager& revives = GameReviveDataManager::Instance();
  // The tables may have been reloaded since the last level.
  revives.InitData();
  // Comes after InitData, so that the level's start works on the tables just read.
  revives.HandleLevelStart();
  inner_.OnLevelLoaded(config);
}

}  // namespace escape
