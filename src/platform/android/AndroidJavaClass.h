#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/IAndroidSide.h"
#include "platform/android/NativeValue.h"

namespace platform {

// A class on the Android side, bound by its full name ("com.example.Sdk"). The side must outlive it.
class AndroidJavaClass {
 public:
  AndroidJavaClass(IAndroidSide& side, std::string class_name)
      : side_(&side), class_name_(std::move(class_name)) {}

  const std::string& Name() const { return class_name_; }
  IAndroidSide& Side() const { return *side_; }

  template <typename... Arguments>
  void CallStatic(const std::string& method, Arguments&&... arguments) {
    side_->CallStatic(class_name_, method, {NativeValue(std::forward<Arguments>(arguments))...});
  }
  // The answer as a T; nothing (logged) when the Android side answered another kind.
  template <typename T, typename... Arguments>
  std::optional<T> CallStatic(const std::string& method, Arguments&&... arguments) {
    return Expect<T>(
        method, side_->CallStatic(class_name_, method, {NativeValue(std::forward<Arguments>(arguments))...}));
  }
  // The instance a static operation or field hands out; nothing when it is null.
  std::optional<AndroidJavaObject> CallStaticObject(const std::string& method);
  std::optional<AndroidJavaObject> GetStaticObject(const std::string& field);

 private:
  template <typename T>
  std::optional<T> Expect(const std::string& method, const NativeValue& answer) const {
    std::optional<T> typed = NativeValueAs<T>(answer);
    if (!typed) {
      ReportMismatch(method, answer);
    }
    return typed;
  }
  void ReportMismatch(const std::string& method, const NativeValue& answer) const;
  std::optional<AndroidJavaObject> ObjectOf(const NativeValue& answer) const;

  IAndroidSide* side_;
  std::string class_name_;
};

}  // namespace platform
