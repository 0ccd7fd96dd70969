#pragma once

#include <span>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "framework/ConstField.h"

namespace escape {

// Sets a constant group's fields from the members of its file. Members without a field are ignored,
// fields without a member keep their value, and a member that cannot be converted is logged and leaves its
// field as it was.
class ConstGroupReader {
 public:
  static void Read(const nlohmann::ordered_json& document, std::string_view file,
                   std::span<const ConstField> fields);
  // Back to zero and empty; for tests and a fresh start.
  static void Reset(std::span<const ConstField> fields);
};

}  // namespace escape
