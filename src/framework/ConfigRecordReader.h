#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/OrderedIntMap.h"

namespace escape {

// Fills the fields of one table record from its JSON object. A member that is absent leaves the field as
// it is; a member of the wrong kind is logged with file, row and field and leaves the field as it is.
class ConfigRecordReader {
 public:
  ConfigRecordReader(const nlohmann::ordered_json& object, std::string_view file, std::string_view row);

  void Field(std::string_view name, int& target) const;
  void Field(std::string_view name, float& target) const;
  void Field(std::string_view name, bool& target) const;
  void Field(std::string_view name, std::string& target) const;
  void Field(std::string_view name, std::vector<int>& target) const;
  void Field(std::string_view name, std::vector<std::string>& target) const;
  void Field(std::string_view name, OrderedIntMap<int>& target) const;

 private:
  const nlohmann::ordered_json* Member(std::string_view name) const;
  template <typename Target, typename Convert>
  void Assign(std::string_view name, Target& target, Convert convert, std::string_view expected) const;

  const nlohmann::ordered_json& object_;
  std::string_view file_;
  std::string_view row_;
};

}  // namespace escape
