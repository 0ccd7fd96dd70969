#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/EscapeSceneSetup.h"
#include "levelscene/flow/ILevelFlowStage.h"
#include "levelscene/screens/EscapeBoardOnlyScreens.h"
#include "levelscene/screens/EscapeEndScreens.h"
#include "levelscene/views/EscapeComponentFactory.h"
#include "platform/core/WeakHandle.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Resources.h"

namespace platform {
class Engine;
class TweenManager;
}  // namespace platform

namespace escape {

class EscapeHudScreens;
class HudPlayerProgress;
class IEscapeAudio;
class IEscapeDataStatistics;
class IEscapeHudServices;
class IEscapePlayerProgress;
class IEscapeTrackEvent;
class ITextAssetSource;

// The level on screen for the level transitions: the cameras, the board's loader and view factory, the world
// and the facade over level documents read from `documents`. Engine, tweens and documents must outlive it; it
// sets up CameraManager and destroys the facade and the world it made when it goes.
class EscapeLevelStage final : public ILevelFlowStage {
 public:
  static constexpr std::string_view kLevelNotLoadedMessage =
      "This level could not be loaded: its files are damaged. Please reinstall the game.";

  // statistics receives the level's counters; null: they are only logged. With HUD services the level is
  // played with the in-level HUD (its touch area and bands, tutorials, idle hint, unlock dialogs) on the
  // game's UI root, or on one of its own when there is none, and the rules keep the player's level through
  // the services; without, on the bare board UI.
  EscapeLevelStage(platform::Engine& engine, platform::TweenManager& tweens,
                   const std::filesystem::path& resources_folder, ITextAssetSource& documents,
                   IEscapeDataStatistics* statistics = nullptr, IEscapeHudServices* hud_services = nullptr);
  ~EscapeLevelStage() override;
  EscapeLevelStage(const EscapeLevelStage&) = delete;
  EscapeLevelStage& operator=(const EscapeLevelStage&) = delete;

  void EnsureGameComponentsLoaded() override;
  platform::Task OpenHud() override;
  void CloseHud() override;
  bool LoadLevel(const FinalLoadedLevelConfig& config) override;
  void StartLevel() override;
  bool HasLevelController() const override;
  void DestroyLevel() override;
  void OpenPropUnlock(int prop_id) override;
  void OpenFeatureUnlock(int feature_id) override;

  platform::Camera* MainCamera() const { return cameras_.Main; }
  EscapeBoardOnlyScreens& Screens() { return *screens_; }
  // The victory, fail, pause and stamina screens over the HUD or the bare board UI.
  EscapeEndScreens& EndScreens() { return *end_screens_; }
  // Null without HUD services.
  EscapeHudScreens* HudScreens() { return hud_screens_.get(); }
  // Opens the HUD on the stage's own UI root, for callers that do not run the level flow; nothing without
  // HUD.
  void StartOpenHud();
  EscapeComponentFactory& Factory() { return factory_; }
  // The rules' tap analytics and board sounds for the level facades made from now on; null (the default):
  // they are only logged.
  void SetTracking(IEscapeTrackEvent* tracking) { tracking_ = tracking; }
  void SetAudio(IEscapeAudio* audio) { audio_ = audio; }

 private:
  platform::Engine& engine_;
  platform::TweenManager& tweens_;
  platform::Resources resources_;
  platform::ComponentRegistry registry_;
  EscapeSceneResLoader loader_;
  EscapeComponentFactory factory_;
  ITextAssetSource& documents_;
  IEscapeDataStatistics* statistics_;
  IEscapeTrackEvent* tracking_ = nullptr;
  IEscapeAudio* audio_ = nullptr;
  EscapeSceneSetup::Cameras cameras_;
  std::unique_ptr<EscapeBoardOnlyScreens> screens_;
  std::unique_ptr<EscapeHudScreens> hud_screens_;
  std::unique_ptr<EscapeEndScreens> end_screens_;
  std::unique_ptr<HudPlayerProgress> hud_player_;
  platform::WeakHandle<platform::GameObject> ui_root_;

  void MakeHudRoot();
};

}  // namespace escape
