/*
 * Capture stores the start both as a quaternion and as Euler angles, and Apply uses whichever form
 * the mode needs.
 */
#include "platform/tween/RotationTweenDriver.h"

namespace platform {

RotationTweenDriver::RotationTweenDriver(std::function<Quaternion()> getter,
                                         std::function<void(Quaternion)> setter, Vector3 end_degrees,
                                         RotateMode mode)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_degrees_(end_degrees), mode_(mode) {}

void RotationTweenDriver::Capture(bool relative) {
  start_ = getter_();
  start_degrees_ = start_.EulerAngles();
  // Additive keeps its end as a bare offset, because Apply multiplies it onto start_; adding the
  // start angles here would count them twice.
  if (relative && mode_ != RotateMode::Additive) {
    end_degrees_ = start_degrees_ + end_degrees_;
  }
  end_ = Quaternion::Euler(end_degrees_);
}

void RotationTweenDriver::Apply(float eased_fraction, int increments) {
  const double fraction = static_cast<double>(eased_fraction) + increments;
  switch (mode_) {
    case RotateMode::Shortest:
      setter_(Quaternion::Slerp(start_, end_, fraction));
      return;
    case RotateMode::Absolute:
      // Interpolating angles preserves full turns: halfway from 0 to 720 is 360, while both ends
      // are the same orientation.
      setter_(Quaternion::Euler(Vector3::Lerp(start_degrees_, end_degrees_, fraction)));
      return;
    case RotateMode::Additive:
      setter_(start_ * Quaternion::Euler(end_degrees_ * fraction));
      return;
  }
}

}  // namespace platform
