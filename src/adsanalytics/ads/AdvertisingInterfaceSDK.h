#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "adsanalytics/ads/AppLovinMaxSetting.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/android/AndroidMessageObject.h"
#include "platform/core/WeakHandle.h"

namespace platform {
class Engine;
}

namespace escape {

// The game's side of the Android ad mediation proxy: starts it with the ad units and the player's segment,
// asks for readiness, shows ads with a placement and receives the proxy's answers on the object
// "AdvertisingInterfaceSDK". A show's close answer goes once to its callback; load and impression answers go
// to listener lists in registration order. A second show of a format while one is waiting answers the
// waiting callback "fail" first, so no caller waits for ever. Everything passed in must outlive it.
class AdvertisingInterfaceSDK {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  static constexpr const char* kClassName = "com.game.ads.common.AdvertisingProxy";
  static constexpr const char* kObjectName = "AdvertisingInterfaceSDK";

  AdvertisingInterfaceSDK(platform::IAndroidSide& side, platform::AndroidMessageDispatcher& dispatcher,
                          platform::Engine& engine)
      : class_(side, kClassName), dispatcher_(dispatcher), engine_(engine) {}
  ~AdvertisingInterfaceSDK();
  AdvertisingInterfaceSDK(const AdvertisingInterfaceSDK&) = delete;
  AdvertisingInterfaceSDK& operator=(const AdvertisingInterfaceSDK&) = delete;

  void SetSegment(int play_days, bool is_pay);
  // The init parameters as the proxy gets them: the ad units only for "AppLovinMax".
  std::string InitJson(const std::string& mediation, const AppLovinMaxSetting& setting,
                       const std::string& device_id) const;
  // Once: the message object, then the proxy's initialize.
  void initialization(const std::string& mediation, const AppLovinMaxSetting& setting,
                      const std::string& device_id);

  void ShowRewardAd(TextCallback on_close, const std::string& placement);
  void ShowInterstitialAd(TextCallback on_close, const std::string& placement);
  bool IsRewardAdReady();
  bool IsReadyInterstitial();
  void ShowBanner() { CallProxy("showBanner"); }
  void HideBanner() { CallProxy("hideBanner"); }
  void ShowMediationDebugger() { CallProxy("showMediationDebugger"); }

  void RegisterRewardListener(TextCallback loaded, TextCallback impression);
  void RegisterInterstitialListener(TextCallback loaded, TextCallback impression);
  void RegisterBannerListener(TextCallback loaded, TextCallback impression);

  // Messages of the proxy.
  void OnLog(const std::string& text);
  void OnRewardAdClose(const std::string& text) { Close(on_reward_close_, "OnRewardAdClose", text); }
  void OnInterstitialAdClose(const std::string& text) {
    Close(on_interstitial_close_, "OnInterstitialAdClose", text);
  }

 private:
  struct Listeners {
    std::vector<TextCallback> loaded;
    std::vector<TextCallback> impression;
  };

  std::optional<platform::AndroidJavaObject> Proxy();
  void CallProxy(const std::string& method);
  void Show(TextCallback& stored, TextCallback on_close, const char* method, const std::string& placement);
  static void Close(TextCallback& stored, const char* message, const std::string& text);
  static void Register(Listeners& listeners, TextCallback loaded, TextCallback impression);
  static void Notify(const std::vector<TextCallback>& listeners, const std::string& text);

  platform::AndroidJavaClass class_;
  platform::AndroidMessageDispatcher& dispatcher_;
  platform::Engine& engine_;
  std::optional<platform::AndroidJavaObject> proxy_;
  platform::WeakHandle<platform::AndroidMessageObject> object_;
  Listeners reward_;
  Listeners interstitial_;
  Listeners banner_;
  TextCallback on_reward_close_;
  TextCallback on_interstitial_close_;
  int play_days_ = 0;
  bool is_pay_ = false;
};

}  // namespace escape
