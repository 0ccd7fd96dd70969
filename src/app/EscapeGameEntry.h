#pragma once

#include <memory>

#include "platform/host/IGameEntry.h"
#include "startup/boot/EscapeGameEntranceLaunch.h"
#include "startup/boot/StartupGameEntry.h"
#include "startup/flow/LevelSurroundings.h"
#include "startup/home/HomeShell.h"
#include "startup/home/VictoryHomeStandIn.h"

namespace escape {

class EscapeLevelStage;

// The game as the desktop host runs it: the start-up boots from the built packages, and the level flow it
// starts level 1 through is wired to the level stage, which draws the board.
class EscapeGameEntry final : public platform::IGameEntry {
 public:
  EscapeGameEntry();
  ~EscapeGameEntry() override;
  EscapeGameEntry(const EscapeGameEntry&) = delete;
  EscapeGameEntry& operator=(const EscapeGameEntry&) = delete;

  void Setup(platform::GameHost& host) override;
  void Shutdown() override;

 private:
  EscapeGameEntranceLaunch launch_;
  HomeShell home_;
  LevelSurroundings surroundings_{&home_};
  StartupGameEntry startup_;
  std::unique_ptr<EscapeLevelStage> stage_;
  std::unique_ptr<VictoryHomeStandIn> victory_stand_in_;
  platform::RunReport* report_ = nullptr;
};

}  // namespace escape
