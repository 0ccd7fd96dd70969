#pragma once

#include <functional>
#include <string>
#include <vector>

#include "AnalyticsTestBed.h"
#include "adsanalytics/ads/AdCountManager.h"
#include "adsanalytics/ads/AdvertisingInterfaceSDK.h"
#include "adsanalytics/ads/AdvertisingManager.h"
#include "adsanalytics/ads/GlobalModule.h"
#include "adsanalytics/ads/NewMaxAdsLogger.h"
#include "adsanalytics/seam/IAdScreens.h"
#include "adsanalytics/seam/IInterstitialPlayCounter.h"
#include "framework/ConstGroups.h"

namespace escape::test {

// The screens around an ad, recorded; the ad break runs its action when the test says so.
class RecordingAdScreens final : public IAdScreens {
 public:
  bool CheckNetwork() override { return network; }
  void ShowAdNotReadyMessage() override { ++not_ready_messages; }
  int OpenWaitingDialog(float lifetime_seconds) override {
    open_waiting.push_back(next_id);
    waiting_lifetime = lifetime_seconds;
    return next_id++;
  }
  void CloseWaitingDialog(int id) override { std::erase(open_waiting, id); }
  void OpenAdBreakDialog(int seconds, std::function<void()> action) override {
    ad_break_seconds.push_back(seconds);
    ad_break_action = std::move(action);
  }

  bool network = true;
  int not_ready_messages = 0;
  std::vector<int> open_waiting;
  float waiting_lifetime = 0;
  int next_id = 1;
  std::vector<int> ad_break_seconds;
  std::function<void()> ad_break_action;
};

class CountingInterstitialPlays final : public IInterstitialPlayCounter {
 public:
  void AddInterstitialPlayCount(int count) override { plays += count; }
  int plays = 0;
};

// The ad stack over the simulated ad mediation service, as start-up wires it; the engine's frames run the
// service and deliver its messages.
class AdsTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    AnalyticsTest::SetUp();
    ads_const::InterstitialUnlockLv = 8;
    ads_const::InterstitialIntervalTime = 60.0f;
    common_const::AdBreakCD = 0;
    stamina_const::AdGetStaminaEachDay = 5;
    engine_.AddUpdater(platform::FramePhase::Input, side_.Ads());
    engine_.AddUpdater(platform::FramePhase::Input, dispatcher_);
    bridge_.SetSegment(3, true);
  }
  void TearDown() override {
    engine_.RemoveUpdater(dispatcher_);
    engine_.RemoveUpdater(side_.Ads());
    AnalyticsTest::TearDown();
  }
  // Start-up's order: the bridge, the logger, the manager.
  void StartAds() {
    bridge_.initialization("AppLovinMax", AppLovinMaxSetting{}, "device-1");
    logger_.Init();
    manager_.Initialize();
  }
  // Frames of 1/8 s, exact in binary, so interval edges are met exactly.
  void Run(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.125) {
      engine_.Step(0.125);
    }
  }
  std::function<void(const std::string&)> Collect() {
    return [this](const std::string& result) { results_.push_back(result); };
  }
  bool SentEvent(const std::string& fragment) const {
    for (const std::string& line : Sent()) {
      if (line.find(fragment) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  AdvertisingInterfaceSDK bridge_{side_, dispatcher_, engine_};
  NewMaxAdsLogger logger_{events_, bridge_, dispatcher_, engine_};
  AdvertisingManager manager_{bridge_, events_, firebase_};
  RecordingAdScreens screens_;
  CountingInterstitialPlays plays_;
  GlobalModule global_{manager_, logger_, events_, screens_, plays_, engine_.GetClock()};
  std::vector<std::string> results_;
};

}  // namespace escape::test
