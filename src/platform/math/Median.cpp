/*
 * Sorts its own copy of the values and reads the middle: 4, 1, 3, 2 gives 2.5.
 */
#include "platform/math/Median.h"

#include <algorithm>

namespace platform {

double Median(std::vector<double> values) {
  if (values.empty()) {
    return 0;
  }
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace platform
