/*
 * Passes the loading screen's launch request to the level flow, or calls the failure callback at
 * once when that flow is not wired yet; an empty failure callback is allowed.
 */
#include "startup/flow/LevelLaunchFromLoading.h"

#include "levelscene/flow/EscapeGameEntrance.h"

namespace escape {

void LevelLaunchFromLoading::StartGame_FromLv1Launch(std::function<void()> on_started,
                                                     std::function<void()> on_failed) {
  EscapeGameEntrance& entrance = EscapeGameEntrance::Instance();
  if (!entrance.IsWired()) {
    if (on_failed) {
      on_failed();
    }
    return;
  }
  entrance.StartGame_FromLv1Launch(std::move(on_started));
}

}  // namespace escape
