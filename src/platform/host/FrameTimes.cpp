#include "platform/host/FrameTimes.h"

#include <algorithm>

namespace platform {

void FrameTimes::Add(double milliseconds) {
  milliseconds_.push_back(milliseconds);
}

double FrameTimes::MedianMilliseconds() const {
  if (milliseconds_.empty()) {
    return 0;
  }
  std::vector<double> sorted = milliseconds_;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t middle = sorted.size() / 2;
  return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

double FrameTimes::MaxMilliseconds() const {
  return milliseconds_.empty() ? 0 : *std::max_element(milliseconds_.begin(), milliseconds_.end());
}

}  // namespace platform
