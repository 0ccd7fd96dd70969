/*
 * Polls the game state every frame, from construction until destruction. Once a win has lasted for
 * the delay, it raises the player's level if needed and quits to home; leaving the success state
 * earlier cancels the wait.
 */
#include "startup/home/VictoryHomeStandIn.h"

#include "levelscene/flow/EscapeGameEntrance.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"
#include "puzzle/model/EscapeDataManager.h"

namespace escape {

VictoryHomeStandIn::VictoryHomeStandIn(platform::Engine& engine) : engine_(engine) {
  engine_.AddUpdater(platform::FramePhase::Input, *this);
}

VictoryHomeStandIn::~VictoryHomeStandIn() {
  engine_.RemoveUpdater(*this);
}

void VictoryHomeStandIn::FrameUpdate(const platform::Clock& clock) {
  EscapeDataManager* data = EscapeDataManager::Instance();
  if (data == nullptr || data->GameStateData().State() != EscapeGameState::Success) {
    waited_ = -1;
    return;
  }
  const int level = data->LoadedLevelConfig().Level;
  if (level == handled_level_) {
    return;
  }
  // A negative value means no wait is running; the first frame of a win sets 0 and later frames
  // add their time.
  waited_ = waited_ < 0 ? 0 : waited_ + clock.DeltaTime();
  if (waited_ < kDelaySeconds) {
    return;
  }
  handled_level_ = level;
  waited_ = -1;
  GameUser& user = DB::GameUser();
  // Replaying an old level must not lower progress: winning level 5 takes a player at 5 to 6, but
  // leaves one at 9 alone.
  if (user.Level() <= level) {
    user.SetLevel(level + 1);
  }
  platform::Log::Info("victory screen not wired: level ", level, " won, the player goes home");
  EscapeGameEntrance::Instance().QuitGame_FromVictory();
}

}  // namespace escape
