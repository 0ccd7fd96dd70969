#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/OrderedIntMap.h"

namespace escape {

// Fills the fields of one table record from its JSON object. A member that is absent leaves the field as
// it is; a member of the wrong kind is logged with file, row and field and leaves the field as it is.
class ConfigRecordReader {
 public:
  ConfigRecordReader(const nlohmann::ordered_json& object, std::string_view file, std::string_view row);

  // Value is one of the record field types: int, float, bool, std::string, std::vector<int>,
  // std::vector<std::string>, OrderedIntMap<int>.
  template <typename Value>
  void Field(std::string_view name, Value& target) const;

 private:
  const nlohmann::ordered_json& object_;
  std::string_view file_;
  std::string_view row_;
};

}  // namespace escape
