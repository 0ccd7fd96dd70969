/*
 * Builds the game's analytics events and hands them to the tracking services. Most methods start a
 * builder with Track, add parameters from their arguments, the player data or the context, and
 * finish with the send call that picks the destination. Facebook events and Firebase level points
 * are instead checked against name lists that InitTrackEventData loads, so it must run before
 * them. The ad events also share the remembered reward and interstitial places, which makes their
 * results depend on the order of calls.
 */
#include "adsanalytics/track/TrackEvent.h"

#include <algorithm>
#include <charconv>

#include "adsanalytics/bridge/FacebookMetaSDK.h"
#include "adsanalytics/bridge/FirebaseSDK.h"
#include "adsanalytics/bridge/ThinkingDataSDK.h"
#include "framework/ConstGroups.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameDataStatistics.h"
#include "playerdata/GameUser.h"
#include "playerdata/UserTrack.h"

namespace escape {
namespace {

// Events report one of two level numbers: this one or StoredLevel. They come from different
// GameUser calls, so exchanging them in an event changes what its Level_ID means.
int ShownLevel() {
  return DB::GameUser().GetCurrentUILevel();
}
int StoredLevel() {
  return DB::GameUser().Level();
}
// The ad counters are only read in these events, never raised. Whether Times includes the current
// ad depends on the caller having counted it before sending.
int RewardCount() {
  return DB::UserTrack().AdRewardCount();
}
int InsertionCount() {
  return DB::UserTrack().AdInsertionCount();
}
// Gives "Load" when an ad is ready and otherwise the caller's own word: requests and clicks use
// "LoadNone", the interstitial stage uses "LoadFail".
const char* Progress(bool ready, const char* otherwise) {
  return ready ? "Load" : otherwise;
}

}  // namespace

// The bridges struct holds references, so copying it still reaches the same services. The context
// and tables are used by reference and must outlive this object. counts_ receives `*this` while
// construction is still under way, so its constructor may keep the reference but must not send
// events through it.
TrackEvent::TrackEvent(AnalyticsBridges bridges, const IAnalyticsContext& context,
                       const IAnalyticsTables& tables)
    : bridges_(bridges),
      context_(context),
      tables_(tables),
      revenue_(bridges, tables),
      counts_(*this, tables) {}

void TrackEvent::SetTimeEvent(const std::string& name) {
  bridges_.Tracker.SetTimeEvent(name);
}

// Both lists must be filled before "First" is sent, because DoTrack checks the Facebook list and
// an empty one would drop the event. The check is for "fb_First", the name with its prefix.
void TrackEvent::InitTrackEventData() {
  facebook_event_names_ = tables_.FacebookEventNames();
  firebase_level_points_ = tables_.FirebaseLevelPoints();
  // Start-up runs this before the app-open tracker counts the start: 0 is the installation's first start.
  if (DB::UserTrack().OpenAppCount() == 0) {
    DoTrack("First");
  }
}

// Only exact matches with the configured names are sent; others are logged and dropped. Before
// InitTrackEventData the list is empty, so nothing gets through.
void TrackEvent::FacebookTrack(const std::string& name) {
  if (std::find(facebook_event_names_.begin(), facebook_event_names_.end(), name) ==
      facebook_event_names_.end()) {
    platform::Log::Info("Facebook not have eventCode with eventName:", name);
    return;
  }
  platform::Log::Info("Facebook LogEventTrack:", name);
  bridges_.Facebook.TrackEvent(name);
}

// Adds the prefix used in the configuration table: "Level_12" is looked up and sent as
// "fb_Level_12". Callers pass the name without it, or it would be doubled.
void TrackEvent::DoTrack(const std::string& name) {
  FacebookTrack("fb_" + name);
}

// Level points are matched without the "fb_" prefix, and an unlisted name is dropped silently. The
// parameters live on the stack, so the pointer given to LogEvent is valid only during the call.
void TrackEvent::FirebaseLevel(const std::string& name, int value) {
  if (std::find(firebase_level_points_.begin(), firebase_level_points_.end(), name) ==
      firebase_level_points_.end()) {
    return;
  }
  TrackParams params;
  params.Set("Level", static_cast<std::int32_t>(value));
  bridges_.Firebase.LogEvent(name, &params);
  platform::Log::Info("FirebaseLevel LogEventTrack:", name);
}

// Writes the shortest text that reads back as the same float, independent of the locale, then
// removes the point: 0.05 gives "005" and 1.5 gives "15". The whole number 15 also gives "15", so
// the key cannot be turned back into the value. The buffer has room for any float in this form.
std::string TrackEvent::GetStringInfo(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof(text), value);
  std::string key(text, written.ptr);
  key.erase(std::remove(key.begin(), key.end(), '.'), key.end());
  return key;
}

