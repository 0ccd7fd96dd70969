/*
 * Logs an answer of the wrong kind with its class, method and kind index.
 */
#include "platform/android/AndroidJavaObject.h"

#include "platform/core/Log.h"

namespace platform {

void AndroidJavaObject::ReportMismatch(const std::string& method, const NativeValue& answer) const {
  Log::Error("Android ", instance_.class_name, ".", method, ": unexpected answer kind (index ",
             answer.index(), ")");
}

}  // namespace platform
