/*
 * Passes each start-up step on to the analytics service that handles it, holding nothing but a
 * reference to those services.
 */
#include "startup/services/GameAnalyticsStartUp.h"

#include "adsanalytics/AnalyticsServices.h"
#include "adsanalytics/track/TrackParams.h"

namespace escape {

void GameAnalyticsStartUp::InitStartUp() {
  analytics_.Events().InitTrackEventData();
  analytics_.Items().Init();
  analytics_.OpenApp().Track();
}

void GameAnalyticsStartUp::SendStartBeginGame() {
  analytics_.Events().Start_Begin_Game();
}

void GameAnalyticsStartUp::UpdateLabelInfo(
    const std::vector<std::pair<std::string, std::string>>& properties) {
  TrackParams params;
  for (const auto& [key, value] : properties) {
    params.Set(key, TrackValue(value));
  }
  // Sent as one call after all values are gathered; an empty list still makes the call, with
  // nothing set.
  analytics_.Tracker().UserSet(&params);
}

}  // namespace escape