void TrackEvent::Start_Begin_Game() {
  Track("Start_Begin_Game").AddIsNew().ToSend(false);
}

// The level is read once so that the Firebase, Facebook and AppsFlyer calls agree on it. For level
// 12, FB_Adjust_Level offers "fb_Level", "fb_Level_12" and the Firebase point "Level_12", and
// AF_Level sends "af_level" with 12.
void TrackEvent::Level_Start() {
  const int level = StoredLevel();
  Track("Level_Start")
      .AddLevelCommon()
      .AddPropCount()
      .AddLevelTargetInfo()
      .AddGemCountAndRation()
      .ToSend(false);
  Track("Level_Start").AddIsNew().AddParam("Level_ID", level).ToSendFireBase();
  // Timing is requested for each way a level can end. The names must stay equal to those passed to
  // Track in Level_Quit, Level_Victory and Level_Fail, since the tracker is given nothing but the
  // name.
  SetTimeEvent("Level_Quit");
  SetTimeEvent("Level_Victory");
  SetTimeEvent("Level_Fail");
  FB_Adjust_Level(level);
  AF_Level(level);
}

void TrackEvent::Level_Rivive(ReviveType type) {
  Track("Level_Revive")
      .AddLevelCommon()
      .AddParam("Type", std::string(ReviveTypeName(type)))
      .AddValidateStep()
      .AddLevelFinishTimesInfo()
      .AddLevelTargetInfo()
      .ToSend(false);
}

// Temporary group information is added here but not to the fail or victory events. The event name
// is also one of those timed from Level_Start.
void TrackEvent::Level_Quit() {
  Track("Level_Quit")
      .AddLevelCommon()
      .AddLevelPayInfo()
      .AddValidateStep()
      .AddLevelTargetInfo()
      .AddTemporaryGroupInfo()
      .ToSend(false);
}

// The fail type goes to the builder as the enum itself, while revive types and close results are
// turned into names first. Changing one form to the other would change the recorded value.
void TrackEvent::Level_Fail(GameFailType fail_type) {
  Track("Level_Fail")
      .AddLevelCommon()
      .AddLevelPayInfo()
      .AddPropUseCount()
      .AddValidateStep()
      .AddLevelTargetInfo()
      .AddLevelFinishTimesInfo()
      .AddParam("FailType", fail_type)
      .AddRestGemRationAndCount()
      .ToSend(false);
}

// Collects the parameters shared by both kinds of retry and returns the builder unsent; the caller
// has to finish it with ToSend. The chain changes `event` in place, which is why its result can be
// dropped before the return. Remaining_energy is the stock at the moment of this call, so spending
// energy before or after it changes the number.
TrackEventBuilder TrackEvent::LevelRetry(const std::string& event_name) {
  TrackEventBuilder event = Track(event_name);
  event.AddLevelCommon()
      .AddValidateStep()
      .AddLevelTargetInfo()
      .AddLevelFinishTimesInfo()
      .AddRestGemRationAndCount()
      .AddParam("Remaining_energy", DB::GameBag().GetPropCount(PropType::Energy));
  return event;
}

void TrackEvent::Level_Fail_Retry() {
  LevelRetry("Level_Fail_Retry").ToSend(false);
}

void TrackEvent::Level_Retry_Initiative() {
  LevelRetry("Level_Retry").ToSend(false);
}

void TrackEvent::Level_Fail_Close(LevelFailCloseResult result, GameFailType fail_type) {
  Track("Level_Fail_Close")
      .AddLevelCommon()
      .AddLevelTargetInfo()
      .AddValidateStep()
      .AddParam("ResultsFeedback", std::string(LevelFailCloseResultName(result)))
      .AddParam("FailType", fail_type)
      .ToSend(false);
}

void TrackEvent::Level_Victory() {
  Track("Level_Victory")
      .AddLevelCommon()
      .AddLevelPayInfo()
      .AddValidateStep()
      .AddLevelFinishTimesInfo()
      .AddPropUseCount()
      .AddParam("GoldConsumption", DB::GameDataStatistics().CurLevelCost())
      .AddParam("GemType", context_.TargetInfo().GemType)
      .ToSend(false);
}

