#pragma once

#include <string>

#include "adsanalytics/bridge/AndroidServiceClass.h"
#include "adsanalytics/track/TrackParams.h"
#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/android/AndroidMessageObject.h"
#include "platform/core/WeakHandle.h"

namespace platform {
class Engine;
}

namespace escape {

// Events to the social service. Its message object "FacebookMetaSDK" is made by initialization.
class FacebookMetaSDK {
 public:
  static constexpr const char* kClassName = "com.game.facebook.FacebookSDK";
  static constexpr const char* kObjectName = "FacebookMetaSDK";

  FacebookMetaSDK(platform::IAndroidSide& side, platform::AndroidMessageDispatcher& dispatcher,
                  platform::Engine& engine)
      : class_(side, kClassName), dispatcher_(dispatcher), engine_(engine) {}
  ~FacebookMetaSDK();
  FacebookMetaSDK(const FacebookMetaSDK&) = delete;
  FacebookMetaSDK& operator=(const FacebookMetaSDK&) = delete;

  // The message object (once), then initialize.
  void initialization();
  // A plain event: the one-argument logAppEvent.
  void TrackEvent(const std::string& name) { class_.Call("logAppEvent", name); }
  void TrackEvent(const std::string& name, const TrackParams* params);

 private:
  AndroidServiceClass class_;
  platform::AndroidMessageDispatcher& dispatcher_;
  platform::Engine& engine_;
  platform::WeakHandle<platform::AndroidMessageObject> object_;
};

}  // namespace escape
