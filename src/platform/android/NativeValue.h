#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace platform {

// An instance living on the Android side, known by its class and an id the Android side gave it.
struct NativeObjectRef {
  std::string class_name;
  int id = 0;

  friend bool operator==(const NativeObjectRef&, const NativeObjectRef&) = default;
};

// The Android side's JSON object (org.json.JSONObject), made from JSON text by IAndroidSide::MakeJsonObject.
struct NativeJsonObject {
  nlohmann::ordered_json value = nlohmann::ordered_json::object();

  friend bool operator==(const NativeJsonObject&, const NativeJsonObject&) = default;
};

// The running Android application object, passed to services that need it.
struct NativeApplication {
  friend bool operator==(const NativeApplication&, const NativeApplication&) = default;
};

// An argument or an answer of a call to the Android side; monostate is Java null.
using NativeValue = std::variant<std::monostate, std::string, bool, std::int32_t, double, NativeJsonObject,
                                 NativeObjectRef, NativeApplication>;

// The value as a Java-like literal for call logs: "text", true, 3, 0.5, {"k":1}, null, <Class#1>,
// <application>.
std::string NativeValueText(const NativeValue& value);

// The answer as a T, or nothing when it holds another kind.
template <typename T>
std::optional<T> NativeValueAs(const NativeValue& value) {
  if (const T* held = std::get_if<T>(&value)) {
    return *held;
  }
  return std::nullopt;
}

}  // namespace platform
