/*
 * Shows the stamina count, or the infinite symbol, with a countdown. Bag, unlimited-time and
 * battle pass events all lead to Redraw, which reads everything from StaminaManager again and
 * starts the countdown anew. Listeners and countdown end on disable, and enabling sets them up
 * again.
 */
#include "startup/home/PropStamina.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/CompositeFormatter.h"
#include "framework/ConstGroups.h"
#include "framework/CustomButton.h"
#include "framework/ExtendTween.h"
#include "framework/TimeTool.h"
#include "meta/EnergyUnlimitedTimeEndEvent.h"
#include "meta/StaminaManager.h"
#include "meta/UnlimitedTimeAddEvent.h"
#include "meta/battlepass/BattlePassEvents.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "playerdata/GameBag.h"
#include "startup/home/HomeScreenSeams.h"

namespace escape {

// 65 seconds give "01:05" and 3725 give "01:02:05".
std::string PropStamina::CountdownText(int seconds) {
  int hours = 0;
  int minutes = 0;
  int rest = 0;
  TimeTool::SecondsToDetailTime(seconds, hours, minutes, rest);
  if (hours == 0) {
    const std::array<FormatArgument, 2> arguments{minutes, rest};
    return CompositeFormatter::Format("{0:00}:{1:00}", arguments);
  }
  const std::array<FormatArgument, 3> arguments{hours, minutes, rest};
  return CompositeFormatter::Format("{0:00}:{1:00}:{2:00}", arguments);
}

void PropStamina::OnEnable() {
  event_listener_ = std::make_unique<EventListener>();
  event_listener_->AddListen<GameBag::PropCountChangeEvent>([this](const auto&) { Redraw(); });
  event_listener_->AddListen<UnlimitedTimeAddEvent>([this](const auto&) { Redraw(); });
  event_listener_->AddListen<EnergyUnlimitedTimeEndEvent>([this](const auto&) { Redraw(); });
  // The bought pass raises the maximum while it runs.
  event_listener_->AddListen<BattlePassBoughtEv>([this](const auto&) { Redraw(); });
  event_listener_->AddListen<BattlePassTimeEndEvent>([this](const auto&) { Redraw(); });
  // The click listener outlives OnDisable, so the flag keeps a second enable from adding another.
  if (!is_add_registered_ && add_button_ != nullptr) {
    add_button_->OnClick().AddListener([this](CustomButton&) { OnAddClick(); });
    is_add_registered_ = true;
  }
  Redraw();
}

void PropStamina::OnDisable() {
  event_listener_.reset();
  StopCountdown();
}

void PropStamina::OnApplicationFocus(bool has_focus) {
  if (has_focus) {
    // The countdown runs from a value taken when it began, so the time left is read again on
    // return.
    Redraw();
  }
}

void PropStamina::StopCountdown() {
  if (countdown_ != nullptr) {
    countdown_->Kill();
    countdown_.reset();
  }
}

void PropStamina::Redraw() {
  // The old countdown must stop first, or two would write to the same label.
  StopCountdown();
  StaminaManager& stamina = StaminaManager::Instance();
  const bool in_unlimited_level = stamina.IsInUnlimitedStaminaLevel();
  const bool has_unlimited_time = stamina.HasUnlimitedStamina();
  const bool is_full = stamina.IsFull();
  const int energy = stamina.EnergyCount();
  const int maximum = stamina.GetMaxStaminaRecover();
  const bool infinite = in_unlimited_level || has_unlimited_time;
  if (infinite_symbol_ != nullptr) {
    infinite_symbol_->SetActive(infinite);
  }
  if (stamina_count_tex_ != nullptr) {
    stamina_count_tex_->GetGameObject().SetActive(!infinite);
  }
  if (add_icon_ != nullptr) {
    add_icon_->SetActive(energy <= 0);
  }
  bool countdown_shown = false;
  if (!in_unlimited_level) {
    // Unlimited time shows its countdown even when stamina is full; an unlimited level shows none.
    countdown_shown = !is_full || has_unlimited_time;
    if (stamina_count_tex_ != nullptr) {
      stamina_count_tex_->SetText(std::to_string(energy) + "/" + std::to_string(maximum));
    }
  }
  if (count_down_tex_ == nullptr) {
    return;
  }
  count_down_tex_->GetGameObject().SetActive(countdown_shown);
  if (!countdown_shown) {
    return;
  }
  // Unlimited time takes precedence over the recovery time. Flooring the time past rounds the rest
  // up: after 125.7 seconds, 125 are taken off.
  const long long left =
      has_unlimited_time
          ? stamina.LeftEnergyUnlimitedTime()
          : stamina_const::AddStaminaTime - static_cast<long long>(std::floor(stamina.PastRecoverTime()));
  // At least 1, so a time that has just run out does not give a zero or negative duration.
  const int from = static_cast<int>(std::max<long long>(left, 1));
  // The start value is also the duration: counting from 90 to 0 takes 90 seconds.
  countdown_ = ExtendTween::DOCounter(*count_down_tex_, from, 0, static_cast<float>(from), &CountdownText);
}

void PropStamina::OnAddClick() {
  if (!StaminaManager::Instance().HasStamina()) {
    // No callback is passed: unlike the start button, a tap here starts no level.
    HomeScreenSeams::OpenStaminaBuy(nullptr);
  }
}

}  // namespace escape
