#pragma once

namespace escape {

class EscapeEndScreens;
class TrackEvent;

// Hands the home screen what the app runs: the stamina screen of the level's end screens, the no-ads offer's
// dialog and the analytics. The screens and the analytics outlive the home screen's use of them.
class HomeWiring {
 public:
  // `events` may be null: the home events then stay log lines.
  static void Wire(EscapeEndScreens& screens, TrackEvent* events);
  static void Unwire();
};

}  // namespace escape
