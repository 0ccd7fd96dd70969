#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/android/NativeValue.h"

namespace platform {

// The Android host, reached by class and operation names. On a phone this is the Java bridge; on the desktop
// SimulatedAndroidSide. Every call is made on the main thread; answers that are not return values come back
// later as messages through AndroidMessageDispatcher. An unknown class or operation answers null.
class IAndroidSide {
 public:
  virtual ~IAndroidSide() = default;

  virtual NativeValue CallStatic(const std::string& class_name, const std::string& method,
                                 const std::vector<NativeValue>& arguments) = 0;
  virtual NativeValue GetStaticField(const std::string& class_name, const std::string& field) = 0;
  virtual NativeValue Call(const NativeObjectRef& instance, const std::string& method,
                           const std::vector<NativeValue>& arguments) = 0;
  // The Android JSON object for the text, or the reason it was refused.
  virtual std::variant<NativeJsonObject, std::string> MakeJsonObject(const std::string& json_text) = 0;
};

}  // namespace platform
