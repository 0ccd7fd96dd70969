#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "adsanalytics/AdsAnalyticsTypes.h"
#include "adsanalytics/seam/IAnalyticsContext.h"
#include "adsanalytics/seam/IAnalyticsTables.h"
#include "adsanalytics/track/AnalyticsBridges.h"
#include "adsanalytics/track/TrackEventBuilder.h"
#include "adsanalytics/trigger/CountTriggers.h"
#include "adsanalytics/trigger/RevenueTriggers.h"
#include "playerdata/IBagAnalytics.h"
#include "puzzle/model/PuzzleTypes.h"
#include "puzzle/seam/IEscapeTrackEvent.h"

namespace escape {

// The one analytics service: starts events (Track), owns the gates of Facebook and Firebase events, the
// current ad placements and the loaded level's facts, and has one typed operation per catalogue event so that
// every subsystem sends its events with their exact names and parameters. The bag and the rules report to it
// through IBagAnalytics and IEscapeTrackEvent. Main thread only; the bridges, context and tables outlive it.
class TrackEvent final : public IBagAnalytics, public IEscapeTrackEvent {
 public:
  // Screen layers the current-screen groups look at, in the order they are asked.
  static constexpr int kPopupLayer = 140;
  static constexpr int kGameLayer = 35;
  static constexpr int kMainLayer = 55;

  TrackEvent(AnalyticsBridges bridges, const IAnalyticsContext& context, const IAnalyticsTables& tables);

  // A new event; user-property updates start with an empty name.
  TrackEventBuilder Track(std::string name) { return TrackEventBuilder(*this, std::move(name)); }
  // Starts the tracker's duration timer of the named event.
  void SetTimeEvent(const std::string& name);

  const IAnalyticsContext& Context() const { return context_; }
  const AnalyticsBridges& Bridges() const { return bridges_; }
  // The level last loaded (set by the level's load and before its start event); nothing before the first.
  const std::optional<AnalyticsLevelConfig>& LevelConfig() const { return level_cfg_; }
  void SetLevelConfig(AnalyticsLevelConfig config) { level_cfg_ = config; }
  RewardTriggerPlace RewardPlace() const { return reward_place_; }
  InterstitialPlace InterPlace() const { return inter_place_; }
  // The placement of the interstitial about to be shown.
  void SetInterstitialPlace(InterstitialPlace place) { inter_place_ = place; }
  void Ads_Interstitial_Click(InterstitialPlace place) { inter_place_ = place; }

  // Gates. Fills the Facebook and Firebase allow-lists from the tables; sends fb_First on the first start
  // of the installation (before the app-open tracker has counted it).
  void InitTrackEventData();
  // A plain Facebook event, only when its name is allowed.
  void FacebookTrack(const std::string& name);
  // FacebookTrack of "fb_" + name.
  void DoTrack(const std::string& name);
  // {"Level": value} to Firebase, only for a listed milestone.
  void FirebaseLevel(const std::string& name, int value);
  // The float's invariant text without its "." (0.05 -> "005"): the threshold keys of the Firebase sums.
  static std::string GetStringInfo(float value);

  // App start and loading.
  void Start_Begin_Game();

  // Level events.
  void Level_Start();
  void Level_Rivive(ReviveType type);
  void Level_Quit();
  void Level_Fail(GameFailType fail_type);
  void Level_Fail_Retry();
  void Level_Retry_Initiative();
  void Level_Fail_Close(LevelFailCloseResult result, GameFailType fail_type);
  void Level_Victory();
  void Dev_Level_Start_LabelDesc();
  void Swap_Operation(bool has_man, int color_id, int trigger_man_count,
                      const std::string& track_area_info) override;
  void FB_Adjust_Level(int level);
  void AF_Level(int level);
  void FB_Adjust_AdReward(int count);
  void FB_Adjust_AdInsertion(int count);
  void FB_Adjust_Hint(int count) override;

