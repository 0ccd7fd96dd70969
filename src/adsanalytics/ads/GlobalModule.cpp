/*
 * Runs an ad request as a chain: gates, a waiting dialog, the manager's show call, then a wrapped
 * callback that cleans up before handing the result to the caller. Both interstitial entry points
 * end in ShowInterstitial, which leaves the interval clock alone; the gated one restarts the clock
 * around it. Rewarded ads restart the same clock, so an interstitial has to wait the full interval
 * after either kind. The message box part is static and shares one opener across the process.
 */
#include "adsanalytics/ads/GlobalModule.h"

#include "adsanalytics/ads/AdvertisingManager.h"
#include "adsanalytics/ads/NewMaxAdsLogger.h"
#include "adsanalytics/seam/IAdScreens.h"
#include "adsanalytics/seam/IInterstitialPlayCounter.h"
#include "adsanalytics/track/TrackEvent.h"
#include "framework/ConstGroups.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"

namespace escape {
namespace {

GlobalModule::MsgBoxOpener& CurrentMsgBoxOpener() {
  // A function-local static is built on first use, so the opener can be set before any
  // GlobalModule exists and without depending on static initialization order.
  static GlobalModule::MsgBoxOpener opener;
  return opener;
}

}  // namespace

void GlobalModule::SetMsgBoxOpener(MsgBoxOpener opener) {
  CurrentMsgBoxOpener() = std::move(opener);
}

void GlobalModule::CreateMsgBoxDialog(const std::string& content, const std::string& title,
                                      std::function<void()> callback) {
  if (!CurrentMsgBoxOpener()) {
    platform::Log::Error("GlobalModule: no message box to open for \"", content, "\"");
    // The callback still runs without a box, so a flow that waits for the box to close can go on.
    if (callback) {
      callback();
    }
    return;
  }
  CurrentMsgBoxOpener()(content, title, std::move(callback));
}

GlobalModule::GlobalModule(AdvertisingManager& manager, NewMaxAdsLogger& logger, TrackEvent& events,
                           IAdScreens& screens, IInterstitialPlayCounter& plays, const platform::Clock& clock)
    : manager_(manager), logger_(logger), events_(events), screens_(screens), plays_(plays), clock_(clock) {
  // Starts the interval at construction, so the first interstitial also has to wait it out.
  ResetInterstitialOutGameCd();
}

void GlobalModule::RewardVideoShow(ResultCallback callback, RewardTriggerPlace place) {
  // Logged ahead of the checks, so clicks that end in a refusal are counted too.
  logger_.User_Reward_Click_Btn(place);
  if (!screens_.CheckNetwork()) {
    callback("fail");
    return;
  }
  if (!manager_.IsRewardedVideoOk()) {
    callback("fail");
    screens_.ShowAdNotReadyMessage();
    return;
  }
  // The id is captured by the result callback, which closes this dialog and not one opened later.
  const int waiting = screens_.OpenWaitingDialog(kWaitingSeconds);
  manager_.RewardedVideoShow(
      [this, waiting, callback = std::move(callback)](const std::string& result) {
        screens_.CloseWaitingDialog(waiting);
        if (result == "succ") {
          logger_.SDK_Reward_Return_Game();
        }
        // Restarted for every result, "fail" included, and before the caller's callback, so
        // anything the caller starts there already sees the new interval.
        ResetInterstitialOutGameCd();
        callback(result);
      },
      place);
}

void GlobalModule::InterstitialOutGameShow(ResultCallback callback, InterstitialPlace place) {
  const GameUser& user = DB::GameUser();
  // Players turned away here leave no stage event; only the readiness and interval refusals below
  // are logged.
  if (user.NoAd() || user.Level() < ads_const::InterstitialUnlockLv) {
    callback("fail");
    return;
  }
  const bool ready = manager_.IsInterstitialAdOk();
  const bool interval_passed = IsInterstitialOutGameCdReady();
  // The logged seconds are truncated while the gate compares the full double: 59.9 s is reported
  // as 59.
  logger_.User_Inter_Stage(place, static_cast<int>(GetOutGameInterCurrentCdTime()), interval_passed, ready);
  if (!ready || !interval_passed) {
    callback("fail");
    return;
  }
  // Restarted before the show so that the interval already counts during the ad break, and again
  // at the end so that the time spent in the ad does not count towards the next one.
  ResetInterstitialOutGameCd();
  ShowInterstitial(
      [this, callback = std::move(callback)](const std::string& result) {
        ResetInterstitialOutGameCd();
        callback(result);
      },
      place);
}

void GlobalModule::ShowInterstitial(ResultCallback callback, InterstitialPlace place) {
  // The place is set before the show starts, so the tracker already holds it when the ad's events
  // come in.
  events_.SetInterstitialPlace(place);
  const int waiting = screens_.OpenWaitingDialog(kWaitingSeconds);
  auto on_end = [this, waiting, callback = std::move(callback)](const std::string& result) {
    screens_.CloseWaitingDialog(waiting);
    // Every result but "fail" counts, error statuses included: the offers' counters rely on plays shown.
    if (result != "fail") {
      plays_.AddInterstitialPlayCount(1);
    }
    callback(result);
  };
  // The lambda is mutable because it moves on_end out of its capture; it must therefore run only
  // once.
  auto action = [this, place, on_end = std::move(on_end)]() mutable {
    logger_.User_Inter_Pre(place);
    manager_.InterstitialShow(std::move(on_end), place);
  };
  // With AdBreakCD at 0 or below there is no notice and the ad starts within this call; otherwise
  // the break dialog receives the action.
  if (common_const::AdBreakCD > 0) {
    screens_.OpenAdBreakDialog(common_const::AdBreakCD, std::move(action));
  } else {
    action();
  }
}

void GlobalModule::ResetInterstitialOutGameCd() {
  interstitial_out_game_time_ = clock_.RealTimeSinceStartup();
}

double GlobalModule::GetOutGameInterCurrentCdTime() const {
  return clock_.RealTimeSinceStartup() - interstitial_out_game_time_;
}

bool GlobalModule::IsInterstitialOutGameCdReady() const {
  return GetOutGameInterCurrentCdTime() >= ads_const::InterstitialIntervalTime;
}

}  // namespace escape
