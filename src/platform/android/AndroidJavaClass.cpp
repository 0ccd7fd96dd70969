/*
 * Wraps instances handed out by static calls and fields, and logs answers of the wrong kind.
 */
#include "platform/android/AndroidJavaClass.h"

#include "platform/core/Log.h"

namespace platform {

std::optional<AndroidJavaObject> AndroidJavaClass::CallStaticObject(const std::string& method) {
  return ObjectOf(side_->CallStatic(class_name_, method, {}));
}

std::optional<AndroidJavaObject> AndroidJavaClass::GetStaticObject(const std::string& field) {
  return ObjectOf(side_->GetStaticField(class_name_, field));
}

// Any answer other than an instance gives nothing and is not logged here. The object returned uses
// the same side, which must outlive it too.
std::optional<AndroidJavaObject> AndroidJavaClass::ObjectOf(const NativeValue& answer) const {
  if (const NativeObjectRef* instance = std::get_if<NativeObjectRef>(&answer)) {
    return AndroidJavaObject(*side_, *instance);
  }
  return std::nullopt;
}

void AndroidJavaClass::ReportMismatch(const std::string& method, const NativeValue& answer) const {
  Log::Error("Android ", class_name_, "::", method, ": unexpected answer kind (index ", answer.index(), ")");
}

}  // namespace platform
