#pragma once

namespace escape {

// The feature managers of the meta features, the level scene and the ads (implemented by them).
class IFeatureStartUp {
 public:
  virtual ~IFeatureStartUp() = default;
  // ActivityManager, GiftManager, StoreDataChangeManager, RewardManager.AddNoviceProps, StaminaManager, then
  // (after the start-up's own AudioManager and NetworkInspectionManager) AdCountManager,
  // LevelConfigLogicLoader, RateUsManager, GameReviveDataManager, EscapeDataStatistics, PigBankManager.
  virtual void InitManagersBeforeAudio() = 0;
  virtual void InitManagersAfterNetwork() = 0;
  // EffectUI, PfxManager, CoinEffectManager; a second call keeps the ones made.
  virtual void CreateEffectManagers() = 0;
  // StaminaManager.HasStamina.
  virtual bool HasStamina() const = 0;
};

}  // namespace escape
