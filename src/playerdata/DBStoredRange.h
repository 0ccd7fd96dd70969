#pragma once

#include <string_view>

namespace escape {

// Brings a stored number that lies outside its field's range back into it as it is read, with a warning
// naming the key: arithmetic on it then cannot overflow and nothing plays an impossible level.
class DBStoredRange {
 public:
  static int Clamp(std::string_view key, int value, int min, int max);
};

}  // namespace escape
