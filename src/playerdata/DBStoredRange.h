#pragma once

#include <string_view>

namespace escape {

// Keeps stored numbers in range: one that lies outside its field's range is brought back into it as it is
// read, with a warning naming the key, and sums on stored numbers stop at the int limits instead of
// overflowing.
class DBStoredRange {
 public:
  static int Clamp(std::string_view key, int value, int min, int max);
  static int SaturatedSum(int a, int b);
};

}  // namespace escape
