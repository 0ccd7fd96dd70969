/*
 * Turns a tween's eased fraction into whole numbers and passes them to a setter, filtered by the
 * delivery mode. Capture has to run before Apply, since it reads the start and settles the end.
 */
#include "platform/tween/IntTweenDriver.h"

#include <cmath>

namespace platform {

IntTweenDriver::IntTweenDriver(std::function<int()> getter, std::function<void(int)> setter, int end,
                               IntDelivery delivery)
    : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), delivery_(delivery) {}

void IntTweenDriver::Capture(bool relative) {
  start_ = getter_();
  if (relative) {
    end_ = start_ + end_;
  }
}

void IntTweenDriver::Apply(float eased_fraction, int increments) {
  // Doubles keep large counts (a day in seconds) exact at every step.
  const double fraction = static_cast<double>(eased_fraction) + increments;
  // From 0 to 10, fraction 0.25 with one increment makes 1.25, so 12.5 is rounded to 13.
  const int value = static_cast<int>(std::lround(start_ + (static_cast<double>(end_) - start_) * fraction));
  switch (delivery_) {
    case IntDelivery::EveryUpdate:
      break;
    case IntDelivery::OnChange:
      if (last_delivered_ == value) {
        return;
      }
      break;
    case IntDelivery::EveryWholeValue: {
      int next = last_delivered_ ? *last_delivered_ : start_;
      if (last_delivered_ && next == value) {
        return;
      }
      // The first delivery includes the start: from 0 to a value of 3 the setter gets 0, 1, 2, 3.
      if (!last_delivered_) {
        last_delivered_ = next;
        setter_(next);
      }
      const int step = value > next ? 1 : -1;
      while (next != value) {
        next += step;
        last_delivered_ = next;
        setter_(next);
      }
      return;
    }
  }
  last_delivered_ = value;
  setter_(value);
}

}  // namespace platform
