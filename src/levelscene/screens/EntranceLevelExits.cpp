/*
 * Forwards the end screens' transitions to the level flow's singleton, with a separate flow call
 * for each dialog the player comes from. The three quits first ask HasHome and otherwise fall back
 * to a transition that stays within the levels: fail and pause restart, victory goes on.
 */
#include "levelscene/screens/EntranceLevelExits.h"

#include "levelscene/flow/EscapeGameEntrance.h"
#include "platform/core/Log.h"

namespace escape {

void EntranceLevelExits::RestartFromFail() {
  EscapeGameEntrance::Instance().RestartGame_FromFail();
}

void EntranceLevelExits::RestartFromPause() {
  EscapeGameEntrance::Instance().RestartGame_FromPause();
}

void EntranceLevelExits::QuitFromFail() {
  if (!HasHome()) {
    platform::Log::Info("end screens: no home screen; the level starts again");
    RestartFromFail();
    return;
  }
  EscapeGameEntrance::Instance().QuitGame_FromFail();
}

void EntranceLevelExits::QuitFromPause() {
  if (!HasHome()) {
    platform::Log::Info("end screens: no home screen; the level starts again");
    RestartFromPause();
    return;
  }
  EscapeGameEntrance::Instance().QuitGame_FromPause();
}

void EntranceLevelExits::QuitFromVictory() {
  if (!HasHome()) {
    platform::Log::Info("end screens: no home screen; the next level starts");
    // A quit brings no callback of its own, so the flow receives an empty function here.
    NextLevelFromVictory({});
    return;
  }
  EscapeGameEntrance::Instance().QuitGame_FromVictory();
}

void EntranceLevelExits::NextLevelFromVictory(std::function<void()> started) {
  EscapeGameEntrance::Instance().StartNextGame_FromVictory(std::move(started));
}

}  // namespace escape
