#include "startup/services/GameFeatureStartUp.h"

#include "adsanalytics/ads/AdCountManager.h"
#include "framework/pfx/CoinEffectManager.h"
#include "framework/pfx/PfxManager.h"
#include "framework/ui/LayerController.h"
#include "levelscene/flow/EscapeDataStatistics.h"
#include "levelscene/flow/EscapeGameEntrance.h"
#include "levelscene/flow/LevelConfigLogicLoader.h"
#include "levelscene/hud/EffectUI.h"
#include "meta/RewardManager.h"
#include "meta/StaminaManager.h"
#include "meta/StoreDataChangeManager.h"
#include "meta/activity/ActivityManager.h"
#include "meta/gift/GiftManager.h"

namespace escape {

void GameFeatureStartUp::InitManagersBeforeAudio() {
  ActivityManager::Instance().InitData();
  GiftManager::Instance().Init();
  StoreDataChangeManager::Instance().Init();
  RewardManager::Instance().AddNoviceProps();
  StaminaManager::Instance().InitData();
}

void GameFeatureStartUp::InitManagersAfterNetwork() {
  ad_counts_.UpdateData();
  LevelConfigLogicLoader::Instance().InitData();
  EscapeDataStatistics::Instance().InitData();
}

void GameFeatureStartUp::CreateEffectManagers() {
  EffectUI::Create();
  // The effects play over every screen: their holder goes under the UI root.
  if (LayerController::HasInstance()) {
    PfxManager::Create(LayerController::Instance().GetGameObject(), templates_, resources_);
  }
  CoinEffectManager::Create();
}

bool GameFeatureStartUp::HasStamina() const {
  return StaminaManager::Instance().HasStamina();
}

}  // namespace escape
