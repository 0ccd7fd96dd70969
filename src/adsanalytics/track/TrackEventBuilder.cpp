/*
 * Fills an event with typed parameters and hands it to the analytics services. The AddParam
 * overloads write into the event's own TrackParams; the group methods read the player records
 * through DB or the game state through the owner's context, then go through those overloads. A key
 * set twice keeps the later value, so the order of groups that share a key matters. Sinks pass on
 * the parameters as they stand when called, so add everything before the sink.
 */
#include "adsanalytics/track/TrackEventBuilder.h"

#include <cstdio>
#include <exception>

#include "adsanalytics/bridge/AppsflyerSDK.h"
#include "adsanalytics/bridge/FacebookMetaSDK.h"
#include "adsanalytics/bridge/FirebaseSDK.h"
#include "adsanalytics/bridge/ThinkingDataSDK.h"
#include "adsanalytics/track/TrackEvent.h"
#include "framework/InvalidOperationError.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameDataStatistics.h"
#include "playerdata/GameUser.h"
#include "playerdata/UserTrack.h"

namespace escape {

TrackEventBuilder& TrackEventBuilder::AddParam(std::string_view key, const std::string& value) {
  params_.Set(key, value);
  return *this;
}

// Keeps string literals as text: without this overload a literal would convert to bool in
// preference to std::string. A null pointer is stored as a null value, since building a
// std::string from it is undefined.
TrackEventBuilder& TrackEventBuilder::AddParam(std::string_view key, const char* value) {
  params_.Set(key, value == nullptr ? TrackValue(nullptr) : TrackValue(std::string(value)));
  return *this;
}

TrackEventBuilder& TrackEventBuilder::AddParam(std::string_view key, std::nullptr_t) {
  params_.Set(key, TrackValue(nullptr));
  return *this;
}

TrackEventBuilder& TrackEventBuilder::AddParam(std::string_view key, int value) {
  params_.Set(key, TrackValue(static_cast<std::int32_t>(value)));
  return *this;
}

TrackEventBuilder& TrackEventBuilder::AddParam(std::string_view key, bool value) {
  params_.Set(key, TrackValue(value));
  return *this;
}

TrackEventBuilder& TrackEventBuilder::AddParam(std::string_view key, float value) {
  params_.Set(key, TrackValue(value));
  return *this;
}

TrackEventBuilder& TrackEventBuilder::AddParam(std::string_view key, std::optional<double> value) {
  params_.Set(key, TrackValue(value.value_or(0.0)));
  return *this;
}

// True only while the play-day count is exactly 1, so a count of 0 also gives false.
TrackEventBuilder& TrackEventBuilder::AddIsNew() {
  return AddParam("IsNew", DB::UserTrack().PlayDays() == 1);
}

TrackEventBuilder& TrackEventBuilder::AddResourceVersion() {
  return AddParam("ResourceVersion", owner_.Context().ResourceVersion());
}

// Takes the UI level, while AddCurrentLevel and AddLevelId fill the same Level_ID from other
// getters; when several are chained, the last one wins.
TrackEventBuilder& TrackEventBuilder::AddLevelIdAndIsNew() {
  AddParam("Level_ID", DB::GameUser().GetCurrentUILevel());
  return AddIsNew();
}

TrackEventBuilder& TrackEventBuilder::AddCurrentLevel() {
  return AddParam("Level_ID", DB::GameUser().GetCurrentLevel());
}

TrackEventBuilder& TrackEventBuilder::AddLevelId() {
  return AddParam("Level_ID", DB::GameUser().Level());
}

TrackEventBuilder& TrackEventBuilder::AddNowMoneyAndPropCount() {
  const GameBag& bag = DB::GameBag();
  AddParam("NowItemStationPlus", bag.GetPropCount(PropType::StationPlus));
  AddParam("NowItemMagnet", bag.GetPropCount(PropType::UFO));
  AddParam("NowItemRainbow", bag.GetPropCount(PropType::Rainbow));
  return AddParam("NowGoldNum", bag.GetPropCount(PropType::Money));
}

// Sends the same four bag counts as AddNowMoneyAndPropCount, but spells one key NowItemStationplus
// with a small p. Keys are compared exactly, so an event given both groups carries both spellings.
TrackEventBuilder& TrackEventBuilder::AddPropCount() {
  const GameBag& bag = DB::GameBag();
  AddParam("NowItemStationplus", bag.GetPropCount(PropType::StationPlus));
  AddParam("NowItemRainbow", bag.GetPropCount(PropType::Rainbow));
  AddParam("NowItemMagnet", bag.GetPropCount(PropType::UFO));
  return AddParam("NowGoldNum", bag.GetPropCount(PropType::Money));
}

// Adds nothing when the layer has no top container name, so the key is then absent from the event,
// not empty.
TrackEventBuilder& TrackEventBuilder::AddOpenUi(std::string_view key, int layer) {
  if (std::optional<std::string> name = owner_.Context().LayerTopContainerName(layer)) {
    AddParam(key, *name);
  }
  return *this;
}

TrackEventBuilder& TrackEventBuilder::AddLogOpenUI(int layer) {
  return AddOpenUi("OpenUI", layer);
}

TrackEventBuilder& TrackEventBuilder::AddLogOpenUi(int layer) {
  return AddOpenUi("OpenUi", layer);
}

// The first visible layer decides, in the order popup 140, game 35, main 55, so with 35 and 55
// both visible the game layer is reported. If that layer has no container name the key is left
// out; Unknown is sent only when none of the three is visible.
TrackEventBuilder& TrackEventBuilder::AddCurrentUiAs(std::string_view key) {
  for (int layer : {TrackEvent::kPopupLayer, TrackEvent::kGameLayer, TrackEvent::kMainLayer}) {
    if (owner_.Context().IsLayerVisible(layer)) {
      return AddOpenUi(key, layer);
    }
  }
  return AddParam(key, "Unknown");
}

TrackEventBuilder& TrackEventBuilder::AddCurrentUI() {
  return AddCurrentUiAs("OpenUI");
}

TrackEventBuilder& TrackEventBuilder::AddCurrentUi() {
  return AddCurrentUiAs("OpenUi");
}

TrackEventBuilder& TrackEventBuilder::AddAdTypeAndNew(RewardTriggerPlace place) {
  AddParam("AdsType", std::string(RewardTriggerPlaceName(place)));
  return AddIsNew();
}

// Prefers the loaded level's difficulty and looks up the stored level only before the first load.
// 1 gives Difficult, 2 gives SuperDifficult and every other number gives Normal.
TrackEventBuilder& TrackEventBuilder::AddLevelType() {
  const std::optional<AnalyticsLevelConfig>& loaded = owner_.LevelConfig();
  const int difficulty =
      loaded ? loaded->Difficulty : owner_.Context().LevelDifficultyOf(DB::GameUser().Level());
  const char* type = difficulty == 1 ? "Difficult" : difficulty == 2 ? "SuperDifficult" : "Normal";
  return AddParam("LevelGameType", type);
}

TrackEventBuilder& TrackEventBuilder::AddMapShapeId() {
  const std::optional<AnalyticsLevelConfig>& loaded = owner_.LevelConfig();
  if (!loaded) {
    throw InvalidOperationError("logic err: no level loaded for LevelMap");
  }
  return AddParam("LevelMap", loaded->ShapeId);
}

// The order decides what survives a failure: without a loaded level, AddMapShapeId throws once
// Level_ID is set, so LevelMap, LevelGameType, IsNew and ResourceVersion are skipped. The
// exception stops here, so the chain goes on and the event can still be sent.
TrackEventBuilder& TrackEventBuilder::AddLevelCommon() {
  try {
    AddLevelId();
    AddMapShapeId();
    AddLevelType();
    AddIsNew();
    AddResourceVersion();
  } catch (const std::exception& error) {
    platform::Log::Error("AddLevelCommon: ", error.what());
  }
  return *this;
}

TrackEventBuilder& TrackEventBuilder::AddLevelTargetInfo() {
  const LevelTargetInfo info = owner_.Context().TargetInfo();
  AddParam("TargetNum", info.TargetNum);
  AddParam("TargetResidual", info.TargetResidual);
  AddParam("TargetResidualPercentage", info.TargetResidualPercentage);
  AddParam("GemType", info.GemType);
  return AddParam("SlotNum", info.SlotNum);
}

// Puts a separator after every entry, the last included: ratios 0.25 and 0.75 give "25.00% 75.00%
// ", and counts 3 and 9 give "3,9,". An empty mix gives two empty texts.
TrackEventBuilder& TrackEventBuilder::AddGemTexts(const GemMix& mix) {
  std::string ration;
  for (float ratio : mix.Ratios) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f%% ", static_cast<double>(ratio) * 100.0);
    ration += text;
  }
  std::string count;
  for (int number : mix.Counts) {
    count += std::to_string(number) + ",";
  }
  AddParam("GemRation", ration);
  return AddParam("GemCount", count);
}

