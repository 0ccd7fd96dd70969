#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "adsanalytics/AdsAnalyticsTypes.h"
#include "adsanalytics/track/TrackParams.h"

namespace escape {

class TrackEvent;

// One analytics event being built: its name, typed parameters and the parameter groups, then one or more
// sinks. Sinks leave the parameters as they are, so one event can go to several services. Each event is a
// value of its own: building one never touches another.
class TrackEventBuilder {
 public:
  TrackEventBuilder(TrackEvent& owner, std::string name) : owner_(owner), name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  const TrackParams& Params() const { return params_; }

  TrackEventBuilder& AddParam(std::string_view key, const std::string& value);
  TrackEventBuilder& AddParam(std::string_view key, const char* value);
  TrackEventBuilder& AddParam(std::string_view key, std::nullptr_t);
  TrackEventBuilder& AddParam(std::string_view key, int value);
  TrackEventBuilder& AddParam(std::string_view key, bool value);
  TrackEventBuilder& AddParam(std::string_view key, float value);
  // A missing value goes out as 0.0.
  TrackEventBuilder& AddParam(std::string_view key, std::optional<double> value);
  template <typename Enum>
  requires std::is_enum_v<Enum> TrackEventBuilder& AddParam(std::string_view key, Enum value) {
    params_.Set(key, value);
    return *this;
  }

  // Parameter groups.
  TrackEventBuilder& AddIsNew();
  TrackEventBuilder& AddResourceVersion();
  TrackEventBuilder& AddLevelIdAndIsNew();
  TrackEventBuilder& AddCurrentLevel();
  TrackEventBuilder& AddLevelId();
  TrackEventBuilder& AddNowMoneyAndPropCount();
  TrackEventBuilder& AddPropCount();
  TrackEventBuilder& AddLogOpenUI(int layer);
  TrackEventBuilder& AddLogOpenUi(int layer);
  TrackEventBuilder& AddCurrentUI();
  TrackEventBuilder& AddCurrentUi();
  TrackEventBuilder& AddAdTypeAndNew(RewardTriggerPlace place);
  TrackEventBuilder& AddLevelType();
  // Throws InvalidOperationError while no level was loaded.
  TrackEventBuilder& AddMapShapeId();
  // A failure inside is logged; what was added before it stays.
  TrackEventBuilder& AddLevelCommon();
  TrackEventBuilder& AddLevelTargetInfo();
  TrackEventBuilder& AddGemCountAndRation();
  TrackEventBuilder& AddRestGemRationAndCount();
  TrackEventBuilder& AddValidateStep();
  TrackEventBuilder& AddLevelFinishTimesInfo();
  TrackEventBuilder& AddLevelPayInfo();
  TrackEventBuilder& AddTemporaryGroupInfo();
  TrackEventBuilder& AddPropUseCount();
  TrackEventBuilder& AddPassCommon(const PassTrackInfo& pass);

  // Sinks.
  TrackEventBuilder& ToSend(bool send_firebase);
  TrackEventBuilder& ToSendFireBase();
  TrackEventBuilder& ToSendAF();
  TrackEventBuilder& ToFacebook();
  TrackEventBuilder& UserSet();
  TrackEventBuilder& UserSetOnce();
  TrackEventBuilder& UserAdd();

 private:
  TrackEventBuilder& AddOpenUi(std::string_view key, int layer);
  TrackEventBuilder& AddCurrentUiAs(std::string_view key);
  TrackEventBuilder& AddGemTexts(const GemMix& mix);

  TrackEvent& owner_;
  std::string name_;
  TrackParams params_;
};

}  // namespace escape
