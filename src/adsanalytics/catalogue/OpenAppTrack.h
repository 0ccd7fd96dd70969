#pragma once

namespace platform {
class WallClock;
}

namespace escape {

class TrackEvent;

// The start of the app: counts it, detects a new UTC day, stamps the login time and sends the app-start
// events and user properties.
class OpenAppTrack {
 public:
  OpenAppTrack(TrackEvent& events, const platform::WallClock& clock) : events_(events), clock_(clock) {}

  // Once per start-up run, after TrackEvent::InitTrackEventData and ItemTrack::Init.
  void Track();

 private:
  TrackEvent& events_;
  const platform::WallClock& clock_;
};

}  // namespace escape
