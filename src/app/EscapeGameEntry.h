#pragma once

#include <memory>

#include "platform/host/IGameEntry.h"
#include "startup/boot/EscapeGameEntranceLaunch.h"
#include "startup/boot/StartupGameEntry.h"
#include "startup/flow/LevelHudServices.h"
#include "startup/flow/LevelSurroundings.h"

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
  LevelSurroundings surroundings_{nullptr};
  LevelHudServices hud_services_;
  StartupGameEntry startup_;
  std::unique_ptr<EscapeLevelStage> stage_;
};

}  // namespace escape
