#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/ui/DialogBase.h"

namespace platform {
class Label;
}

namespace escape {

class CustomButton;
struct EndScreenContext;

// Refills stamina by a rewarded ad or for coins and counts down to the next free stamina point. The callback
// runs after a refill; closing without one goes home when the dialog was opened in a level.
class StaminaBuyUI final : public DialogBase {
 public:
  static constexpr const char* kTemplate = "EscapeUI/StaminaBuyUI";
  static constexpr int kLayer = 140;
  // Shown while no stamina point is being regenerated (full, or unlimited).
  static constexpr const char* kNoCountdownText = "--:--:--";

  static StaminaBuyUI* Create(std::function<void()> callback, bool is_in_game, EndScreenContext& context);

  // Whole seconds to the next stamina point, within [0, AddStaminaTime]; nothing while none regenerates.
  static std::optional<std::int64_t> RemainingSeconds();
  // "{0:00}:{1:00}:{2:00}" of hours, minutes and seconds.
  static std::string FormatCountdown(std::int64_t seconds);

  void OnAdClick();
  void OnCoinClick();
  void OnCloseClick();

  CustomButton* closeButton = nullptr;
  CustomButton* getByAdButton = nullptr;
  CustomButton* getByCoinButton = nullptr;
  platform::Label* coinValue = nullptr;
  platform::Label* timeValue = nullptr;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void CloseWithRefill();

  EndScreenContext* context_ = nullptr;
  std::function<void()> _closeCallBack;
  bool _isInGame = false;
  std::string shown_time_;
};

}  // namespace escape
