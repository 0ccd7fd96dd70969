/*
 * Initialises the feature managers in two groups that the start-up calls separately, then creates
 * the effect managers. Most managers are singletons reached through Instance(); the ad counts,
 * templates and resources are handed in by reference.
 */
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
#include "meta/pigbank/PigBankManager.h"
#include "meta/rate/RateUsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace escape {

void GameFeatureStartUp::InitManagersBeforeAudio() {
  ActivityManager::Instance().InitData();
  GiftManager::Instance().Init();
  StoreDataChangeManager::Instance().Init();
  RewardManager::Instance().AddNoviceProps();
  StaminaManager::Instance().InitData();
}

// GameServices hands in the ad services' own counts, so this refreshes the very object those
// services use.
void GameFeatureStartUp::InitManagersAfterNetwork() {
  ad_counts_.UpdateData();
  LevelConfigLogicLoader::Instance().InitData();
  RateUsManager::Instance().InitData();
  EscapeDataStatistics::Instance().InitData();
  PigBankManager::Instance().InitData();
}

void GameFeatureStartUp::CreateEffectManagers() {
  // The effects play over every screen: they go under the effect layer's content.
  EffectUI* effects = EffectUI::Create();
  // Either the layer or its content may be absent. The layer controller's object is then the
  // fallback parent, and with neither of them PfxManager is not created at all.
  if (effects != nullptr && effects->Content != nullptr) {
    PfxManager::Create(effects->Content->Owner(), templates_, resources_);
  } else if (LayerController::HasInstance()) {
    platform::Log::Error("start-up: the effect layer has no content; effects play under the UI root");
    PfxManager::Create(LayerController::Instance().GetGameObject(), templates_, resources_);
  }
  // Made in every case, even when no parent was found above.
  CoinEffectManager::Create();
}

bool GameFeatureStartUp::HasStamina() const {
  // Reads the manager that InitManagersBeforeAudio initialises.
  return StaminaManager::Instance().HasStamina();
}

}  // namespace escape
