/*
 * Passes the launch request and both callbacks on to the level flow's single entrance, keeping no
 * state of its own.
 */
#include "startup/boot/EscapeGameEntranceLaunch.h"

#include "levelscene/flow/EscapeGameEntrance.h"

namespace escape {

void EscapeGameEntranceLaunch::StartGame_FromLv1Launch(std::function<void()> on_started,
                                                       std::function<void()> on_failed) {
  EscapeGameEntrance::Instance().StartGame_FromLv1Launch(std::move(on_started), std::move(on_failed));
}

}  // namespace escape