void TrackEvent::Dev_Level_Start_LabelDesc() {
  Track("Dev_Victory_Label").AddParam("lable_desc", label_const::label_desc).ToSend(false);
}

void TrackEvent::Swap_Operation(bool has_man, int color_id, int trigger_man_count,
                                const std::string& track_area_info) {
  // Taken once so that TargetNum and TargetResidual describe the same moment, as each call asks
  // the context for fresh statistics.
  const LevelTargetInfo target = context_.TargetInfo();
  Track("Swap_Operation")
      .AddLevelCommon()
      .AddValidateStep()
      .AddParam("TriggerCollection", has_man ? 1 : 0)
      .AddParam("TargetNum", target.TargetNum)
      .AddParam("TargetResidual", target.TargetResidual)
      .AddParam("TriggerColor", color_id)
      .AddParam("TriggerNum", trigger_man_count)
      .AddParam("LandingArea", track_area_info)
      .ToSend(false);
}

// Sends a general name and a numbered one, so the configuration can list single milestones. Each
// is filtered on its own: if only "fb_Level_12" is listed, level 12 sends that one and level 13
// sends nothing to Facebook. The Firebase point has its own list.
void TrackEvent::FB_Adjust_Level(int level) {
  DoTrack("Level");
  DoTrack("Level_" + std::to_string(level));
  FirebaseLevel("Level_" + std::to_string(level), level);
}

// The AppsFlyer event is sent for every level passed in; the count trigger then gets the same
// number to compare with its configured points.
void TrackEvent::AF_Level(int level) {
  Track("af_level").AddParam("Level", level).ToSendAF();
  LogCountTrigger(LogCountTriggerPointType::Level, level);
}

// A count of 5 offers "fb_AdRewardAD" and "fb_AdRewardAD_5" to the Facebook filter. The insertion
// and hint methods below follow the same pattern with their own names.
void TrackEvent::FB_Adjust_AdReward(int count) {
  DoTrack("AdRewardAD");
  DoTrack("AdRewardAD_" + std::to_string(count));
}

void TrackEvent::FB_Adjust_AdInsertion(int count) {
  DoTrack("InsertionADs");
  DoTrack("InsertionADs_" + std::to_string(count));
}

void TrackEvent::FB_Adjust_Hint(int count) {
  DoTrack("hammer");
  DoTrack("hammer_" + std::to_string(count));
}

void TrackEvent::Ads_Show(RewardTriggerPlace place, const std::string& unit_test) {
  Track("Ads_Show")
      .AddParam("AdsType", std::string(RewardTriggerPlaceName(place)))
      .AddParam("Level_ID", ShownLevel())
      .AddParam("Times", RewardCount())
      .AddParam("max_ad_unit_test", unit_test)
      .AddResourceVersion()
      .AddIsNew()
      .ToSend(false);
}

// Remembers the place for the reward events that follow: load, load failure, success, return and
// impression have no place argument and report this one. It must therefore run before them for
// each ad, or they carry the place of an earlier click. Ads_Show takes a place too but does not
// store it.
void TrackEvent::Ads_Click_New(const std::string& unit_test, RewardTriggerPlace place) {
  reward_place_ = place;
  Track("Ads_Click")
      .AddParam("AdsType", std::string(RewardTriggerPlaceName(place)))
      .AddParam("Times", RewardCount())
      .AddParam("max_ad_unit_test", unit_test)
      .AddIsNew()
      .AddResourceVersion()
      .AddParam("Level_ID", ShownLevel())
      .AddParam("ad_progress", Progress(context_.IsRewardAdReady(), "LoadNone"))
      .ToSend(false);
}

// Interstitial and rewarded requests share one event name and are told apart by Ad_format and
// AdsType. The name's spelling is what the tracker records, so changing it would start a separate
// event.
void TrackEvent::Ads_Request_Inter_New() {
  Track("Ads_Requst")
      .AddParam("Ad_format", "INTER")
      .AddParam("AdsType", "ads_inter")
      .AddParam("ad_progress", Progress(context_.IsInterstitialReady(), "LoadNone"))
      .AddParam("Level_ID", StoredLevel())
      .AddResourceVersion()
      .AddIsNew()
      .ToSend(false);
}

