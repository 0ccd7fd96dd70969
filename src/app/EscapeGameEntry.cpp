#include "app/EscapeGameEntry.h"

#include "app/App.h"
#include "framework/ConfigManager.h"
#include "framework/SingletonRegistry.h"
#include "framework/ui/UIManager.h"
#include "levelscene/EscapeLevelPreview.h"
#include "levelscene/flow/EscapeDataStatistics.h"
#include "levelscene/flow/EscapeGameEntrance.h"
#include "levelscene/flow/EscapeLevelStage.h"
#include "levelscene/flow/LevelConfigLogicLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/host/GameHost.h"
#include "platform/host/RunReport.h"
#include "platform/render/FrameRenderer.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/system/AppSettings.h"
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

}  // namespace

EscapeGameEntry::EscapeGameEntry() = default;
EscapeGameEntry::~EscapeGameEntry() = default;

void EscapeGameEntry::Setup(platform::GameHost& host) {
  resources_ = std::make_unique<platform::Resources>(host.content_folder / "resources");
  templates_ = std::make_unique<platform::TemplateInstantiator>(host.engine, *resources_, registry_);
  StartUpSeams seams;
  seams.level = &launch_;
  const platform::AppSettings settings = platform::AppSettings::Load(
      platform::AppSettingsSearch::FromEnvironment(host.content_folder, App::kApplicationFolder));
  startup_ = std::make_unique<GameStartup>(AppStartUpContext{
      host.engine, host.tweens, registry_, *templates_, settings,
      GameStartup::PackageRoots(ESCAPE_PACKAGES_DIR, host.data_folder / "packages"), seams, nullptr, true});
  startup_->Boot();
  stage_ = std::make_unique<EscapeLevelStage>(host.engine, host.tweens, host.content_folder / "resources",
                                              *startup_->TextAssets(), &EscapeDataStatistics::Instance());
  EscapeDataStatistics::Instance().InitData([] { return EscapeGameEntrance::Instance().IsWired(); });
  EscapeGameEntrance::Instance().Wire(*stage_, surroundings_);
  host.frame_renderer.SetBoardCamera(stage_->MainCamera());
  const platform::Camera* camera = stage_->MainCamera();
  host.report.AddSection("board", [camera] { return EscapeLevelPreview::BoardReport(camera)["board"]; });
  host.report.AddSection("level", LevelReport);
}

void EscapeGameEntry::Shutdown() {
  EscapeGameEntrance::Instance().Unwire();
  stage_.reset();
  if (startup_ != nullptr && startup_->HasBooted()) {
    startup_->Store().Save();
  }
  startup_.reset();
  UIManager::Reset();
  ConfigManager::Reset();
  SingletonRegistry::ResetAll();
}

}  // namespace escape
