#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/core/IFrameUpdater.h"
#include "platform/core/RandomSource.h"

namespace platform {

// The load and show behaviour of the simulated ad mediation service, read from the settings file.
struct SimulatedAdSettings {
  // Real seconds from a request to its load or failure.
  double load_seconds = 2.0;
  // Share of requests that fill, 0 to 1.
  double fill_rate = 1.0;
  // Real seconds a shown ad runs before it counts as watched.
  double show_seconds = 5.0;
};

// The ad mediation service on the desktop: interstitial, rewarded and banner formats that load after a delay
// and fill or fail at the configured rate, and a full-screen ad that runs for its length and then closes with
// "succ", or closes early with "closed" when the viewer presses its close button. It answers with the
// messages the real proxy sends to "AdvertisingInterfaceSDK" and "NewMaxAdsLogger". It runs once a frame
// (Input phase).
class SimulatedAdMediation final : public IFrameUpdater {
 public:
  enum class Format { Rewarded = 0, Interstitial = 1, Banner = 2 };

  // What is on screen while an ad shows.
  struct ShowingAd {
    Format format;
    std::string placement;
    double seconds_left = 0;
  };

  SimulatedAdMediation(AndroidMessageDispatcher& dispatcher, SimulatedAdSettings settings, std::uint64_t seed)
      : dispatcher_(dispatcher), settings_(settings), random_(seed) {}

  // Starts loading every format; later calls change nothing.
  void Initialize();
  bool IsReady(Format format) const { return State(format).ready; }
  // Shows a loaded ad; without one it closes at once with "fail".
  void Show(Format format, const std::string& placement);
  void ShowBanner() { banner_shown_ = true; }
  void HideBanner() { banner_shown_ = false; }
  bool IsBannerShown() const { return banner_shown_; }
  const std::optional<ShowingAd>& Showing() const { return showing_; }
  // The viewer's close button: the ad closes before its end and grants nothing.
  void CloseEarly();
  void SetSettings(SimulatedAdSettings settings) { settings_ = settings; }

  static const char* FormatName(Format format);

  void FrameUpdate(const Clock& clock) override;
  std::string UpdaterName() const override { return "SimulatedAdMediation"; }

 private:
  struct FormatState {
    bool loading = false;
    bool ready = false;
    double seconds_to_load = 0;
    int served = 0;
  };

  const FormatState& State(Format format) const { return formats_[static_cast<int>(format)]; }
  FormatState& State(Format format) { return formats_[static_cast<int>(format)]; }
  void Request(Format format);
  void FinishLoad(Format format);
  void Close(const std::string& status);
  std::string Record(Format format, const std::string& placement, float value) const;
  void Post(const char* object, std::string method, std::string text);

  AndroidMessageDispatcher& dispatcher_;
  SimulatedAdSettings settings_;
  RandomSource random_;
  std::array<FormatState, 3> formats_{};
  std::optional<ShowingAd> showing_;
  bool initialized_ = false;
  bool banner_shown_ = false;
};

}  // namespace platform