void TrackEvent::Ads_Request_Reward_New() {
  Track("Ads_Requst")
      .AddParam("Ad_format", "REWARDED")
      .AddParam("AdsType", "ads_reward")
      .AddParam("ad_progress", Progress(context_.IsRewardAdReady(), "LoadNone"))
      .AddParam("Level_ID", StoredLevel())
      .AddResourceVersion()
      .ToSend(false);
}

// Shared by both ad formats. Success and failure use the same event name "Ads_Load" and differ in
// ad_progress: "Load" here, "LoadFail" in AdsLoadFail, which sends the error text in place of
// network, precision, currency and value.
void TrackEvent::AdsLoad(const std::string& format, const std::string& ads_type, const ImpressionData& record,
                         int seconds) {
  Track("Ads_Load")
      .AddParam("Ad_format", format)
      .AddParam("AdsType", ads_type)
      .AddParam("Ads_Duration", seconds)
      .AddParam("adNetwork", record.Mediation)
      .AddParam("ad_progress", "Load")
      .AddParam("max_ad_unit_test", record.max_ad_unit_test)
      .AddParam("precision", record.Precision)
      .AddParam("currency", record.CurrencyCode)
      .AddParam("value", record.Value)
      .AddParam("Level_ID", ShownLevel())
      .AddResourceVersion()
      .AddIsNew()
      .ToSend(false);
}

void TrackEvent::AdsLoadFail(const std::string& format, const std::string& ads_type,
                             const AdsLoadFailInfo& failure, int seconds) {
  Track("Ads_Load")
      .AddParam("Ad_format", format)
      .AddParam("AdsType", ads_type)
      .AddParam("Ads_Duration", seconds)
      .AddParam("ad_progress", "LoadFail")
      .AddParam("max_ad_unit_test", failure.max_ad_unit_test)
      .AddParam("Error_Info", failure.message)
      .AddParam("Level_ID", ShownLevel())
      .AddResourceVersion()
      .AddIsNew()
      .ToSend(false);
}

// The place is read when the load finishes, not when it was requested, so a place changed in
// between is the one reported. The three wrappers below do the same with their own format.
void TrackEvent::Ads_Load_New_Inter(const ImpressionData& record, int seconds) {
  AdsLoad("INTER", std::string(InterstitialPlaceName(inter_place_)), record, seconds);
}

void TrackEvent::Ads_LoadFail_New_Inter(const AdsLoadFailInfo& failure, int seconds) {
  AdsLoadFail("INTER", std::string(InterstitialPlaceName(inter_place_)), failure, seconds);
}

void TrackEvent::Ads_Load_New_Reward(const ImpressionData& record, int seconds) {
  AdsLoad("REWARDED", std::string(RewardTriggerPlaceName(reward_place_)), record, seconds);
}

void TrackEvent::Ads_LoadFail_New_Reward(const AdsLoadFailInfo& failure, int seconds) {
  AdsLoadFail("REWARDED", std::string(RewardTriggerPlaceName(reward_place_)), failure, seconds);
}

void TrackEvent::Ads_Suc_New(const ImpressionData& record) {
  Track("Ads_Suc")
      .AddParam("AdsType", std::string(RewardTriggerPlaceName(reward_place_)))
      .AddParam("Level_ID", ShownLevel())
      .AddParam("adNetwork", record.Mediation)
      .AddParam("Times", RewardCount())
      .AddParam("max_ad_unit_test", record.max_ad_unit_test)
      .AddParam("value", record.Value)
      .AddCurrentUi()
      .AddResourceVersion()
      .AddIsNew()
      .ToSend(false);
}

// The record may be null. Network and ad unit then come from the default record, but the value is
// passed as an empty optional, so a missing price is not confused with a real price of zero.
void TrackEvent::Ads_Return_New(const ImpressionData* record) {
  const ImpressionData shown = record != nullptr ? *record : ImpressionData::CreateDefault();
  Track("Ads_Return")
      .AddParam("AdsType", std::string(RewardTriggerPlaceName(reward_place_)))
      .AddParam("Level_ID", ShownLevel())
      .AddParam("adNetwork", shown.Mediation)
      .AddParam("Times", RewardCount())
      .AddParam("max_ad_unit_test", shown.max_ad_unit_test)
      .AddParam("value", record != nullptr ? std::optional<double>(record->Value) : std::nullopt)
      .AddResourceVersion()
      .AddIsNew()
      .ToSend(false);
  // User properties belong to no event, so the builder starts with an empty name. UserAdd raises
  // the running total by 1 on each call, with or without a record; UserSet would overwrite it.
  Track("").AddParam("AdsNum", 1).UserAdd();
}

