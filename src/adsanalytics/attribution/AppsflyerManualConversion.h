#pragma once

#include <optional>
#include <string>

#include "adsanalytics/bridge/AppsflyerSetting.h"
#include "platform/core/IFrameUpdater.h"

namespace platform {
class Engine;
}

namespace escape {

class IConfigReloadRequest;
class IInstallDataRequest;
class TrackEvent;

// Applies the attribution answers (pushed by the Android class or pulled from the install-data endpoint) to
// the player's labels, the reload request and the tracker's user properties, and makes the one pull, 5 s of
// game time after the attribution start, unless a pushed campaign arrives first. Answers are outside input:
// anything but a JSON object is logged and ignored. Neither the dev key nor the device id is ever logged.
class AppsflyerManualConversion final : public platform::IFrameUpdater {
 public:
  static constexpr double kPullDelaySeconds = 5.0;

  AppsflyerManualConversion(platform::Engine& engine, TrackEvent& events, IConfigReloadRequest& reload,
                            IInstallDataRequest& request, AppsflyerSetting setting,
                            std::string application_id);
  ~AppsflyerManualConversion() override;
  AppsflyerManualConversion(const AppsflyerManualConversion&) = delete;
  AppsflyerManualConversion& operator=(const AppsflyerManualConversion&) = delete;

  // Starts the waiting pull for the provider's uid; only the first call of the process starts one.
  void ManualGetConversionData(const std::string& uid);
  // `source` is "SDK" (pushed) or "PushApi" (pulled); it is only logged.
  void OnConversionDataSuccess(const std::string& text, const std::string& source);
  bool IsPullPending() const { return pending_uid_.has_value(); }
  // The address of the pull for a uid, dev key and uid percent-encoded.
  std::string InstallDataUrl(const std::string& uid) const;

  void FrameUpdate(const platform::Clock& clock) override;
  std::string UpdaterName() const override { return "AppsflyerManualConversion"; }

 private:
  void Pull(const std::string& uid);

  platform::Engine& engine_;
  TrackEvent& events_;
  IConfigReloadRequest& reload_;
  IInstallDataRequest& request_;
  AppsflyerSetting setting_;
  std::string application_id_;
  std::optional<std::string> pending_uid_;
  double seconds_to_pull_ = 0;
  bool pull_started_ = false;
};

}  // namespace escape
