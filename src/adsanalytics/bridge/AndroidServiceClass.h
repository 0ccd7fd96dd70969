#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/IAndroidSide.h"

namespace escape {

// An Android service class whose instance is fetched through its static getInstance before every call, as
// the analytics, attribution and social bridges do. A missing instance is logged and the call is skipped.
class AndroidServiceClass {
 public:
  AndroidServiceClass(platform::IAndroidSide& side, std::string class_name)
      : class_(side, std::move(class_name)) {}

  platform::IAndroidSide& Side() const { return class_.Side(); }

  template <typename... Arguments>
  void Call(const std::string& method, Arguments&&... arguments) {
    if (std::optional<platform::AndroidJavaObject> instance = Instance(method)) {
      instance->Call(method, std::forward<Arguments>(arguments)...);
    }
  }
  template <typename T, typename... Arguments>
  std::optional<T> Call(const std::string& method, Arguments&&... arguments) {
    if (std::optional<platform::AndroidJavaObject> instance = Instance(method)) {
      return instance->Call<T>(method, std::forward<Arguments>(arguments)...);
    }
    return std::nullopt;
  }

 private:
  std::optional<platform::AndroidJavaObject> Instance(const std::string& method);

  platform::AndroidJavaClass class_;
};

}  // namespace escape