// Reports one impression twice, to the tracker and to Firebase, under different event names. The
// two also differ in content, so the parameter lists cannot be merged.
void TrackEvent::Ads_Suc_Impression(const ImpressionData& record) {
  Track("Ads_Suc_Impression")
      .AddParam("AdsType", std::string(RewardTriggerPlaceName(reward_place_)))
      .AddParam("adNetwork", record.Mediation)
      .AddParam("Times", RewardCount())
      .AddParam("max_ad_unit_test", record.max_ad_unit_test)
      .AddParam("precision", record.Precision)
      .AddParam("currency", record.CurrencyCode)
      .AddParam("Level_ID", ShownLevel())
      .AddCurrentUi()
      .AddParam("value", record.Value)
      .AddResourceVersion()
      .AddIsNew()
      .ToSend(false);
  // This copy takes AdsType from the record's own placement instead of the remembered place, uses
  // the stored level, and capitalises its keys differently, such as "AdNetwork" for "adNetwork".
  // AddCurrentUI here and AddCurrentUi above are separate builder methods that differ only in the
  // case of the last letter.
  Track("Ads_Suc")
      .AddParam("AdsType", record.Placement)
      .AddIsNew()
      .AddParam("Number", RewardCount())
      .AddParam("AdNetwork", record.Mediation)
      .AddParam("Precision", record.Precision)
      .AddParam("Value", record.Value)
      .AddParam("Currency", record.CurrencyCode)
      .AddCurrentUI()
      .AddParam("Level_ID", StoredLevel())
      .ToSendFireBase();
}

// Records an interstitial opportunity whatever its outcome, with both conditions as text. With 20
// seconds, the interval not passed and an ad ready, it sends CD 20, "CD_Low" and "Load".
void TrackEvent::Ads_Interstitial_Stage(const std::string& placement, const std::string& unit_test,
                                        int seconds, bool interval_passed, bool ready) {
  Track("Ads_Interstitial_Stage")
      .AddParam("AdsType", placement)
      .AddParam("Level_ID", ShownLevel())
      .AddParam("max_ad_unit_test", unit_test)
      .AddParam("Times", InsertionCount())
      .AddParam("CD", seconds)
      .AddParam("CD_Status", interval_passed ? "CD_Enough" : "CD_Low")
      .AddParam("ad_progress", Progress(ready, "LoadFail"))
      .AddResourceVersion()
      .AddIsNew()
      .ToSend(false);
}

// The placement comes from the caller, unlike Ads_Interstitial_New and the impression event, which
// report inter_place_.
void TrackEvent::Ads_Interstitial_Pre(const std::string& placement, const ImpressionData& record) {
  Track("Ads_Interstitial_Pre")
      .AddParam("AdsType", placement)
      .AddParam("Level_ID", ShownLevel())
      .AddParam("Times", InsertionCount())
      .AddResourceVersion()
      .AddIsNew()
      .AddParam("adNetwork", record.Mediation)
      .AddParam("max_ad_unit_test", record.max_ad_unit_test)
      .AddParam("precision", record.Precision)
      .AddParam("currency", record.CurrencyCode)
      .AddParam("value", record.Value)
      .ToSend(false);
}

void TrackEvent::Ads_Interstitial_New(const ImpressionData& record) {
  Track("Ads_Interstitial")
      .AddParam("AdsType", std::string(InterstitialPlaceName(inter_place_)))
      .AddParam("Times", InsertionCount())
      .AddParam("adNetwork", record.Mediation)
      .AddParam("max_ad_unit_test", record.max_ad_unit_test)
      .AddParam("precision", record.Precision)
      .AddParam("currency", record.CurrencyCode)
      .AddParam("value", record.Value)
      .AddParam("Level_ID", ShownLevel())
      .AddResourceVersion()
      .AddIsNew()
      .ToSend(false);
}

