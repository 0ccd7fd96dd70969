#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/android/IAndroidSide.h"
#include "platform/android/NativeValue.h"

namespace platform {

// An instance on the Android side. The side must outlive it.
class AndroidJavaObject {
 public:
  AndroidJavaObject(IAndroidSide& side, NativeObjectRef instance)
      : side_(&side), instance_(std::move(instance)) {}

  const NativeObjectRef& Ref() const { return instance_; }

  // Calls the operation and drops its answer.
  template <typename... Arguments>
  void Call(const std::string& method, Arguments&&... arguments) {
    side_->Call(instance_, method, {NativeValue(std::forward<Arguments>(arguments))...});
  }
  // The answer as a T; nothing (logged) when the Android side answered another kind.
  template <typename T, typename... Arguments>
  std::optional<T> Call(const std::string& method, Arguments&&... arguments) {
    return Expect<T>(method,
                     side_->Call(instance_, method, {NativeValue(std::forward<Arguments>(arguments))...}));
  }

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

  IAndroidSide* side_;
  NativeObjectRef instance_;
};

}  // namespace platform
