#pragma once

#include <memory>

#include "app/EndScreenWiring.h"
#include "app/MetaFeatureWiring.h"
#include "levelscene/EscapeBoardAudio.h"
#include "levelscene/render/GemOutlineRenderFeature.h"
#include "platform/host/IGameEntry.h"
#include "startup/boot/EscapeGameEntranceLaunch.h"
#include "startup/boot/StartupGameEntry.h"
#include "startup/flow/LevelHudServices.h"
#include "startup/flow/LevelSurroundings.h"
#include "startup/home/HomeShell.h"

namespace platform {
class FrameRenderer;
}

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
  LevelHudServices hud_services_;
  StartupGameEntry startup_;
  EscapeBoardAudio board_audio_;
  std::unique_ptr<EscapeLevelStage> stage_;
  std::unique_ptr<GemOutlineRenderFeature> outline_;
  platform::FrameRenderer* frame_renderer_ = nullptr;
  MetaFeatureWiring meta_features_;
  EndScreenWiring end_screens_;
  platform::RunReport* report_ = nullptr;
};

}  // namespace escape