void TrackEvent::Ads_Interstitial_Impression(const ImpressionData& record) {
  // The name is resolved once so that the tracker event and the Firebase event below carry the
  // same place. Their keys differ in case, for example "precision" and "Precision".
  const std::string place(InterstitialPlaceName(inter_place_));
  Track("Ads_Interstitial_Impression")
      .AddParam("AdsType", place)
      .AddParam("Times", InsertionCount())
      .AddParam("adNetwork", record.Mediation)
      .AddParam("max_ad_unit_test", record.max_ad_unit_test)
      .AddParam("precision", record.Precision)
      .AddParam("value", record.Value)
      .AddParam("currency", record.CurrencyCode)
      .AddParam("Level_ID", ShownLevel())
      .AddResourceVersion()
      .AddIsNew()
      .ToSend(false);
  Track("Ads_Interstitial")
      .AddParam("AdsType", place)
      .AddParam("AdNetwork", record.Mediation)
      .AddParam("Precision", record.Precision)
      .AddParam("Value", record.Value)
      .AddParam("Currency", record.CurrencyCode)
      .AddParam("Level_ID", ShownLevel())
      .AddIsNew()
      .AddParam("Times", InsertionCount())
      .ToSendFireBase();
}

void TrackEvent::Ads_Banner() {
  Track("Ads_Banner").AddParam("Times", DB::UserTrack().AdBannerCount()).AddResourceVersion().ToSend(false);
}

// The format decides which place and which counter are reported. Banners have no place, so AdsType
// stays empty. An unknown format is logged and the event still goes out, with an empty AdsType and
// Times 0. The currency is written as "USD" regardless of the record's own code.
void TrackEvent::Ads_Impression_ThinkingAnalytics(const ImpressionData& record, const std::string& format) {
  std::string ads_type;
  int times = 0;
  if (format == "INTER") {
    ads_type = InterstitialPlaceName(inter_place_);
    times = InsertionCount();
  } else if (format == "REWARDED") {
    ads_type = RewardTriggerPlaceName(reward_place_);
    times = RewardCount();
  } else if (format == "BANNER") {
    times = DB::UserTrack().AdBannerCount();
  } else {
    platform::Log::Error("Logic error");
  }
  Track("Max_sdk_postbacks")
      .AddParam("AdsType", ads_type)
      .AddParam("ad_format", format)
      .AddParam("adNetwork", record.Mediation)
      .AddParam("max_ad_unit_test", record.max_ad_unit_test)
      .AddParam("Times", times)
      .AddParam("precision", record.Precision)
      .AddParam("currency", "USD")
      .AddParam("value", record.Value)
      .ToSend(false);
}

void TrackEvent::Ads_NoAdsOpen(const std::string& place) {
  Track("NoAds_Open")
      .AddParam("Type", place)
      .AddParam("Level_ID", ShownLevel())
      .AddIsNew()
      .AddResourceVersion()
      .ToSend(false);
}

void TrackEvent::Gem_BattlePass_Open(const PassTrackInfo& pass) {
  Track("Gem_Pass_Open").AddPassCommon(pass).ToSend(false);
}

// Levels above the pass's maximum stand for the final prize. With MaxLevel 30, claiming 30 sends
// "30" and claiming 31 sends "GrandPrize". ClaimNum is therefore always text, while GradeNum is
// passed on as the pass holds it.
void TrackEvent::Gem_BattlePass_Reward(const PassTrackInfo& pass, int claimed_level, bool paid) {
  Track("Gem_Pass_Reward")
      .AddParam("GradeNum", pass.GradeNum)
      .AddParam("ClaimNum",
                claimed_level > pass.MaxLevel ? std::string("GrandPrize") : std::to_string(claimed_level))
      .AddParam("ActivityType", paid ? "Buy" : "Free")
      .AddPassCommon(pass)
      .ToSend(false);
}

void TrackEvent::Gem_PassBattle_Click(const PassTrackInfo& pass, const std::string& type) {
  Track("Gem_Pass_Click")
      .AddParam("GradeNum", pass.GradeNum)
      .AddParam("Type", type)
      .AddPassCommon(pass)
      .ToSend(false);
}

void TrackEvent::Gem_PassBattle_Buy(const PassTrackInfo& pass, const std::string& type) {
  Track("Gem_Pass_Buy")
      .AddParam("GradeNum", pass.GradeNum)
      .AddParam("Type", type)
      .AddPassCommon(pass)
      .ToSend(false);
}

// The event name is the only difference between a click and a purchase, so both carry the same
// fields and can be compared by Commodity_ID.
void TrackEvent::GiftTrack(const std::string& event_name, const std::string& product_id) {
  Track(event_name)
      .AddParam("Commodity_ID", product_id)
      .AddParam("Level_ID", ShownLevel())
      .AddIsNew()
      .ToSend(false);
}

