/*
 * Regenerates energy over time and runs the unlimited energy period, with the counts and both UTC
 * times kept in the game bag. No per-frame work is needed: the gain is computed from the stored
 * start time whenever RefreshStamina runs, and an alert calls it again when the next step is due.
 * A second alert ends the unlimited period. InitData has to run once the player data is loaded, as
 * it settles the time spent away and subscribes to purchases, since a bought pass changes the
 * recovery maximum.
 */
#include "meta/StaminaManager.h"

#include <algorithm>

#include "framework/ConfigManager.h"
#include "framework/ConstGroups.h"
#include "framework/EventSender.h"
#include "framework/TimeTool.h"
#include "framework/TimerManager.h"
#include "meta/EnergyUnlimitedTimeEndEvent.h"
#include "meta/GameStoreRef.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/IBattlePassState.h"
#include "meta/UnlimitedTimeAddEvent.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameUser.h"

namespace escape {

namespace {

constexpr int kHomeBattlePassType = 1;

int PassEnergyMax() {
  const CfgBattlePassAttr* attr = ConfigManager::CfgBattlePassAttr().Find(kHomeBattlePassType);
  // Without the configuration row the pass maximum is 0.
  return attr != nullptr ? attr->EnergyMax : 0;
}

}  // namespace

void StaminaManager::OnInstanceCreate() {
  // The bag refers to this object from here on, so the destructor withdraws it first.
  GameBag::SetEnergyCeiling(this);
}

StaminaManager::~StaminaManager() {
  GameBag::ClearEnergyCeiling(this);
  // At shutdown the timer manager may already be gone, and CancelAlert reaches it through
  // Instance().
  if (TimerManager::HasInstance()) {
    CancelAlert(time_hand_);
    CancelAlert(unlimited_hand_);
  }
}

void StaminaManager::InitData() {
  RefreshStaminaUnlimitedTime();
  RefreshStamina();
  // Dropping the old subscription first keeps a repeated InitData from handling each purchase
  // twice.
  subscriber_.Dispose();
  subscriber_.AddListen(this, &StaminaManager::OnIAPBuySuccessEvent);
}

int StaminaManager::EnergyCount() const {
  return DB::GameBag().GetPropCount(PropType::Energy);
}

std::int64_t StaminaManager::StaminaUnlimitedUTCTime() const {
  return DB::GameBag().UnlimitedEnergyEndUTCTime();
}

std::int64_t StaminaManager::LeftEnergyUnlimitedTime() const {
  return std::max<std::int64_t>(0, StaminaUnlimitedUTCTime() - UtcNowSeconds());
}

double StaminaManager::PastRecoverTime() const {
  // Seconds into the current step: 100 already passed when the clock was set plus 20 on the engine
  // clock since gives 120. Between settings, a change of the device's time does not move it.
  return EngineSeconds() - start_recover_engine_time_ + start_recover_pass_time_;
}

bool StaminaManager::HasStamina() const {
  return EnergyCount() >= stamina_const::StaminaReduceValue || IsInUnlimitedStaminaLevel() ||
         HasUnlimitedStamina();
}

bool StaminaManager::IsInUnlimitedStaminaLevel() const {
  // -1 makes every level free of energy. Otherwise the limit is inclusive: with 5, level 5 costs
  // nothing and level 6 does.
  return stamina_const::UnlimitedStaminaLevel == -1 ||
         DB::GameUser().Level() <= stamina_const::UnlimitedStaminaLevel;
}

bool StaminaManager::HasUnlimitedStamina() const {
  const std::int64_t end = StaminaUnlimitedUTCTime();
  // The end second itself no longer counts, in line with LeftEnergyUnlimitedTime, which is 0 then.
  return end > 0 && UtcNowSeconds() < end;
}

bool StaminaManager::IsFull() const {
  return EnergyCount() >= GetMaxStaminaRecover();
}

int StaminaManager::GetMaxStaminaRecover() const {
  return IsPassOpenAndBought() ? PassEnergyMax() : stamina_const::MaxStaminaRecover;
}

int StaminaManager::GetMaxStaminaUpperLimit() const {
  // The larger value is taken so that the upper limit is never below what the pass lets energy
  // recover to.
  return IsPassOpenAndBought() ? std::max(stamina_const::MaxStaminaUpperLimit, PassEnergyMax())
                               : stamina_const::MaxStaminaUpperLimit;
}

int StaminaManager::GetRecoverCD() const {
  return stamina_const::AddStaminaTime;
}

void StaminaManager::ConsumeStamina(std::string_view) {
  if (IsInUnlimitedStaminaLevel()) {
    return;
  }
  const int energy = EnergyCount();
  if (stamina_const::StaminaReduceValue <= 0 || HasUnlimitedStamina() || energy <= 0) {
    return;
  }
  // Below the maximum a step is already running, and restarting it would cost the player the time
  // already waited.
  if (energy >= GetMaxStaminaRecover()) {
    // A full player had no step running: the first one starts now.
    const std::int64_t now = UtcNowSeconds();
    DB::GameBag().SetEnergyAutoReplyStartUTCTime(now);
    SetRecoverClock(now, now);
    ArmRecoverAlert(now + stamina_const::AddStaminaTime);
  }
  // Below the reduce value the count goes below zero, as the energy rules have it.
  DB::GameBag().ModifyCount(PropType::Energy, -stamina_const::StaminaReduceValue, true, RewardSource::Game);
}

// Adds the whole steps passed since the stored start and keeps the remainder. With 300 s a step, a
// maximum of 5, 2 energy and a start 700 s ago, 2 steps are gained: energy becomes 4, the start
// moves on by 600 s, and the alert comes 200 s from now, when the running step is complete.
void StaminaManager::RefreshStamina() {
  const int energy = EnergyCount();
  const int cap = GetMaxStaminaRecover();
  if (energy >= cap) {
    return;
  }
  // A step length of 0 would divide by zero below.
  if (stamina_const::AddStaminaTime <= 0) {
    platform::Log::Error("stamina_const.AddStaminaTime is ", stamina_const::AddStaminaTime,
                         "; no energy regenerates");
    return;
  }
  const std::int64_t now = UtcNowSeconds();
  const std::int64_t start = DB::GameBag().EnergyAutoReplyStartUTCTime();
  const std::int64_t elapsed = now - start;
  // The start lies in the future, for instance after the device clock was set back. Going on could
  // give a negative gain and take energy away.
  if (elapsed < 0) {
    return;
  }
  const std::int64_t gained = elapsed / stamina_const::AddStaminaTime;
  // The minimum is taken in 64 bits, so a very long absence is cut to the maximum before the cast
  // to int.
  const int target = static_cast<int>(std::min<std::int64_t>(energy + gained, cap));
  const int delta = target - energy;
  // At the maximum no further step is armed; ConsumeStamina starts the next one with a fresh start
  // time.
  if (target < cap) {
    const std::int64_t new_start = start + std::int64_t{delta} * stamina_const::AddStaminaTime;
    DB::GameBag().SetEnergyAutoReplyStartUTCTime(new_start);
    SetRecoverClock(new_start, now);
    ArmRecoverAlert(new_start + stamina_const::AddStaminaTime);
  }
  DB::GameBag().ModifyCount(PropType::Energy, delta, true, RewardSource::Time);
}

void StaminaManager::AddStaminaUnlimitedTime(std::string_view drill_id, RewardSource source, int seconds) {
  const std::int64_t now = UtcNowSeconds();
  const std::int64_t stored = StaminaUnlimitedUTCTime();
  // A running period is extended, an ended one starts from now: with 600 s left, adding 1800 gives
  // 2400 s, and with none left 1800 s.
  const std::int64_t base = stored != 0 && stored >= now ? stored : now;
  const std::int64_t end = base + seconds;
  DB::GameBag().SetUnlimitedEnergyEndUTCTime(end);
  ArmUnlimitedAlert(end);
  EventSender::ScheduleEvent<UnlimitedTimeAddEvent>(nullptr, std::string(drill_id), source);
}

void StaminaManager::RefreshStaminaUnlimitedTime() {
  const std::int64_t end = StaminaUnlimitedUTCTime();
  // Reached from the alert and from InitData, so a period that ran out while the app was closed is
  // cleared at start. A stored 0 takes this branch too and posts the event again.
  if (end - UtcNowSeconds() <= 0) {
    DB::GameBag().SetUnlimitedEnergyEndUTCTime(0);
    EventSender::ScheduleEvent<EnergyUnlimitedTimeEndEvent>(nullptr);
    return;
  }
  ArmUnlimitedAlert(end);
}

void StaminaManager::OnIAPBuySuccessEvent(const IAPBuySuccessEvent& event) {
  if (!GameStoreRef::IsBattleDirectPurchase(event.GetStoreData())) {
    return;
  }
  // The pass can raise the maximum, so a player who was full may start recovering. The stored
  // start is from before they were full; without moving it to now, RefreshStamina would pay out
  // all that idle time. The comparison uses the maximum without the pass, since the pass already
  // counts as bought here.
  if (EnergyCount() >= stamina_const::MaxStaminaRecover) {
    DB::GameBag().SetEnergyAutoReplyStartUTCTime(UtcNowSeconds());
  }
  platform::Log::Error("EnergyCount: ", EnergyCount(), " OnIAPBuySuccessEvent: ", GetMaxStaminaRecover());
  RefreshStamina();
}

std::int64_t StaminaManager::UtcNowSeconds() {
  return TimeTool::TotalSeconds(TimeTool::UtcNow());
}

double StaminaManager::EngineSeconds() {
  const platform::Engine* engine = platform::Engine::Current();
  return engine != nullptr ? engine->GetClock().RealTimeSinceStartup() : 0.0;
}

bool StaminaManager::IsPassOpenAndBought() const {
  return battle_pass_ != nullptr && battle_pass_->IsOpenAndBought();
}

void StaminaManager::SetRecoverClock(std::int64_t start_utc, std::int64_t now) {
  start_recover_engine_time_ = EngineSeconds();
  // Time already spent in the step is carried over, so PastRecoverTime goes on from it rather than
  // from 0.
  start_recover_pass_time_ = static_cast<double>(now - start_utc);
}

void StaminaManager::ArmRecoverAlert(std::int64_t at_utc) {
  // One alert at most is pending for the recovery; a leftover one would call RefreshStamina at an
  // outdated time.
  CancelAlert(time_hand_);
  time_hand_ =
      TimerManager::Instance().SetupAlertUTC(at_utc, [] { StaminaManager::Instance().RefreshStamina(); });
}

void StaminaManager::ArmUnlimitedAlert(std::int64_t at_utc) {
  // One alert for the period, replaced when the end moves, so that the end is announced once.
  CancelAlert(unlimited_hand_);
  unlimited_hand_ = TimerManager::Instance().SetupAlertUTC(
      at_utc, [] { StaminaManager::Instance().RefreshStaminaUnlimitedTime(); });
}

void StaminaManager::CancelAlert(int& id) {
  if (id != 0) {
    TimerManager::Instance().CancelAlert(id);
    // 0 stands for no alert, so a second call does not cancel the same id again.
    id = 0;
  }
}

}  // namespace escape
