#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// Reads one template field value as a C++ value: bool, whole numbers (also into enumerations), floating
// numbers, text, vectors and colours as arrays ([x, y], [x, y, z], [r, g, b] or [r, g, b, a]), bounds as
// {"center": [x, y, z], "size": [x, y, z]} (or "extents", half the size), lists of these, or the JSON itself.
// Nothing when the JSON does not fit the type: a fraction for a whole number, a number out of range, a short
// array.
class FieldValue {
 public:
  template <typename V>
  static std::optional<V> Read(const nlohmann::ordered_json& json);

 private:
  static std::optional<double> Number(const nlohmann::ordered_json& json);
  static std::optional<long long> WholeNumber(const nlohmann::ordered_json& json);
  static std::optional<Bounds> ReadBounds(const nlohmann::ordered_json& json);
  static std::optional<std::vector<double>> Numbers(const nlohmann::ordered_json& json, std::size_t min_count,
                                                    std::size_t max_count);

  template <typename V>
  struct IsList : std::false_type {};
  template <typename V>
  struct IsList<std::vector<V>> : std::true_type {};
};

template <typename V>
std::optional<V> FieldValue::Read(const nlohmann::ordered_json& json) {
  if constexpr (std::is_same_v<V, nlohmann::ordered_json>) {
    return json;
  } else if constexpr (std::is_same_v<V, bool>) {
    return json.is_boolean() ? std::optional<bool>(json.get<bool>()) : std::nullopt;
  } else if constexpr (std::is_same_v<V, std::string>) {
    return json.is_string() ? std::optional<std::string>(json.get<std::string>()) : std::nullopt;
  } else if constexpr (std::is_floating_point_v<V>) {
    const std::optional<double> number = Number(json);
    return number ? std::optional<V>(static_cast<V>(*number)) : std::nullopt;
  } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
    using Whole = std::conditional_t<std::is_enum_v<V>, std::underlying_type<V>, std::type_identity<V>>;
    using Stored = typename Whole::type;
    const std::optional<long long> number = WholeNumber(json);
    if (!number || !std::in_range<Stored>(*number)) {
      return std::nullopt;
    }
    return static_cast<V>(static_cast<Stored>(*number));
  } else if constexpr (std::is_same_v<V, Vector2>) {
    const auto numbers = Numbers(json, 2, 2);
    return numbers ? std::optional<Vector2>(Vector2{(*numbers)[0], (*numbers)[1]}) : std::nullopt;
  } else if constexpr (std::is_same_v<V, Vector3>) {
    const auto numbers = Numbers(json, 3, 3);
    return numbers ? std::optional<Vector3>(Vector3{(*numbers)[0], (*numbers)[1], (*numbers)[2]})
                   : std::nullopt;
  } else if constexpr (std::is_same_v<V, Color>) {
    const auto numbers = Numbers(json, 3, 4);
    if (!numbers) {
      return std::nullopt;
    }
    return Color{(*numbers)[0], (*numbers)[1], (*numbers)[2], numbers->size() == 4 ? (*numbers)[3] : 1.0};
  } else if constexpr (std::is_same_v<V, Bounds>) {
    return ReadBounds(json);
  } else {
    static_assert(IsList<V>::value, "FieldValue cannot read this type");
    if (!json.is_array()) {
      return std::nullopt;
    }
    V list;
    for (const auto& item : json) {
      auto value = Read<typename V::value_type>(item);
      if (!value) {
        return std::nullopt;
      }
      list.push_back(std::move(*value));
    }
    return list;
  }
}

}  // namespace platform