void TrackEvent::Gift_Click(const std::string& product_id) {
  GiftTrack("Gift_Click", product_id);
}

void TrackEvent::Gift_Buy(const std::string& product_id) {
  GiftTrack("Gift_Buy", product_id);
}

// Commodity_ID is a numeric store id here, whereas the click and buy events send the product id as
// text under the same key.
void TrackEvent::Gift_Show(int store_id) {
  Track("Gift_Show")
      .AddParam("Commodity_ID", store_id)
      .AddParam("Level_ID", ShownLevel())
      .AddIsNew()
      .ToSend(false);
}

void TrackEvent::Home_Button_Click(const std::string& name) {
  Track("Home_Button_Click")
      .AddParam("Type", name)
      .AddIsNew()
      .AddParam("Level_ID", StoredLevel())
      .ToSend(false);
}

void TrackEvent::Home_Icon_Click(const std::string& name) {
  Track("Home_Icon_Click")
      .AddParam("Type", name)
      .AddLevelIdAndIsNew()
      .AddNowMoneyAndPropCount()
      .AddLevelId()
      .ToSend(false);
}

// Uses the same event name as Home_Icon_Click, so gift entries and ordinary icons are told apart
// only by Type.
void TrackEvent::Home_Gift_Icon_Click(const std::string& store_entry_name) {
  Track("Home_Icon_Click")
      .AddParam("Type", store_entry_name)
      .AddLevelIdAndIsNew()
      .AddNowMoneyAndPropCount()
      .ToSend(false);
}

void TrackEvent::Home_Frame_Open(const std::string& name, bool auto_popped) {
  // The order of the tests decides: with both layers visible the answer is "Home", with only the
  // game layer "Level", and with neither "Result". The layers are asked at the time of the call,
  // so it must come before the opening frame changes their visibility.
  const char* open_way = context_.IsLayerVisible(kMainLayer)   ? "Home"
                         : context_.IsLayerVisible(kGameLayer) ? "Level"
                                                               : "Result";
  Track("Home_Frame_Open")
      .AddParam("Name", name)
      .AddParam("OpenWay", open_way)
      .AddParam("OpenType", auto_popped ? "Initiative" : "Click")
      .AddLevelIdAndIsNew()
      .ToSend(false);
}

void TrackEvent::Pop_Store_Open(const std::string& open_type, const std::string& open_way) {
  Track("Pop_Store_Open")
      .AddParam("OpenType", open_type)
      .AddParam("OpenWay", open_way)
      .AddLevelIdAndIsNew()
      .AddResourceVersion()
      .ToSend(false);
}

void TrackEvent::Rate_Us_Open(int type) {
  Track("Rate_Us_Open").AddParam("Type", type).AddResourceVersion().AddLevelIdAndIsNew().ToSend(false);
}

void TrackEvent::Rate_Us_Close(int star_num, int type) {
  Track("Rate_Us_Close")
      .AddParam("StarNum", star_num)
      .AddParam("Type", type)
      .AddResourceVersion()
      .AddLevelIdAndIsNew()
      .ToSend(false);
}

// UserSet overwrites the property, so it holds the way the latest reported start happened, not a
// history.
void TrackEvent::SetLoginType(bool opened_from_notification) {
  Track("").AddParam("LoginType", opened_from_notification ? "push" : "app").UserSet();
}

// All labels and the group travel in one update. A label ("vip", "1") becomes the property
// "Label_vip" with the value "1", and an empty list still sends the group. The loop relies on
// AddParam changing `properties` in place, as its result is not used.
void TrackEvent::SetUserLabels(const std::vector<std::pair<std::string, std::string>>& labels,
                               const std::string& group) {
  TrackEventBuilder properties = Track("");
  for (const auto& [key, value] : labels) {
    properties.AddParam("Label_" + key, value);
  }
  properties.AddParam("group", group).UserSet();
}

// These keys are fixed and already complete, so callers pass values only. "Source" has no "Label_"
// prefix, unlike the other two, and an empty string is passed on like any other value.
void TrackEvent::SetAttributionLabels(const std::string& organic_new, const std::string& campaign,
                                      const std::string& source) {
  Track("")
      .AddParam("Label_organic_new", organic_new)
      .AddParam("Label_campaign", campaign)
      .AddParam("Source", source)
      .UserSet();
}

}  // namespace escape
