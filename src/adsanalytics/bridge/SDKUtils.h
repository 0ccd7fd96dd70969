#pragma once

#include <functional>
#include <optional>
#include <string>

#include "adsanalytics/track/TrackParams.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/android/AndroidMessageObject.h"
#include "platform/android/IAndroidSide.h"
#include "platform/android/NativeValue.h"
#include "platform/core/WeakHandle.h"

namespace platform {
class Engine;
}

namespace escape {

// The small bridge for the country code, the consent prompt and the JSON objects of parameter maps. Its
// message object "SDKUtils" is created with it and lives as long as it does; the engine must outlive it.
class SDKUtils {
 public:
  static constexpr const char* kObjectName = "SDKUtils";
  static constexpr const char* kActivityClass = "com.tessan.framework.GameActivity";
  static constexpr const char* kConsentClass = "com.game.ump.GoogleMobileAdsConsentWrapper";

  SDKUtils(platform::IAndroidSide& side, platform::AndroidMessageDispatcher& dispatcher,
           platform::Engine& engine);
  ~SDKUtils();
  SDKUtils(const SDKUtils&) = delete;
  SDKUtils& operator=(const SDKUtils&) = delete;

  // Null map -> Java null. Otherwise the map's JSON text made into the Android side's JSON object; a refusal
  // is logged (with the one text every service shares) and answered with null, so the caller still calls.
  static platform::NativeValue ConvertDictionaryToJsonObject(platform::IAndroidSide& side,
                                                             const TrackParams* map);

  // The activity's country code; "" without an activity. The activity is fetched once.
  std::string GetCountryCode();
  // Stores the callback and asks the consent prompt, which answers OnUmpResult by message.
  void CheckUmp(std::function<void(bool)> on_result);
  void ResetUmp();
  // No Android call: the callback, when given, hears "true" at once.
  void CheckAtt(std::function<void(const std::string&)> on_result);

  // Messages.
  void OnUmpResult(const std::string& text);
  void OnAttResult(const std::string& text);

 private:
  platform::IAndroidSide& side_;
  platform::WeakHandle<platform::AndroidMessageObject> object_;
  std::optional<std::optional<platform::AndroidJavaObject>> game_activity_;
  platform::AndroidJavaClass consent_class_;
  std::function<void(bool)> on_ump_result_;
  std::function<void(const std::string&)> on_att_result_;
};

}  // namespace escape
