#pragma once

#include <optional>
#include <string>

namespace platform {

// An answer of the Android side: the receiving object's name, its operation and one text. A message whose
// text is missing (Java null) has none.
struct AndroidMessage {
  std::string object_name;
  std::string method;
  std::optional<std::string> text;
};

}  // namespace platform