TrackEventBuilder& TrackEventBuilder::AddGemCountAndRation() {
  return AddGemTexts(owner_.Context().OrigionGemInfo());
}

TrackEventBuilder& TrackEventBuilder::AddRestGemRationAndCount() {
  return AddGemTexts(owner_.Context().RestGemInfo());
}

TrackEventBuilder& TrackEventBuilder::AddValidateStep() {
  return AddParam("GrandtotalStep", DB::GameDataStatistics().ClickHoleValid());
}

TrackEventBuilder& TrackEventBuilder::AddLevelFinishTimesInfo() {
  const GameDataStatistics& statistics = DB::GameDataStatistics();
  AddParam("FailNum", statistics.FailCount());
  AddParam("ReviveNum", statistics.ReviveCount());
  AddParam("WinStreak", statistics.WinSeqCount());
  return AddParam("FailType", 1);
}

TrackEventBuilder& TrackEventBuilder::AddLevelPayInfo() {
  const GameDataStatistics& statistics = DB::GameDataStatistics();
  AddParam("TotalPaidNum", statistics.LevelPayedNum());
  return AddParam("TotalPaidTimes", statistics.LevelPayedTimes());
}

// Puts the comma only between entries, unlike AddGemTexts: rates "50" and "75" become "50,75".
// With no rates the key is still added, with an empty text.
TrackEventBuilder& TrackEventBuilder::AddTemporaryGroupInfo() {
  std::string joined;
  for (const std::string& rate : owner_.Context().StationOccupancyRates()) {
    joined += (joined.empty() ? "" : ",") + rate;
  }
  return AddParam("TemporaryPercentage", joined);
}

