#include "framework/ConfigRecordReader.h"

#include "framework/ConfigValue.h"
#include "platform/core/Log.h"

namespace escape {

ConfigRecordReader::ConfigRecordReader(const nlohmann::ordered_json& object, std::string_view file,
                                       std::string_view row)
    : object_(object), file_(file), row_(row) {}

const nlohmann::ordered_json* ConfigRecordReader::Member(std::string_view name) const {
  const auto found = object_.find(name);
  return found == object_.end() ? nullptr : &*found;
}

template <typename Target, typename Convert>
void ConfigRecordReader::Assign(std::string_view name, Target& target, Convert convert,
                                std::string_view expected) const {
  const auto* member = Member(name);
  if (member == nullptr) {
    return;
  }
  auto value = convert(*member);
  if (!value) {
    platform::Log::Error("config file ", file_, " row ", row_, " field ", name, ": expected ", expected,
                         ", found ", member->type_name(), "; default kept");
    return;
  }
  target = std::move(*value);
}

void ConfigRecordReader::Field(std::string_view name, int& target) const {
  Assign(name, target, ConfigValue::ToExactInt, "a 32-bit integer");
}

void ConfigRecordReader::Field(std::string_view name, float& target) const {
  Assign(name, target, ConfigValue::ToFloat, "a number");
}

void ConfigRecordReader::Field(std::string_view name, bool& target) const {
  Assign(name, target, ConfigValue::ToBool, "true or false");
}

void ConfigRecordReader::Field(std::string_view name, std::string& target) const {
  Assign(name, target, ConfigValue::ToText, "a text");
}

void ConfigRecordReader::Field(std::string_view name, std::vector<int>& target) const {
  Assign(name, target, ConfigValue::ToIntList, "a list of integers");
}

void ConfigRecordReader::Field(std::string_view name, std::vector<std::string>& target) const {
  Assign(name, target, ConfigValue::ToTextList, "a list of texts");
}

void ConfigRecordReader::Field(std::string_view name, OrderedIntMap<int>& target) const {
  Assign(name, target, ConfigValue::ToIntMap, "an object from decimal keys to integers");
}

}  // namespace escape
