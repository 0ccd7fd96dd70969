/*
 * Boots the start-up, then builds the level stage on its text assets and connects stage, home,
 * audio, analytics, reports and meta features. Setup must boot first, because the stage and the
 * wiring take objects that the start-up owns. Shutdown runs the other way: hooks and users of the
 * stage go before the stage, and the start-up goes last.
 */
#include "app/EscapeGameEntry.h"

#include "app/EmbeddedGameService.h"
#include "app/HomeWiring.h"
#include "app/PlayerRecordsReport.h"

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
#include "startup/flow/LevelHudReport.h"
#include "startup/services/GameServices.h"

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
  // Reached only by a value outside the listed enumerators.
  return "unknown";
}

// The level being played: its number and the rules' state; null between levels.
nlohmann::json LevelReport() {
  // The manager is looked up at each report, so the section follows the current level instead of
  // the one present at Setup.
  EscapeDataManager* data = EscapeDataManager::Instance();
  if (data == nullptr) {
    return nullptr;
  }
  return {{"number", data->LoadedLevelConfig().Level}, {"state", StateName(data->GameStateData().State())}};
}

// The seams store the addresses of launch and home, so both objects have to outlive the start-up
// that receives them.
StartUpSeams Seams(ILevelLaunch& launch, IHomeShell& home) {
  StartUpSeams seams;
  seams.level = &launch;
  seams.home = &home;
  seams.start_game_service = &EmbeddedGameService::Start;
  return seams;
}

}  // namespace

// Members are built in declaration order, not in the order written here: launch_ and home_ are
// declared before startup_, so Seams takes addresses of finished objects. Moving startup_ above
// them in the class would break that.
EscapeGameEntry::EscapeGameEntry()
    : hud_services_(EscapeDataStatistics::Instance()),
      startup_(ESCAPE_PACKAGES_DIR, Seams(launch_, home_), StartupServices::SimulatedAndroid) {}
EscapeGameEntry::~EscapeGameEntry() = default;

void EscapeGameEntry::Setup(platform::GameHost& host) {
  startup_.Setup(host);
  GameStartup* startup = startup_.Startup();
  // Leaving here keeps stage_, outline_, frame_renderer_ and report_ null, which is why Shutdown
  // tests the pointers it dereferences.
  if (startup == nullptr || startup->TextAssets() == nullptr) {
    platform::Log::Error("game: the start-up did not boot; no level can be played");
    return;
  }
  stage_ = std::make_unique<EscapeLevelStage>(host.engine, host.tweens, host.content_folder / "resources",
                                              *startup->TextAssets(), &EscapeDataStatistics::Instance(),
                                              &hud_services_);
  // The question is passed on to surroundings_ each time it is asked, so the answer is not frozen
  // at Setup.
  stage_->EndScreens().SetHomeAvailable([this] { return surroundings_.HasHome(); });
  EscapeGameEntrance::Instance().Wire(*stage_, surroundings_);
  host.frame_renderer.SetBoardCamera(stage_->MainCamera());
  outline_ = std::make_unique<GemOutlineRenderFeature>(GemOutlineRenderFeature::LoadSettings(
      host.content_folder / "resources" / "Settings" / "GemOutlineSettings.json"));
  // The feature is created before the renderer gets a reference to it.
  outline_->Create();
  frame_renderer_ = &host.frame_renderer;
  frame_renderer_->AddRenderFeature(*outline_);
  const platform::Camera* camera = stage_->MainCamera();
  // BoardReport returns an object with its own "board" key; taking that entry avoids nesting
  // "board" inside "board".
  host.report.AddSection("board", [camera] { return EscapeLevelPreview::BoardReport(camera)["board"]; });
  host.report.AddSection("level", LevelReport);
  host.report.AddSection("hud", LevelHudReport::Report);
  host.report.AddSection("home", [] { return HomeShell::Report(); });
  host.report.AddSection("records", PlayerRecordsReport::Report);
  report_ = &host.report;
  GameServices* services = startup_.Services();
  // A start-up without services gives a null event sink, and the same null goes to the
  // surroundings, the stage, the meta features and the home wiring.
  TrackEvent* events = services != nullptr ? &services->Analytics().Events() : nullptr;
  surroundings_.SetTrackEvent(events);
  stage_->SetTracking(events);
  stage_->SetAudio(&board_audio_);
  meta_features_.Setup(host, startup->Store(), events);
  end_screens_.Wire(stage_->EndScreens(), hud_services_, services);
  HomeWiring::Wire(stage_->EndScreens(), events);
}

void EscapeGameEntry::Shutdown() {
  if (report_ != nullptr) {
    // The report is written after the game is gone: it keeps the home screen of the last frame.
    const nlohmann::ordered_json home = HomeShell::Report();
    // The live section is swapped for one that returns a copied value, so it no longer calls into
    // HomeShell.
    report_->RemoveSection("home");
    report_->AddSection("home", [home] { return home; });
  }
  if (frame_renderer_ != nullptr && outline_ != nullptr) {
    // The renderer was given a reference to the feature, so it has to let go before the reset
    // below destroys it.
    frame_renderer_->RemoveRenderFeature(*outline_);
  }
  outline_.reset();
  // The meta features use the start-up's preference store and analytics, so they stop while both
  // still exist.
  meta_features_.Shutdown();
  // The home's stamina hook refers to the stage's end screens and the entrance was wired to the
  // stage itself; both are cut before the stage is destroyed.
  HomeWiring::Unwire();
  EscapeGameEntrance::Instance().Unwire();
  stage_.reset();
  surroundings_.SetTrackEvent(nullptr);
  startup_.Shutdown();
}

}  // namespace escape
