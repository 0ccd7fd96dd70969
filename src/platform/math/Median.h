#pragma once

#include <vector>

namespace platform {

// 0 for no values; the mean of the two middle values for an even count.
double Median(std::vector<double> values);

}  // namespace platform
