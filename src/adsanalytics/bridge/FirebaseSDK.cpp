/*
 * Sends events, crash keys and consent calls to the Java class, and can mirror the engine's error
 * lines as crash keys through a log sink. The sink is added at most once and refers back to this
 * bridge, so the two lifetimes are tied.
 */
#include "adsanalytics/bridge/FirebaseSDK.h"

#include <memory>

#include "adsanalytics/bridge/SDKUtils.h"

namespace escape {

// Forwards error lines; a line raised while one is being forwarded is not forwarded again.
class FirebaseSDK::CrashKeySink final : public platform::LogSink {
 public:
  explicit CrashKeySink(FirebaseSDK& owner) : owner_(owner) {}
  void Write(platform::LogLevel level, std::string_view message) override {
    // Forwarding calls into Java, which may itself log an error; without the flag that line would
    // re-enter here and recurse.
    if (level != platform::LogLevel::Error || forwarding_) {
      return;
    }
    forwarding_ = true;
    owner_.LogCrashCustomKey(std::string(message), std::string());
    forwarding_ = false;
  }

 private:
  FirebaseSDK& owner_;
  bool forwarding_ = false;
};

FirebaseSDK::~FirebaseSDK() {
  // The log shares ownership of the sink, which would otherwise keep a dangling reference to this
  // bridge.
  if (crash_sink_) {
    platform::Log::RemoveSink(*crash_sink_);
  }
}

void FirebaseSDK::Initialize(bool crash_hook) {
  class_.Call("initialize");
  SetAnalyticsCollectionEnabled(true);
  DoEngineLogTrack(crash_hook);
}

void FirebaseSDK::SetAnalyticsCollectionEnabled(bool enabled) {
  class_.Call("setAnalyticsCollectionEnabled", enabled);
}

void FirebaseSDK::DoEngineLogTrack(bool enabled) {
  // False leaves an installed sink in place, and a second true adds no duplicate.
  if (!enabled || crash_sink_) {
    return;
  }
  crash_sink_ = platform::Log::AddSink(std::make_shared<CrashKeySink>(*this),
                                       {platform::LogLevel::Error, /*receives_errors_when_disabled=*/true});
}

void FirebaseSDK::LogEvent(const std::string& name, const TrackParams* params) {
  class_.Call("logEvent", name, SDKUtils::ConvertDictionaryToJsonObject(class_.Side(), params));
}

void FirebaseSDK::LogCrashCustomKey(const std::string& key, const std::string& value) {
  class_.Call("logCrash", key, value);
}

void FirebaseSDK::MonitorConsentString() {
  class_.Call("monitorConsentString");
}

}  // namespace escape
