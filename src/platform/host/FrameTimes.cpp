/*
 * Gathers frame durations and works out their median and maximum anew at each call.
 */
#include "platform/host/FrameTimes.h"

#include "platform/math/Median.h"

#include <algorithm>

namespace platform {

void FrameTimes::Add(double milliseconds) {
  milliseconds_.push_back(milliseconds);
}

double FrameTimes::MedianMilliseconds() const {
  return Median(milliseconds_);
}

double FrameTimes::MaxMilliseconds() const {
  // On an empty list max_element returns end, which must not be dereferenced.
  return milliseconds_.empty() ? 0 : *std::max_element(milliseconds_.begin(), milliseconds_.end());
}

}  // namespace platform
