#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// The time each frame of a run took, in milliseconds, for the log line and the report at exit.
class FrameTimes {
 public:
  void Add(double milliseconds);
  std::int64_t Count() const { return static_cast<std::int64_t>(milliseconds_.size()); }
  // 0 without frames; the mean of the two middle values for an even count.
  double MedianMilliseconds() const;
  double MaxMilliseconds() const;

 private:
  std::vector<double> milliseconds_;
};

}  // namespace platform
