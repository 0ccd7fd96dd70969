#pragma once

namespace escape {

// The rate limit of the hole-collect haptic: at most one per 0.075 s of game time, process-wide.
class EscapeVibrateUtil {
 public:
  static constexpr double kHoleCollectMinInterval = 0.075;

  // True, and now is remembered, when at least min_duration has passed since the last remembered time.
  static bool ValidateRecentVibrateTime(double min_duration, double now);
  // The lightest impact through the vibration switch, when the rate limit allows; now is game time.
  static void PerformHoleCollectMan(double now);

 private:
  inline static double recent_vibrate_time_ = 0;
};

}  // namespace escape