  // Ad events; `unit_test` is the max_ad_unit_test of the ad the event names.
  void Ads_Show(RewardTriggerPlace place, const std::string& unit_test);
  // Also stores the rewarded placement.
  void Ads_Click_New(const std::string& unit_test, RewardTriggerPlace place);
  void Ads_Request_Inter_New();
  void Ads_Request_Reward_New();
  void Ads_Load_New_Inter(const ImpressionData& record, int seconds);
  void Ads_LoadFail_New_Inter(const AdsLoadFailInfo& failure, int seconds);
  void Ads_Load_New_Reward(const ImpressionData& record, int seconds);
  void Ads_LoadFail_New_Reward(const AdsLoadFailInfo& failure, int seconds);
  void Ads_Suc_New(const ImpressionData& record);
  // Null when no rewarded ad was displayed.
  void Ads_Return_New(const ImpressionData* record);
  void Ads_Suc_Impression(const ImpressionData& record);
  void Ads_Interstitial_Stage(const std::string& placement, const std::string& unit_test, int seconds,
                              bool interval_passed, bool ready);
  void Ads_Interstitial_Pre(const std::string& placement, const ImpressionData& record);
  void Ads_Interstitial_New(const ImpressionData& record);
  void Ads_Interstitial_Impression(const ImpressionData& record);
  void Ads_Banner();
  // Max_sdk_postbacks for the format "INTER", "REWARDED" or "BANNER".
  void Ads_Impression_ThinkingAnalytics(const ImpressionData& record, const std::string& format);

  // Offer, home and rating events.
  // `place` is "Shop", "Icon" or "Level".
  void Ads_NoAdsOpen(const std::string& place);
  void Gem_BattlePass_Open(const PassTrackInfo& pass);
  void Gem_BattlePass_Reward(const PassTrackInfo& pass, int claimed_level, bool paid);
  void Gem_PassBattle_Click(const PassTrackInfo& pass, const std::string& type);
  void Gem_PassBattle_Buy(const PassTrackInfo& pass, const std::string& type);
  void Gift_Click(const std::string& product_id);
  void Gift_Buy(const std::string& product_id);
  void Gift_Show(int store_id);
  void Home_Button_Click(const std::string& name);
  // From the piggy-bank and no-ads entrances: Level_ID ends as the stored level.
  void Home_Icon_Click(const std::string& name);
  // From the home screen's gift button: Level_ID is the shown level.
  void Home_Gift_Icon_Click(const std::string& store_entry_name);
  void Home_Frame_Open(const std::string& name, bool auto_popped);
  void Pop_Store_Open(const std::string& open_type, const std::string& open_way);
  void Rate_Us_Open(int type);
  void Rate_Us_Close(int star_num, int type);

  // User properties raised by other subsystems.
  void SetLoginType(bool opened_from_notification);
  // "Label_" + key for every label, then "group".
  void SetUserLabels(const std::vector<std::pair<std::string, std::string>>& labels,
                     const std::string& group);
  void SetAttributionLabels(const std::string& organic_new, const std::string& campaign,
                            const std::string& source);

  // Revenue and count triggers.
  void LogEventAdRevenueOrIap(float value, bool is_iap) { revenue_.LogEventAdRevenueOrIap(value, is_iap); }
  void Ads_Impression_FireBase(const ImpressionData* record) { revenue_.Ads_Impression_FireBase(record); }
  void LogCountTrigger(LogCountTriggerPointType type, int number) override {
    counts_.LogCountTrigger(type, number);
  }

 private:
  void AdsLoad(const std::string& format, const std::string& ads_type, const ImpressionData& record,
               int seconds);
  void AdsLoadFail(const std::string& format, const std::string& ads_type, const AdsLoadFailInfo& failure,
                   int seconds);
  void GiftTrack(const std::string& event_name, const std::string& product_id);
  TrackEventBuilder LevelRetry(const std::string& event_name);

  AnalyticsBridges bridges_;
  const IAnalyticsContext& context_;
  const IAnalyticsTables& tables_;
  RevenueTriggers revenue_;
  CountTriggers counts_;
  RewardTriggerPlace reward_place_ = RewardTriggerPlace::None;
  InterstitialPlace inter_place_ = InterstitialPlace::None;
  std::vector<std::string> facebook_event_names_;
  std::vector<std::string> firebase_level_points_;
  std::optional<AnalyticsLevelConfig> level_cfg_;
};

}  // namespace escape
