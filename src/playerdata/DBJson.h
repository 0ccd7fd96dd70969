#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/BattlePassData.h"
#include "framework/BattlePassType.h"
#include "playerdata/PropType.h"

namespace escape {

// The JSON form of the record values that are stored as text: lists as arrays, maps as objects (int keys as
// decimal text, enumeration keys by name), objects by member name. Reading is lenient where a later version
// may differ (unknown members are ignored, missing ones keep their default, a number is taken where text is
// expected) and strict where a value would be lost (a wrong entry type or an unknown key fails the whole
// value).
using DBJsonValue = nlohmann::ordered_json;

template <typename T>
struct DBJson;

template <typename T>
struct DBJsonKey;

template <>
struct DBJson<int> {
  static DBJsonValue To(int value) { return value; }
  static bool From(const DBJsonValue& json, int& value) {
    if (!json.is_number_integer()) {
      return false;
    }
    const std::int64_t wide = json.get<std::int64_t>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
      return false;
    }
    value = static_cast<int>(wide);
    return true;
  }
};

template <>
struct DBJson<std::int64_t> {
  static DBJsonValue To(std::int64_t value) { return value; }
  static bool From(const DBJsonValue& json, std::int64_t& value) {
    if (json.is_number_unsigned() &&
        json.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
      return false;
    }
    if (!json.is_number_integer()) {
      return false;
    }
    value = json.get<std::int64_t>();
    return true;
  }
};

template <>
struct DBJson<float> {
  // Written through the float's shortest decimal form, so 0.1f is stored as 0.1 and reads back as 0.1f.
  static DBJsonValue To(float value);
  static bool From(const DBJsonValue& json, float& value) {
    if (!json.is_number()) {
      return false;
    }
    value = json.get<float>();
    return true;
  }
};

template <>
struct DBJson<bool> {
  static DBJsonValue To(bool value) { return value; }
  static bool From(const DBJsonValue& json, bool& value) {
    if (json.is_boolean()) {
      value = json.get<bool>();
      return true;
    }
    if (json.is_number_integer()) {
      value = json.get<std::int64_t>() == 1;
      return true;
    }
    return false;
  }
};

template <>
struct DBJson<std::string> {
  static DBJsonValue To(const std::string& value) { return value; }
  static bool From(const DBJsonValue& json, std::string& value) {
    if (json.is_string()) {
      value = json.get<std::string>();
      return true;
    }
    if (json.is_number()) {
      value = json.dump();
      return true;
    }
    return false;
  }
};

template <typename T>
struct DBJson<std::vector<T>> {
  static DBJsonValue To(const std::vector<T>& list) {
    DBJsonValue json = DBJsonValue::array();
    for (const T& item : list) {
      json.push_back(DBJson<T>::To(item));
    }
    return json;
  }
  static bool From(const DBJsonValue& json, std::vector<T>& list) {
    if (!json.is_array()) {
      return false;
    }
    std::vector<T> read;
    read.reserve(json.size());
    for (const DBJsonValue& item : json) {
      T value{};
      if (!DBJson<T>::From(item, value)) {
        return false;
      }
      read.push_back(std::move(value));
    }
    list = std::move(read);
    return true;
  }
};

template <typename Key, typename Value>
struct DBJson<std::map<Key, Value>> {
  static DBJsonValue To(const std::map<Key, Value>& map) {
    DBJsonValue json = DBJsonValue::object();
    for (const auto& [key, value] : map) {
      json[DBJsonKey<Key>::To(key)] = DBJson<Value>::To(value);
    }
    return json;
  }
  static bool From(const DBJsonValue& json, std::map<Key, Value>& map) {
    if (!json.is_object()) {
      return false;
    }
    std::map<Key, Value> read;
    for (const auto& [text, item] : json.items()) {
      std::optional<Key> key = DBJsonKey<Key>::From(text);
      Value value{};
      if (!key || !DBJson<Value>::From(item, value)) {
        return false;
      }
      read[*key] = std::move(value);
    }
    map = std::move(read);
    return true;
  }
};

template <>
struct DBJsonKey<std::string> {
  static std::string To(const std::string& key) { return key; }
  static std::optional<std::string> From(std::string_view text) { return std::string(text); }
};

template <>
struct DBJsonKey<int> {
  static std::string To(int key) { return std::to_string(key); }
  static std::optional<int> From(std::string_view text) {
    int key = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
      return std::nullopt;
    }
    return key;
  }
};

template <>
struct DBJsonKey<PropType> {
  static std::string To(PropType key) { return std::string(PropTypeName(key)); }
  static std::optional<PropType> From(std::string_view text) { return PropTypeFromName(text); }
};

template <>
struct DBJsonKey<BattlePassType> {
  static std::string To(BattlePassType key);
  static std::optional<BattlePassType> From(std::string_view text);
};

template <>
struct DBJson<BattlePassData> {
  static DBJsonValue To(const BattlePassData& data);
  static bool From(const DBJsonValue& json, BattlePassData& data);
};

// Sets the member of a stored object named `name` from JSON; false when the type has no member of that name
// or the value does not fit it. Types that are not objects have no members.
template <typename T>
struct DBJsonMembers {
  static bool Set(T&, std::string_view, const DBJsonValue&) { return false; }
};

template <>
struct DBJsonMembers<BattlePassData> {
  static bool Set(BattlePassData& data, std::string_view name, const DBJsonValue& value);
};

// The compact JSON text of a value; text that is not valid UTF-8 is written with replacement characters.
template <typename T>
std::string ToDBJsonText(const T& value) {
  return DBJson<T>::To(value).dump(-1, ' ', false, DBJsonValue::error_handler_t::replace);
}

// Parses the text into value; value is left unchanged when the text is not valid JSON of the type.
template <typename T>
bool FromDBJsonText(std::string_view text, T& value) {
  const DBJsonValue json = DBJsonValue::parse(text, nullptr, false);
  if (json.is_discarded()) {
    return false;
  }
  return DBJson<T>::From(json, value);
}

}  // namespace escape
