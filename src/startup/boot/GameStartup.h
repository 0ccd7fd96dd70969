#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/system/AppSettings.h"
#include "startup/package/ContentPackageRoots.h"
#include "startup/seam/StartUpSeams.h"

namespace platform {
class ComponentRegistry;
class Engine;
class PreferenceStore;
class TemplateInstantiator;
class TweenManager;
}  // namespace platform

namespace escape {

class ConfigReloadFlag;
class GameServiceLink;
class NetworkCheckLink;
class GameStartUpServices;
class ITextAssetSource;
class LayerController;
class PatchUpdateService;

// What the app hands to the start-up; everything referenced outlives the GameStartup.
struct AppStartUpContext {
  platform::Engine& engine;
  platform::TweenManager& tweens;
  // The framework, screen and start-up component types are registered into it here.
  platform::ComponentRegistry& registry;
  // Instantiates the built-in templates (content/resources) with that registry.
  platform::TemplateInstantiator& templates;
  platform::AppSettings settings;
  ContentPackageRoots packages;
  StartUpSeams seams;
  // Null: the store file of the settings is opened. Tests pass an in-memory store.
  platform::PreferenceStore* store = nullptr;
  // The boot switches logging off, as a shipped build does; developer runs and tests keep it.
  bool keep_logging = false;
};

// The game's boot: the app constructs it, calls Boot once, then steps the engine every frame. Boot fixes the
// process-wide settings, opens the preference store, loads the version data, makes the UI root and wires the
// start-up sequence; on the next frame the loading screen opens and runs the sequence into level 1 (first
// launch) or the home shell.
class GameStartup {
 public:
  explicit GameStartup(AppStartUpContext context);
  ~GameStartup();
  GameStartup(const GameStartup&) = delete;
  GameStartup& operator=(const GameStartup&) = delete;

  // The content build's output folder (ESCAPE_PACKAGES_DIR) and the folder for downloads, for this version.
  static ContentPackageRoots PackageRoots(const std::filesystem::path& packages_dir,
                                          const std::filesystem::path& persistent_dir);

  // Once per process; a second call does nothing.
  void Boot();
  bool HasBooted() const { return booted_; }
  // False when the player's progress cannot be saved (the player is told on the loading screen).
  bool CanSave() const;
  // Set it when an answer asks for a configuration reload (the first attribution data).
  ConfigReloadFlag& ReloadConfig();
  platform::PreferenceStore& Store() const { return *store_; }
  // The packages' texts (tables, level documents); null before Boot.
  ITextAssetSource* TextAssets() const { return package_source_.get(); }
  // "loading", "level" or "home"; "loading" before Boot.
  std::string SceneName() const;

 private:
  void OpenPreferenceStore();
  void MakeBootScene();
  void OnBootStart();

  AppStartUpContext context_;
  std::unique_ptr<platform::PreferenceStore> owned_store_;
  platform::PreferenceStore* store_ = nullptr;
  std::unique_ptr<GameServiceLink> game_service_;
  std::unique_ptr<NetworkCheckLink> network_check_;
  std::unique_ptr<PatchUpdateService> patch_update_;
  std::unique_ptr<GameStartUpServices> services_;
  std::shared_ptr<ITextAssetSource> package_source_;
  LayerController* layers_ = nullptr;
  // Another process holds the store file: this run keeps its values in memory only.
  bool store_in_use_elsewhere_ = false;
  bool booted_ = false;
};

}  // namespace escape
