#pragma once

#include <string>

#include "adsanalytics/AdsAnalyticsTypes.h"
#include "puzzle/model/PuzzleTypes.h"

namespace escape {

class TrackEvent;

// The analytics events of the end screens, sent through the analytics service when there is one and only
// logged otherwise. The service outlives it.
class EndScreenTrack {
 public:
  void SetEvents(TrackEvent* events) { events_ = events; }

  // The level's result, sent as its end screen opens; a victory also sends its label event.
  void Level_Victory();
  void Level_Fail(GameFailType fail_type);
  void Level_Fail_Close(LevelFailCloseResult result, GameFailType fail_type);
  void Level_Rivive(ReviveType type);
  void Level_Fail_Retry();
  void Level_Quit();
  void Level_Retry_Initiative();
  void Pop_Store_Open(const std::string& open_type, const std::string& open_way);

 private:
  TrackEvent* events_ = nullptr;
};

}  // namespace escape
