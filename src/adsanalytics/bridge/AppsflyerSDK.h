#pragma once

#include <functional>
#include <string>

#include "adsanalytics/bridge/AndroidServiceClass.h"
#include "adsanalytics/bridge/AppsflyerConversionDelegate.h"
#include "adsanalytics/bridge/AppsflyerSetting.h"
#include "adsanalytics/track/TrackParams.h"
#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/android/AndroidMessageObject.h"
#include "platform/core/WeakHandle.h"

namespace platform {
class Engine;
}

namespace escape {

// The attribution service: its start with the customer id and dev key, its answers on the object
// "AppsflyerSDK", and events to it. The dispatcher and the engine must outlive it.
class AppsflyerSDK {
 public:
  static constexpr const char* kClassName = "com.tessan.appsflyer.AppsflyerSDK";
  static constexpr const char* kObjectName = "AppsflyerSDK";

  AppsflyerSDK(platform::IAndroidSide& side, platform::AndroidMessageDispatcher& dispatcher,
               platform::Engine& engine)
      : class_(side, kClassName), dispatcher_(dispatcher), engine_(engine) {}
  ~AppsflyerSDK();
  AppsflyerSDK(const AppsflyerSDK&) = delete;
  AppsflyerSDK& operator=(const AppsflyerSDK&) = delete;

  // Stores the delegate and the start callback (which gets the provider's uid), makes the message object
  // once, then setCustomerUserId and initialize with the dev key.
  void Initialize(const AppsflyerSetting& setting, const std::string& device_id,
                  AppsflyerConversionDelegate delegate, std::function<void(const std::string&)> on_start);
  void SetCustomerUserId(const std::string& id) { class_.Call("setCustomerUserId", id); }
  void SendEvent(const std::string& name, const TrackParams* params);

 private:
  using Member = std::function<void(const std::string&)> AppsflyerConversionDelegate::*;
  void Forward(Member member, const std::string& text) const;

  AndroidServiceClass class_;
  platform::AndroidMessageDispatcher& dispatcher_;
  platform::Engine& engine_;
  platform::WeakHandle<platform::AndroidMessageObject> object_;
  AppsflyerConversionDelegate delegate_;
  std::function<void(const std::string&)> on_start_;
};

}  // namespace escape
