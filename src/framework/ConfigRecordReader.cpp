/*
 * Turns one JSON row into typed record fields. ConfigTableReader builds a reader per row and calls
 * Field for each member the record lists. Field looks the member up, lets the FieldKind of the
 * target's type pick a strict ConfigValue conversion, and assigns only a complete result. A record
 * therefore keeps its defaults wherever the file says nothing usable.
 */
#include "framework/ConfigRecordReader.h"

#include <nlohmann/json.hpp>

#include "framework/ConfigValue.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

// How each field type is read from its JSON value, and what the log says it expected.
template <typename Value>
struct FieldKind;
template <>
struct FieldKind<int> {
  static constexpr auto Convert = ConfigValue::ToExactInt;
  static constexpr std::string_view Expected = "a 32-bit integer";
};
template <>
struct FieldKind<float> {
  static constexpr auto Convert = ConfigValue::ToFloat;
  static constexpr std::string_view Expected = "a number";
};
template <>
struct FieldKind<bool> {
  static constexpr auto Convert = ConfigValue::ToBool;
  static constexpr std::string_view Expected = "true or false";
};
template <>
struct FieldKind<std::string> {
  static constexpr auto Convert = ConfigValue::ToText;
  static constexpr std::string_view Expected = "a text";
};
// One element that does not convert refuses the whole list, so [1, 2, "x"] leaves the field's
// default and not a shortened list.
template <>
struct FieldKind<std::vector<int>> {
  static constexpr auto Convert = ConfigValue::ToIntList;
  static constexpr std::string_view Expected = "a list of integers";
};
template <>
struct FieldKind<std::vector<std::string>> {
  static constexpr auto Convert = ConfigValue::ToTextList;
  static constexpr std::string_view Expected = "a list of texts";
};
template <>
struct FieldKind<OrderedIntMap<int>> {
  static constexpr auto Convert = ConfigValue::ToIntMap;
  static constexpr std::string_view Expected = "an object from decimal keys to integers";
};

}  // namespace

// Keeps a reference and two views, not copies, so the JSON row, the file name and the row name
// must outlive the reader.
ConfigRecordReader::ConfigRecordReader(const nlohmann::ordered_json& object, std::string_view file,
                                       std::string_view row)
    : object_(object), file_(file), row_(row) {}

template <typename Value>
void ConfigRecordReader::Field(std::string_view name, Value& target) const {
  const auto member = object_.find(name);
  if (member == object_.end()) {
    return;
  }
  // A null member is present, so it is converted too: a text field becomes empty, while the other
  // field types refuse null and keep their default.
  auto value = FieldKind<Value>::Convert(*member);
  if (!value) {
    platform::Log::Error("config file ", file_, " row ", row_, " field ", name, ": expected ",
                         FieldKind<Value>::Expected, ", found ", member->type_name(), "; default kept");
    return;
  }
  target = std::move(*value);
}

// Field is defined in this source file, so other files can link only against the types
// instantiated here. A new field type needs a FieldKind specialization and a line below.
template void ConfigRecordReader::Field(std::string_view, int&) const;
template void ConfigRecordReader::Field(std::string_view, float&) const;
template void ConfigRecordReader::Field(std::string_view, bool&) const;
template void ConfigRecordReader::Field(std::string_view, std::string&) const;
template void ConfigRecordReader::Field(std::string_view, std::vector<int>&) const;
template void ConfigRecordReader::Field(std::string_view, std::vector<std::string>&) const;
template void ConfigRecordReader::Field(std::string_view, OrderedIntMap<int>&) const;

}  // namespace escape