TrackEventBuilder& TrackEventBuilder::AddPropUseCount() {
  const GameDataStatistics& statistics = DB::GameDataStatistics();
  AddParam("ItemStationplus", statistics.StationPlusUse());
  AddParam("ItemRainbow", statistics.RainbowUse());
  return AddParam("ItemMagnet", statistics.UfoUse());
}

TrackEventBuilder& TrackEventBuilder::AddPassCommon(const PassTrackInfo& pass) {
  AddParam("Activity_ID", pass.ActivityId);
  AddParam("Reward_ID", pass.RewardId);
  AddLevelIdAndIsNew();
  return AddResourceVersion();
}

// The tracker gets the event in both cases; the flag only adds Firebase. Chaining ToSendFireBase
// after ToSend(true) would log the event to Firebase twice.
TrackEventBuilder& TrackEventBuilder::ToSend(bool send_firebase) {
  owner_.Bridges().Tracker.TrackEvent(name_, &params_);
  if (send_firebase) {
    owner_.Bridges().Firebase.LogEvent(name_, &params_);
  }
  return *this;
}

TrackEventBuilder& TrackEventBuilder::ToSendFireBase() {
  owner_.Bridges().Firebase.LogEvent(name_, &params_);
  return *this;
}

TrackEventBuilder& TrackEventBuilder::ToSendAF() {
  owner_.Bridges().Appsflyer.SendEvent(name_, &params_);
  return *this;
}

TrackEventBuilder& TrackEventBuilder::ToFacebook() {
  owner_.Bridges().Facebook.TrackEvent(name_, &params_);
  return *this;
}

// Only the parameters reach the tracker here and in the two methods below; the event name is
// unused, so it can be empty.
TrackEventBuilder& TrackEventBuilder::UserSet() {
  owner_.Bridges().Tracker.UserSet(&params_);
  return *this;
}

TrackEventBuilder& TrackEventBuilder::UserSetOnce() {
  owner_.Bridges().Tracker.UserSetOnce(&params_);
  return *this;
}

TrackEventBuilder& TrackEventBuilder::UserAdd() {
  owner_.Bridges().Tracker.UserAdd(&params_);
  return *this;
}

}  // namespace escape
