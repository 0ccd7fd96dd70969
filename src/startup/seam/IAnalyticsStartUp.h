#pragma once

#include <string>
#include <utility>
#include <vector>

namespace escape {

// What the start-up sends to analytics (implemented by the analytics side).
class IAnalyticsStartUp {
 public:
  virtual ~IAnalyticsStartUp() = default;
  // TrackEvent.InitTrackEventData, ItemTrack.Init, OpenAppTrack.Track.
  virtual void InitStartUp() = 0;
  // "Start_Begin_Game" with the new-player flag, to the tracker only.
  virtual void SendStartBeginGame() = 0;
  // One user-property update: "Label_<key>" per label and "group", in order.
  virtual void UpdateLabelInfo(const std::vector<std::pair<std::string, std::string>>& properties) = 0;
};

}  // namespace escape
