/*
 * Plays an ad service as a small state machine per format, driven by frame time. Request starts a
 * countdown, FrameUpdate runs it down, and FinishLoad either marks the format ready or requests
 * again. Show uses up a ready ad and sets showing_, which FrameUpdate or CloseEarly ends through
 * Close, and Close requests the next ad. The outcomes leave as messages queued on the dispatcher,
 * so callers hear of them later and not from the call itself.
 */
#include "platform/android/SimulatedAdMediation.h"

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"

namespace platform {
namespace {

constexpr const char* kBridgeObject = "AdvertisingInterfaceSDK";
constexpr const char* kLoggerObject = "NewMaxAdsLogger";
constexpr float kImpressionValue = 0.01f;

// The logger's message suffix of a format.
const char* LoggerSuffix(SimulatedAdMediation::Format format) {
  // Request and FinishLoad leave banners out before they ask for a suffix.
  return format == SimulatedAdMediation::Format::Rewarded ? "Reward" : "Inter";
}

// The bridge's message prefix of a format.
const char* BridgePrefix(SimulatedAdMediation::Format format) {
  switch (format) {
    case SimulatedAdMediation::Format::Rewarded:
      return "OnRewardAd";
    case SimulatedAdMediation::Format::Interstitial:
      return "OnInterstitialAd";
    case SimulatedAdMediation::Format::Banner:
      break;
  }
  return "OnBanner";
}

}  // namespace

const char* SimulatedAdMediation::FormatName(Format format) {
  switch (format) {
    case Format::Rewarded:
      return "REWARDED";
    case Format::Interstitial:
      return "INTER";
    case Format::Banner:
      break;
  }
  return "BANNER";
}

void SimulatedAdMediation::Initialize() {
  // A second pass would restart the countdowns of loads already under way.
  if (initialized_) {
    return;
  }
  initialized_ = true;
  for (Format format : {Format::Rewarded, Format::Interstitial, Format::Banner}) {
    Request(format);
  }
}

void SimulatedAdMediation::Show(Format format, const std::string& placement) {
  // One full-screen ad runs at a time. A refused Show leaves the running ad and any loaded one as
  // they are, and the caller still gets a Close message to wait for.
  if (showing_ || !State(format).ready) {
    Post(kBridgeObject, std::string(BridgePrefix(format)) + "Close",
         nlohmann::ordered_json{{"Placement", placement}, {"Status", "fail"}, {"Mediation", "simulated"}}
             .dump());
    return;
  }
  // The loaded ad is used up now, but its successor is requested only in Close, so the format is
  // not ready while its own ad runs.
  State(format).ready = false;
  showing_ = ShowingAd{format, placement, settings_.show_seconds};
  const std::string record = Record(format, placement, kImpressionValue);
  Post(kBridgeObject, std::string(BridgePrefix(format)) + "Show", placement);
  Post(kLoggerObject, std::string("SDK_Display_") + LoggerSuffix(format), record);
  Post(kBridgeObject, std::string(BridgePrefix(format)) + "Impression", record);
}

void SimulatedAdMediation::CloseEarly() {
  if (showing_) {
    Close("closed");
  }
}

void SimulatedAdMediation::FrameUpdate(const Clock& clock) {
  // Unscaled time keeps loads and ads running when game time is slowed or stopped.
  const double seconds = clock.UnscaledDeltaTime();
  for (Format format : {Format::Rewarded, Format::Interstitial, Format::Banner}) {
    FormatState& state = State(format);
    if (state.loading) {
      state.seconds_to_load -= seconds;
      // With load_seconds at 2.0 and frames of 0.5 s the countdown goes 1.5, 1.0, 0.5, 0, and the
      // fourth frame finishes the load.
      if (state.seconds_to_load <= 0) {
        FinishLoad(format);
      }
    }
  }
  // The ad is handled after the loads, so a request made by Close starts counting down in the next
  // frame.
  if (showing_) {
    showing_->seconds_left -= seconds;
    if (showing_->seconds_left <= 0) {
      Close("succ");
    }
  }
}

void SimulatedAdMediation::Request(Format format) {
  FormatState& state = State(format);
  state.loading = true;
  // The delay is read once per request: SetSettings leaves a countdown under way alone and applies
  // from the next request. The fill rate, by contrast, is read when the load ends.
  state.seconds_to_load = settings_.load_seconds;
  if (format != Format::Banner) {
    Post(kLoggerObject, std::string("SDK_Request_") + LoggerSuffix(format), "");
  }
}

void SimulatedAdMediation::FinishLoad(Format format) {
  FormatState& state = State(format);
  state.loading = false;
  // At a rate of 0.5 a draw of 0.3 fills and a draw of 0.7 fails.
  const bool fills = random_.UniformFloat(0.0, 1.0) < settings_.fill_rate;
  if (!fills) {
    if (format != Format::Banner) {
      Post(kLoggerObject, std::string("SDK_LoadFail_") + LoggerSuffix(format),
           nlohmann::ordered_json{{"message", "No fill"},
                                  {"adUnitIdentifier", FormatName(format)},
                                  {"max_ad_unit_test", "simulated"}}
               .dump());
    }
    // A failed load retries without limit, one load_seconds apart.
    Request(format);
    return;
  }
  state.ready = true;
  // Counted before Record runs, so the first ad is "creative-1"; the number stays the same for
  // that ad's later display and impression records.
  ++state.served;
  if (format == Format::Banner) {
    Post(kBridgeObject, "OnBannerLoaded", "simulated-banner-" + std::to_string(state.served));
    return;
  }
  // The logger hears of loads through the bridge's loaded listeners, so no SDK_Loaded message goes out.
  Post(kBridgeObject, std::string(BridgePrefix(format)) + "Loaded", Record(format, "", 0.0f));
}

void SimulatedAdMediation::Close(const std::string& status) {
  // Needs an ad on screen. The copy keeps its format and placement usable after the reset.
  const ShowingAd ad = *showing_;
  showing_.reset();
  Post(kBridgeObject, std::string(BridgePrefix(ad.format)) + "Close",
       nlohmann::ordered_json{{"Placement", ad.placement}, {"Status", status}, {"Mediation", "simulated"}}
           .dump());
  Request(ad.format);
}

std::string SimulatedAdMediation::Record(Format format, const std::string& placement, float value) const {
  // The ordered JSON type keeps the keys in the order written here.
  return nlohmann::ordered_json{{"AdsType", FormatName(format)},
                                {"Mediation", "simulated"},
                                {"AdUnitID", std::string("simulated-") + FormatName(format)},
                                {"Placement", placement},
                                {"max_ad_unit_test", "simulated"},
                                {"Precision", "estimated"},
                                {"CurrencyCode", "USD"},
                                {"AdCreativeId", "creative-" + std::to_string(State(format).served)},
                                {"Value", value}}
      .dump();
}

void SimulatedAdMediation::Post(const char* object, std::string method, std::string text) {
  // The text is set even when it is "", so the dispatcher does not take it for a missing one.
  dispatcher_.Post({object, std::move(method), std::move(text)});
}

}  // namespace platform
