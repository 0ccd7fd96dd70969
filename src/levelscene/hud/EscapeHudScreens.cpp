/*
 * Connects the level's flow to the HUD and its tutorials. Each HUD call looks up the open
 * EscapeGameUI again instead of keeping a pointer, so without a HUD ShowLevel does nothing and the
 * getters return null. Over a level's life the order is OnLevelLoaded, which creates the guides,
 * OnLevelStarted, which schedules the idle hint, then OnLevelUnloading.
 */
#include "levelscene/hud/EscapeHudScreens.h"

#include "levelscene/hud/EscapeGameUI.h"
#include "levelscene/hud/HardLevelTipUI.h"
#include "levelscene/hud/IEscapeHudServices.h"
#include "levelscene/hud/IdleClickGuideManager.h"
#include "levelscene/hud/LevelGuideManager.h"
#include "levelscene/hud/PropGuideManager.h"

namespace escape {

EscapeHudScreens::EscapeHudScreens(IEscapeHudServices& services, IEscapeLevelScreens& end_screens)
    : services_(services), end_screens_(end_screens) {}

platform::Task EscapeHudScreens::OpenHud() {
  EscapeGameUI* hud = EscapeGameUI::Create(services_);
  if (hud != nullptr) {
    // Awaited, so a caller that awaits OpenHud continues only once the adaptation has ended.
    co_await hud->AdaptScreenBeforeShow();
  }
}

void EscapeHudScreens::CloseHud() {
  EscapeGameUI::SClose();
}

TouchInputReader* EscapeHudScreens::InputReader() {
  EscapeGameUI* hud = EscapeGameUI::Instance();
  return hud != nullptr ? hud->InputReader : nullptr;
}

EscapeWorldAdaptUIPosition* EscapeHudScreens::WorldAdaptUIPosition() {
  EscapeGameUI* hud = EscapeGameUI::Instance();
  return hud != nullptr ? hud->WorldAdaptUIPosition : nullptr;
}

void EscapeHudScreens::ShowLevel(int level, LevelHardClass difficulty) {
  if (EscapeGameUI* hud = EscapeGameUI::Instance()) {
    hud->ShowLevel(level, difficulty);
  }
}

void EscapeHudScreens::OpenHardLevelTip(LevelHardClass difficulty) {
  HardLevelTipUI::Create(difficulty);
}

void EscapeHudScreens::OpenVictoryScreen(const LevelSuccInfo& info) {
  end_screens_.OpenVictoryScreen(info);
}

void EscapeHudScreens::OpenFailScreen(GameFailType fail_type) {
  end_screens_.OpenFailScreen(fail_type);
}

void EscapeHudScreens::OnLevelLoaded(const FinalLoadedLevelConfig& config) {
  PropGuideManager::Create();
  // The seed moves on by one with each load, so successive levels get different hints: after
  // SetHintSeed(7) the next two loads use 7 and 8.
  IdleClickGuideManager::Create(config.Level, hint_seed_++);
  LevelGuideManager::Init(config);
}

void EscapeHudScreens::OnLevelStarted() {
  // Does nothing unless OnLevelLoaded has created the manager.
  if (IdleClickGuideManager* idle = IdleClickGuideManager::Instance()) {
    idle->TryScheduleHint();
  }
}

void EscapeHudScreens::OnLevelUnloading() {
  LevelGuideManager::Release();
  IdleClickGuideManager::Destroy();
}

}  // namespace escape
