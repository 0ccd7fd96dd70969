#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EventListener.h"
#include "framework/RewardSource.h"
#include "framework/Singleton.h"
#include "playerdata/IEnergyCeiling.h"

namespace escape {

class IAPBuySuccessEvent;
class IBattlePassState;

// The energy rules: may a level start, spending on a retry or exit, regeneration by the UTC clock of the
// running engine (carried across restarts by the stored start of the current step), the cap and ceiling, and
// unlimited periods. Alerts run through TimerManager, so the first regenerating call needs a running engine.
// While it exists it is the bag's energy ceiling.
class StaminaManager final : public Singleton<StaminaManager>, public IEnergyCeiling {
 public:
  // The home season pass (not owned; null: never open). Its EnergyMax raises the cap while open and bought.
  static void SetBattlePass(const IBattlePassState* pass) { battle_pass_ = pass; }

  // Once per load: ends an unlimited period that is over, regenerates, then listens to purchases.
  void InitData();

  int EnergyCount() const;
  std::int64_t StaminaUnlimitedUTCTime() const;
  // Whole seconds, never below 0.
  std::int64_t LeftEnergyUnlimitedTime() const;
  // Real seconds elapsed in the current regeneration step, as set by the last refresh or spend of this run.
  double PastRecoverTime() const;

  bool HasStamina() const;
  bool IsInUnlimitedStaminaLevel() const;
  bool HasUnlimitedStamina() const;
  bool IsFull() const;
  int GetMaxStaminaRecover() const;
  int GetMaxStaminaUpperLimit() const override;
  int GetRecoverCD() const;

  // Spends StaminaReduceValue, or what is left when less: energy never goes below 0. trigger_place ("fail",
  // "pause", "GM") has no effect.
  void ConsumeStamina(std::string_view trigger_place);
  void AddStaminaUnlimitedTime(std::string_view drill_id, RewardSource source, int seconds);
  void RefreshStamina();
  void RefreshStaminaUnlimitedTime();

  virtual void OnIAPBuySuccessEvent(const IAPBuySuccessEvent& event);

 protected:
  ~StaminaManager() override;
  void OnInstanceCreate() override;

 private:
  friend class Singleton<StaminaManager>;
  StaminaManager() = default;

  static std::int64_t UtcNowSeconds();
  static double EngineSeconds();
  bool IsPassOpenAndBought() const;
  void SetRecoverClock(std::int64_t start_utc, std::int64_t now);
  void ArmRecoverAlert(std::int64_t at_utc);
  void ArmUnlimitedAlert(std::int64_t at_utc);
  static void CancelAlert(int& id);

  inline static const IBattlePassState* battle_pass_ = nullptr;

  double start_recover_engine_time_ = 0;
  double start_recover_pass_time_ = 0;
  int time_hand_ = 0;
  int unlimited_hand_ = 0;
  EventListener subscriber_;
};

}  // namespace escape
