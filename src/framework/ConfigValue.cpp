/*
 * Converts parsed JSON values into C++ field types and reports a misfit as nullopt, without
 * logging, so the callers decide what to keep. The strict conversions serve table records and the
 * elements of lists and maps; the Converted variants first handle looser scalar forms and then
 * fall back to the strict ones. Lists and maps are all or nothing.
 */
#include "framework/ConfigValue.h"

#include "framework/ExtendString.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace escape {
namespace {

// The cast of an out-of-range double is undefined behaviour, so the range is checked first. The
// negated form also refuses NaN, for which both comparisons are false.
std::optional<int> IntFromDouble(double value) {
  if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// Stops at the first element that does not convert and drops what was gathered, so callers never
// see a partial list. An empty array gives an empty list, not nullopt.
template <typename Item, typename Convert>
std::optional<std::vector<Item>> ToList(const ConfigValue::Json& value, Convert convert) {
  if (!value.is_array()) {
    return std::nullopt;
  }
  std::vector<Item> items;
  items.reserve(value.size());
  for (const auto& element : value) {
    auto item = convert(element);
    if (!item) {
      return std::nullopt;
    }
    items.push_back(std::move(*item));
  }
  return items;
}

// Both the member name and its value must convert: {"1": 10, "x": 20} gives nullopt, not a map
// with one entry.
template <typename Item, typename Convert>
std::optional<OrderedIntMap<Item>> ToMap(const ConfigValue::Json& value, Convert convert) {
  if (!value.is_object()) {
    return std::nullopt;
  }
  OrderedIntMap<Item> map;
  for (const auto& [name, element] : value.items()) {
    const auto key = ConfigValue::ParseDecimalInt(name);
    auto item = convert(element);
    if (!key || !item) {
      return std::nullopt;
    }
    map.InsertOrAssign(*key, std::move(*item));
  }
  return map;
}

}  // namespace

std::optional<int> ConfigValue::ToExactInt(const Json& value) {
  if (value.is_number_integer() || value.is_number_unsigned()) {
    // is_number_integer is also true for unsigned values, so these are split off and compared as
    // unsigned. Read as int64, a huge value could turn negative and pass the range check.
    if (value.is_number_unsigned()) {
      const auto number = value.get<std::uint64_t>();
      if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
      }
      return static_cast<int>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return static_cast<int>(number);
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // A whole number written as a float is accepted: 5.0 gives 5, while 5.5 gives nullopt.
    if (std::trunc(number) != number) {
      return std::nullopt;
    }
    return IntFromDouble(number);
  }
  return std::nullopt;
}

// Floats are rounded here before the strict path could refuse them: 2.6 gives 3 and 2.5 gives 2.
// Integers, lists and objects reach ToExactInt at the end, which range-checks the first and
// refuses the others.
std::optional<int> ConfigValue::ToConvertedInt(const Json& value) {
  if (value.is_number_float()) {
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    return IntFromDouble(std::nearbyint(value.get<double>()));
  }
  if (value.is_boolean()) {
    return value.get<bool>() ? 1 : 0;
  }
  if (value.is_string()) {
    return ParseDecimalInt(value.get_ref<const std::string&>());
  }
  if (value.is_null()) {
    return 0;
  }
  return ToExactInt(value);
}

std::optional<float> ConfigValue::ToFloat(const Json& value) {
  if (!value.is_number()) {
    return std::nullopt;
  }
  return value.get<float>();
}

std::optional<float> ConfigValue::ToConvertedFloat(const Json& value) {
  if (value.is_boolean()) {
    return value.get<bool>() ? 1.0f : 0.0f;
  }
  if (value.is_null()) {
    return 0.0f;
  }
  if (value.is_string()) {
    const std::string_view text = ExtendString::Trim(value.get_ref<const std::string&>());
    float number = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole trimmed text must be consumed, so "1.5" converts but "1.5x" does not.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
      return std::nullopt;
    }
    return number;
  }
  return ToFloat(value);
}

std::optional<bool> ConfigValue::ToBool(const Json& value) {
  if (!value.is_boolean()) {
    return std::nullopt;
  }
  return value.get<bool>();
}

std::optional<std::string> ConfigValue::ToText(const Json& value) {
  if (value.is_null()) {
    return std::string();
  }
  if (!value.is_string()) {
    return std::nullopt;
  }
  return value.get<std::string>();
}

// Elements follow the strict rule even when the list belongs to a constant group: [1, 2.5] is
// refused, although a single int constant would take 2.5 as 2.
std::optional<std::vector<int>> ConfigValue::ToIntList(const Json& value) {
  return ToList<int>(value, ToExactInt);
}

std::optional<std::vector<float>> ConfigValue::ToFloatList(const Json& value) {
  return ToList<float>(value, ToFloat);
}

std::optional<std::vector<std::string>> ConfigValue::ToTextList(const Json& value) {
  return ToList<std::string>(value, ToText);
}

std::optional<OrderedIntMap<int>> ConfigValue::ToIntMap(const Json& value) {
  return ToMap<int>(value, ToExactInt);
}

std::optional<OrderedIntMap<std::string>> ConfigValue::ToTextMap(const Json& value) {
  return ToMap<std::string>(value, ToText);
}

std::optional<int> ConfigValue::ParseDecimalInt(std::string_view text) {
  text = ExtendString::Trim(text);
  // from_chars takes a minus sign but no plus, so one plus is removed first: "+12" gives 12. The
  // check on the next character keeps "+-5" from being read as -5.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') {
    text.remove_prefix(1);
  }
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Refuses blank text, trailing characters as in "12a", and values beyond int such as
  // "3000000000".
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return number;
}

}  // namespace escape
