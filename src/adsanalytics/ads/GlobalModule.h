#pragma once

#include <functional>
#include <string>

#include "adsanalytics/AdsAnalyticsTypes.h"

namespace platform {
class Clock;
}

namespace escape {

class AdvertisingManager;
class IAdScreens;
class IInterstitialPlayCounter;
class NewMaxAdsLogger;
class TrackEvent;

// The screens' entry points for ads: decides whether an ad may show (network, readiness, no-ads, level, the
// interstitial interval), blocks input while it opens, puts the ad break before interstitials and keeps the
// interstitial clock. Every answer is one call of the callback: "succ" when the ad ran to its end, anything
// else ("fail" for every refusal here) when it did not; the caller grants the reward. The interstitial clock
// runs on the engine's real time, which no change of the wall clock moves. Everything passed in outlives it.
class GlobalModule {
 public:
  using ResultCallback = std::function<void(const std::string&)>;
  // Opens the in-game message box (content key, title key, run once after the box has closed).
  using MsgBoxOpener = std::function<void(const std::string&, const std::string&, std::function<void()>)>;
  static constexpr float kWaitingSeconds = 3.0f;

  // Set by the layer that owns the in-game screens; empty resets it.
  static void SetMsgBoxOpener(MsgBoxOpener opener);
  // The common message box; without an opener it is logged and the callback runs at once.
  static void CreateMsgBoxDialog(const std::string& content, const std::string& title,
                                 std::function<void()> callback);

  GlobalModule(AdvertisingManager& manager, NewMaxAdsLogger& logger, TrackEvent& events, IAdScreens& screens,
               IInterstitialPlayCounter& plays, const platform::Clock& clock);

  void RewardVideoShow(ResultCallback callback, RewardTriggerPlace place);
  // Gated by no-ads, the unlock level, readiness and the interval.
  void InterstitialOutGameShow(ResultCallback callback, InterstitialPlace place);
  // Without the gates (developer tools).
  void ShowInterstitial(ResultCallback callback, InterstitialPlace place);

  void ResetInterstitialOutGameCd();
  double GetOutGameInterCurrentCdTime() const;
  bool IsInterstitialOutGameCdReady() const;

 private:
  AdvertisingManager& manager_;
  NewMaxAdsLogger& logger_;
  TrackEvent& events_;
  IAdScreens& screens_;
  IInterstitialPlayCounter& plays_;
  const platform::Clock& clock_;
  double interstitial_out_game_time_ = 0;
};

}  // namespace escape
