/*
 * Converts parsed JSON to numbers and bounds, testing the JSON kind first so that a mismatch gives
 * nothing instead of an exception. FieldValue::Read builds on these helpers, adding the range
 * check for narrower integers and the step from number lists to vectors and colours. A list or
 * bounds fails as a whole when one part does not fit.
 */
#include "platform/template/FieldValue.h"

#include <cmath>

namespace platform {

std::optional<double> FieldValue::Number(const nlohmann::ordered_json& json) {
  return json.is_number() ? std::optional<double>(json.get<double>()) : std::nullopt;
}

std::optional<long long> FieldValue::WholeNumber(const nlohmann::ordered_json& json) {
  if (json.is_number_integer()) {
    // The JSON library counts unsigned values as integers too; 9223372036854775808 would turn
    // negative in the conversion below.
    if (json.is_number_unsigned() &&
        json.get<unsigned long long>() >
            static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
      return std::nullopt;
    }
    return json.get<long long>();
  }
  if (json.is_number_float()) {
    // The limit used below lies just under 2^53, up to which a double holds whole numbers exactly,
    // and keeps the cast in range.
    const double value = json.get<double>();
    // Whole values written as floats (3.0) are fine; fractions are not.
    if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < 9.0e15) {
      return static_cast<long long>(value);
    }
  }
  return std::nullopt;
}

std::optional<Bounds> FieldValue::ReadBounds(const nlohmann::ordered_json& json) {
  // Exactly one of size and extents must be present: with both or neither the two tests are equal
  // and the value is refused.
  if (!json.is_object() || !json.contains("center") || json.contains("size") == json.contains("extents")) {
    return std::nullopt;
  }
  const std::optional<Vector3> center = Read<Vector3>(json["center"]);
  const bool by_size = json.contains("size");
  const std::optional<Vector3> span = Read<Vector3>(json[by_size ? "size" : "extents"]);
  if (!center || !span) {
    return std::nullopt;
  }
  // Bounds takes half sizes, so a size of [4, 2, 6] is passed as [2, 1, 3].
  return Bounds{*center, by_size ? *span / 2 : *span};
}

std::optional<std::vector<double>> FieldValue::Numbers(const nlohmann::ordered_json& json,
                                                       std::size_t min_count, std::size_t max_count) {
  if (!json.is_array() || json.size() < min_count || json.size() > max_count) {
    return std::nullopt;
  }
  std::vector<double> numbers;
  for (const auto& item : json) {
    const std::optional<double> number = Number(item);
    if (!number) {
      return std::nullopt;
    }
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace platform
