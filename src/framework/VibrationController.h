#pragma once

#include "platform/core/Component.h"
#include "platform/recorders/HapticKind.h"

namespace escape {

// The one gate to the phone's haptics, holding the player's vibration switch. The first instance becomes I()
// and survives scene changes; it alone starts and releases the haptics. Every instance reads the switch from
// the stored setting "UserSetting.vibrate" (on exactly when it is 1; absent counts as 1). Storing the switch
// is the settings panel's task.
class VibrationController final : public platform::Component {
 public:
  static constexpr const char* kVibrateKey = "UserSetting.vibrate";

  // Null before the first instance is made and after it is destroyed.
  static VibrationController* I();
  // Plays the impact on the registered instance when its switch is on; nothing without an instance.
  static void Shock(platform::HapticKind kind);

  bool IsShockOn() const { return is_shock_on_; }
  void SetShockStage(bool open) { is_shock_on_ = open; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Play(platform::HapticKind kind) const;

  bool is_shock_on_ = true;
};

}  // namespace escape
