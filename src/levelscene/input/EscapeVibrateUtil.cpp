/*
 * Lets a hole-collect haptic through only after enough game time since the last accepted one.
 */
#include "levelscene/input/EscapeVibrateUtil.h"

#include "framework/VibrationController.h"

namespace escape {

bool EscapeVibrateUtil::ValidateRecentVibrateTime(double min_duration, double now) {
  // A refusal leaves the remembered time alone, so calls 0.05 s apart pass every second time
  // instead of being blocked for good.
  if (now - recent_vibrate_time_ < min_duration) {
    return false;
  }
  recent_vibrate_time_ = now;
  return true;
}

void EscapeVibrateUtil::PerformHoleCollectMan(double now) {
  if (ValidateRecentVibrateTime(kHoleCollectMinInterval, now)) {
    VibrationController::Shock(platform::HapticKind::Lightest);
  }
}

}  // namespace escape
