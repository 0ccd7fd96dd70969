#pragma once

#include <string>
#include <vector>

#include "platform/android/NativeValue.h"

namespace platform {

// One call made to the Android side, as the simulated side records it.
struct AndroidCall {
  std::string class_name;
  // Static operations and static fields have no instance.
  bool is_static = false;
  std::string method;
  std::vector<NativeValue> arguments;

  // "FirebaseSDK.logEvent("Level_Start", {"IsNew":true})": the class without its package; static calls as
  // "GoogleMobileAdsConsentWrapper::gatherConsent(...)".
  std::string Text() const;
};

}  // namespace platform
