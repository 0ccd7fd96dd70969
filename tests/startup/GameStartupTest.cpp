#include "startup/boot/GameStartup.h"

#include <gtest/gtest.h>

#include <locale>

#include "StartupSeamDoubles.h"
#include "framework/ConfigManager.h"
#include "framework/SingletonRegistry.h"
#include "framework/ui/LayerController.h"
#include "framework/ui/UIManager.h"
#include "platform/ScopedTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/tween/TweenFrameUpdater.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Label.h"
#include "playerdata/DB.h"
#include "playerdata/GameUser.h"
#include "startup/package/ContentPackageController.h"
#include "startup/sequence/LoadingProgressText.h"
#include "startup/sequence/SceneLoading.h"

namespace escape {
namespace {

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

  void Boot(std::function<bool()> can_save = [] { return true; }) {
    StartUpSeams seams;
    seams.level = &level;
    seams.home = &home;
    seams.can_save = std::move(can_save);
    ContentPackageRoots roots{std::string(ESCAPE_PACKAGES_DIR) + "/resources",
                              std::string(ESCAPE_PACKAGES_DIR) + "/streaming", persistent.Path(), "0.1.0"};
    startup = std::make_unique<GameStartup>(AppStartUpContext{engine, tweens, registry, instantiator,
                                                              platform::AppSettings(), roots, seams, &store});
    startup->Boot();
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

TEST(GameStartupTest, FirstLaunchBootsFromThePackagesIntoLevelOne) {
  BootScene scene;
  scene.Boot();
  EXPECT_TRUE(ContentPackageController::Instance().IsInitialized());
  EXPECT_GT(scene.RunUntil([&] { return scene.level.launches > 0; }), 0);
  EXPECT_FALSE(ConfigManager::GameLevelData().empty());
  EXPECT_TRUE(ContentPackageController::Instance().IsCached("gameconfig/json"));
  EXPECT_EQ(scene.home.opened, 0);
  // The loading screen stays until the level has started, then fades out.
  scene.RunUntil([] { return false; }, 30);
  EXPECT_TRUE(scene.LoadingScreenOpen());
  scene.level.started();
  EXPECT_GT(scene.RunUntil([&] { return !scene.LoadingScreenOpen(); }), 15);
}

TEST(GameStartupTest, APlayerPastTheFirstLevelsGoesHome) {
  BootScene scene;
  scene.store.SetInt("GameUser.level", 10);
  scene.Boot();
  EXPECT_GT(scene.RunUntil([&] { return scene.home.opened > 0; }), 0);
  EXPECT_EQ(scene.level.launches, 0);
  EXPECT_GT(scene.RunUntil([&] { return !scene.LoadingScreenOpen(); }), 0);
}

TEST(GameStartupTest, ALevelThatFailsToStartOpensHome) {
  BootScene scene;
  scene.Boot();
  ASSERT_GT(scene.RunUntil([&] { return scene.level.launches > 0; }), 0);
  scene.level.failed();
  EXPECT_EQ(scene.home.opened, 1);
  EXPECT_GT(scene.RunUntil([&] { return !scene.LoadingScreenOpen(); }), 0);
}

TEST(GameStartupTest, ThePlayerIsToldWhenProgressCannotBeSaved) {
  BootScene scene;
  scene.Boot([] { return false; });
  EXPECT_FALSE(scene.startup->CanSave());
  scene.RunUntil([] { return true; });
  LayerControllerBase* popups = LayerController::Instance().GetLayerController(140);
  const bool shown = popups != nullptr && popups->ContentCount() > 0;
  EXPECT_TRUE(shown);
}

TEST(GameStartupTest, ProgressTextKeepsAPointUnderAnyGlobalLocale) {
  struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  EXPECT_EQ(LoadingProgressText::Format(1.0f / 8.0f), "12.50%");
  EXPECT_EQ(LoadingProgressText::Format(0.0f), "0.00%");
  EXPECT_EQ(LoadingProgressText::Format(1.0f), "100.00%");
  std::locale::global(previous);
}

}  // namespace
}  // namespace escape
