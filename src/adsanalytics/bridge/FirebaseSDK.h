#pragma once

#include <optional>
#include <string>

#include "adsanalytics/bridge/AndroidServiceClass.h"
#include "adsanalytics/track/TrackParams.h"
#include "platform/core/Log.h"

namespace escape {

// Events to Firebase, crash keys and consent monitoring.
class FirebaseSDK {
 public:
  static constexpr const char* kClassName = "com.tessan.sdk.firebase.FirebaseSDK";

  explicit FirebaseSDK(platform::IAndroidSide& side) : class_(side, kClassName) {}
  ~FirebaseSDK();
  FirebaseSDK(const FirebaseSDK&) = delete;
  FirebaseSDK& operator=(const FirebaseSDK&) = delete;

  // initialize, collection on, then the crash hook when asked for (start-up passes false).
  void Initialize(bool crash_hook);
  void SetAnalyticsCollectionEnabled(bool enabled);
  // With true, every error line of the engine's log goes out as a crash key (message, stack trace); stays on.
  void DoEngineLogTrack(bool enabled);
  void LogEvent(const std::string& name, const TrackParams* params);
  void LogCrashCustomKey(const std::string& key, const std::string& value);
  void MonitorConsentString();

 private:
  class CrashKeySink;

  AndroidServiceClass class_;
  std::optional<platform::LogSinkId> crash_sink_;
};

}  // namespace escape
