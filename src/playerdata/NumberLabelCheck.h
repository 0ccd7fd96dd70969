#pragma once

#include <vector>

namespace escape {

// The range tests the number filters share: strictly between exactly two targets, above or below the first.
template <typename T>
bool IsStrictlyBetween(const T& value, const std::vector<T>& targets) {
  return targets.size() == 2 && targets[0] < value && value < targets[1];
}

template <typename T>
bool IsGreater(const T& value, const std::vector<T>& targets) {
  return !targets.empty() && value > targets[0];
}

template <typename T>
bool IsLess(const T& value, const std::vector<T>& targets) {
  return !targets.empty() && value < targets[0];
}

}  // namespace escape
