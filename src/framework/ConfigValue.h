#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/OrderedIntMap.h"

namespace escape {

// Conversions of configuration JSON values into field types; nullopt when the value does not fit.
// Record fields take exact values; constant groups add the looser scalar rules of their loader.
class ConfigValue {
 public:
  using Json = nlohmann::ordered_json;

  // An integer, or a number with no fraction, within 32 bits.
  static std::optional<int> ToExactInt(const Json& value);
  // A number rounded to the nearest int (halves to even), true 1 / false 0, a decimal text, null 0.
  static std::optional<int> ToConvertedInt(const Json& value);
  static std::optional<float> ToFloat(const Json& value);
  // A number, true 1 / false 0, a decimal text, null 0.
  static std::optional<float> ToConvertedFloat(const Json& value);
  static std::optional<bool> ToBool(const Json& value);
  // A text; null reads as the empty text.
  static std::optional<std::string> ToText(const Json& value);
  static std::optional<std::vector<int>> ToIntList(const Json& value);
  static std::optional<std::vector<float>> ToFloatList(const Json& value);
  static std::optional<std::vector<std::string>> ToTextList(const Json& value);
  // An object whose member names are decimal ints, in file order.
  static std::optional<OrderedIntMap<int>> ToIntMap(const Json& value);
  static std::optional<OrderedIntMap<std::string>> ToTextMap(const Json& value);

  // A decimal int with optional sign and surrounding blanks.
  static std::optional<int> ParseDecimalInt(std::string_view text);
};

}  // namespace escape
