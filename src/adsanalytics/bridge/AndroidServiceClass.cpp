/*
 * Fetches the service instance for both Call templates; the method name passed in serves only the
 * error log.
 */
#include "adsanalytics/bridge/AndroidServiceClass.h"

#include "platform/core/Log.h"

namespace escape {

std::optional<platform::AndroidJavaObject> AndroidServiceClass::Instance(const std::string& method) {
  std::optional<platform::AndroidJavaObject> instance = class_.CallStaticObject("getInstance");
  if (!instance) {
    platform::Log::Error(class_.Name(), ": no instance for ", method);
  }
  return instance;
}

}  // namespace escape
