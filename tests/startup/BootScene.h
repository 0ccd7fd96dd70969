#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "StartupSeamDoubles.h"
#include "framework/ConfigManager.h"
#include "framework/SingletonRegistry.h"
#include "framework/ui/LayerController.h"
#include "framework/ui/UIManager.h"
#include "platform/ScopedTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/system/AppSettings.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/tween/TweenFrameUpdater.h"
#include "platform/tween/TweenManager.h"
#include "startup/boot/GameStartup.h"
#include "startup/sequence/SceneLoading.h"

namespace escape::testing {

// The game booted headless from the shipped packages of the build, with an in-memory store and doubles for
// the level and the home shell.
class BootScene {
 public:
  BootScene()
      : store(platform::PreferenceStore::InMemory()),
        resources(std::string(ESCAPE_CONTENT_DIR) + "/resources"),
        instantiator(engine, resources, registry),
        tween_updater(engine, tweens) {
    engine.GetDevice().SetScreenSize(1080, 1920);
  }
  ~BootScene() {
    startup.reset();
    UIManager::Reset();
    ConfigManager::Reset();
    SingletonRegistry::ResetAll();
  }

  // A home shell given here stands in for the double; without the level double the start-up opens home.
  void Boot(std::function<bool()> can_save = {}, IHomeShell* home_shell = nullptr, bool with_level = true) {
    StartUpSeams seams;
    seams.level = with_level ? &level : nullptr;
    seams.home = home_shell != nullptr ? home_shell : &home;
    seams.can_save = std::move(can_save);
    const ContentPackageRoots roots = GameStartup::PackageRoots(packages_folder, persistent.Path());
    startup = std::make_unique<GameStartup>(AppStartUpContext{engine, tweens, registry, instantiator,
                                                              ShippedSettings(), roots, seams, &store, true});
    startup->Boot();
  }
  // The shipped settings: their package key decrypts the shipped packages.
  static platform::AppSettings ShippedSettings() {
    platform::AppSettingsSearch search;
    search.shipped_file = std::filesystem::path(ESCAPE_CONTENT_DIR) / "settings" / "app_settings.json";
    return platform::AppSettings::Load(search);
  }
  // Frames until the predicate holds; the number of frames, or -1 past the limit.
  int RunUntil(const std::function<bool()>& done, int limit = 200) {
    for (int frame = 1; frame <= limit; ++frame) {
      engine.Step(1.0 / 60.0);
      if (done()) {
        return frame;
      }
    }
    return -1;
  }
  bool LoadingScreenOpen() const {
    LayerControllerBase* layer = LayerController::Instance().GetLayerController(SceneLoading::kLayer);
    return layer != nullptr && layer->ContentCount() > 0;
  }

  platform::testing::ScopedTempFolder persistent;
  // The content build's output the boot reads.
  std::filesystem::path packages_folder = ESCAPE_PACKAGES_DIR;
  platform::PreferenceStore store;
  platform::TweenManager tweens;
  platform::Engine engine;
  platform::Resources resources;
  platform::ComponentRegistry registry;
  platform::TemplateInstantiator instantiator;
  platform::TweenFrameUpdater tween_updater;
  testing::LevelLaunchDouble level;
  testing::HomeShellDouble home;
  std::unique_ptr<GameStartup> startup;
};

}  // namespace escape::testing
