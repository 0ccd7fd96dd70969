#include "app/EscapeGameEntry.h"

#include "levelscene/EscapeLevelPreview.h"
#include "levelscene/flow/EscapeDataStatistics.h"
#include "levelscene/flow/EscapeGameEntrance.h"
#include "levelscene/flow/EscapeLevelStage.h"
#include "platform/core/Log.h"
#include "platform/host/GameHost.h"
#include "platform/host/RunReport.h"
#include "platform/render/FrameRenderer.h"
#include "puzzle/model/EscapeDataManager.h"
#include "startup/boot/GameStartup.h"

namespace escape {
namespace {

const char* StateName(EscapeGameState state) {
  switch (state) {
    case EscapeGameState::None:
      return "None";
    case EscapeGameState::Running:
      return "Running";
    case EscapeGameState::RunningButWillFail:
      return "RunningButWillFail";
    case EscapeGameState::FailWaitRevive:
      return "FailWaitRevive";
    case EscapeGameState::Failed:
      return "Failed";
    case EscapeGameState::Reviving:
      return "Reviving";
    case EscapeGameState::Success:
      return "Success";
  }
  return "unknown";
}

// The level being played: its number and the rules' state; null between levels.
nlohmann::json LevelReport() {
  EscapeDataManager* data = EscapeDataManager::Instance();
  if (data == nullptr) {
    return nullptr;
  }
  return {{"number", data->LoadedLevelConfig().Level}, {"state", StateName(data->GameStateData().State())}};
}

StartUpSeams Seams(ILevelLaunch& launch) {
  StartUpSeams seams;
  seams.level = &launch;
  return seams;
}

}  // namespace

EscapeGameEntry::EscapeGameEntry()
    : startup_(ESCAPE_PACKAGES_DIR, Seams(launch_), StartupServices::SimulatedAndroid) {}
EscapeGameEntry::~EscapeGameEntry() = default;

void EscapeGameEntry::Setup(platform::GameHost& host) {
  startup_.Setup(host);
  GameStartup* startup = startup_.Startup();
  if (startup == nullptr || startup->TextAssets() == nullptr) {
    platform::Log::Error("game: the start-up did not boot; no level can be played");
    return;
  }
  stage_ = std::make_unique<EscapeLevelStage>(host.engine, host.tweens, host.content_folder / "resources",
                                              *startup->TextAssets(), &EscapeDataStatistics::Instance());
  EscapeGameEntrance::Instance().Wire(*stage_, surroundings_);
  host.frame_renderer.SetBoardCamera(stage_->MainCamera());
  const platform::Camera* camera = stage_->MainCamera();
  host.report.AddSection("board", [camera] { return EscapeLevelPreview::BoardReport(camera)["board"]; });
  host.report.AddSection("level", LevelReport);
}

void EscapeGameEntry::Shutdown() {
  EscapeGameEntrance::Instance().Unwire();
  stage_.reset();
  startup_.Shutdown();
}

}  // namespace escape
