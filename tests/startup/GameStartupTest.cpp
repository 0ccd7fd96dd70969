/*
 * Boots the whole game in a test scene and checks where the launch ends: in a level, at home, or
 * on the loading screen with a notice. What decides this is set on the scene before Boot or passed
 * to it: the stored level, the packages folder, the ability to save. The tests then run frames
 * until a counter or the loading screen changes, and call the level's stored callbacks to play its
 * answer.
 */
#include "startup/boot/GameStartup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <locale>
#include <string>
#include <utility>

#include "BootScene.h"
#include "PackageTestSupport.h"
#include "framework/ConfigManager.h"
#include "framework/ui/LayerController.h"
#include "startup/package/ContentPackageController.h"
#include "startup/sequence/LoadingProgressText.h"

namespace escape {
namespace {

TEST(GameStartupTest, FirstLaunchBootsFromThePackagesIntoLevelOne) {
  testing::BootScene scene;
  scene.Boot();
  // The version data is in before the first table is asked for; a second boot does nothing.
  EXPECT_TRUE(ContentPackageController::Instance().IsInitialized());
  EXPECT_EQ(ContentPackageController::Instance().VersionNumber(), 1);
  const LayerController* layers = &LayerController::Instance();
  {
    platform::ScopedLogCapture capture;
    scene.startup->Boot();
    EXPECT_FALSE(capture.Contains(platform::LogLevel::Error, "duplicated"));
  }
  EXPECT_EQ(&LayerController::Instance(), layers);
  EXPECT_GT(scene.RunUntil([&] { return scene.level.launches > 0; }), 0);
  EXPECT_FALSE(ConfigManager::GameLevelData().empty());
  EXPECT_TRUE(ContentPackageController::Instance().IsCached("gameconfig/json"));
  EXPECT_EQ(scene.home.opened, 0);
  // The loading screen stays until the level has started, then fades out.
  scene.RunUntil([] { return false; }, 30);
  EXPECT_TRUE(scene.LoadingScreenOpen());
  scene.level.started();
  // A result above 15 shows that the screen fades over several frames instead of vanishing at
  // once.
  EXPECT_GT(scene.RunUntil([&] { return !scene.LoadingScreenOpen(); }), 15);
}

TEST(GameStartupTest, APlayerPastTheFirstLevelsGoesHome) {
  testing::BootScene scene;
  // Stored before Boot, since the launch target is chosen from the saved level.
  scene.store.SetInt("GameUser.level", 10);
  scene.Boot();
  EXPECT_GT(scene.RunUntil([&] { return scene.home.opened > 0; }), 0);
  EXPECT_EQ(scene.level.launches, 0);
  EXPECT_GT(scene.RunUntil([&] { return !scene.LoadingScreenOpen(); }), 0);
}

TEST(GameStartupTest, ALevelThatFailsToStartOpensHome) {
  testing::BootScene scene;
  scene.Boot();
  ASSERT_GT(scene.RunUntil([&] { return scene.level.launches > 0; }), 0);
  // Home is opened inside this call, so the next check needs no frame in between.
  scene.level.failed();
  EXPECT_EQ(scene.home.opened, 1);
  EXPECT_GT(scene.RunUntil([&] { return !scene.LoadingScreenOpen(); }), 0);
}

TEST(GameStartupTest, ALevelThatNeverReportsItsStartGivesWayToHome) {
  testing::BootScene scene;
  scene.Boot();
  ASSERT_GT(scene.RunUntil([&] { return scene.level.launches > 0; }), 0);
  // Neither of the level's callbacks is called here, so home has to come from a time limit: after
  // more than 590 frames, and within the 700 allowed.
  EXPECT_GT(scene.RunUntil([&] { return scene.home.opened > 0; }, 700), 590);
  EXPECT_GT(scene.RunUntil([&] { return !scene.LoadingScreenOpen(); }), 0);
}

TEST(GameStartupTest, ThePlayerIsToldWhenProgressCannotBeSaved) {
  testing::BootScene scene;
  scene.Boot([] { return false; });
  EXPECT_FALSE(scene.startup->CanSave());
  scene.RunUntil([] { return true; });
  LayerControllerBase* popups = LayerController::Instance().GetLayerController(140);
  const bool shown = popups != nullptr && popups->ContentCount() > 0;
  EXPECT_TRUE(shown);
}

TEST(GameStartupTest, ThePlayerIsToldWhenADamagedStoreWasMovedAside) {
  testing::BootScene scene;
  const std::filesystem::path file = scene.persistent.Path() / "prefs.db";
  // 4096 letters are no readable store, so opening the file moves it aside; saving still works
  // afterwards, as the check after the boot shows.
  testing::WriteText(file, std::string(4096, 'x'));
  scene.store = platform::PreferenceStore(file);
  ASSERT_FALSE(scene.store.MovedAsideFile().empty());
  scene.Boot();
  EXPECT_TRUE(scene.startup->CanSave());
  scene.RunUntil([] { return true; });
  LayerControllerBase* popups = LayerController::Instance().GetLayerController(140);
  EXPECT_TRUE(popups != nullptr && popups->ContentCount() > 0);
}

// Damaged shipped content: the player is told on the loading screen, and neither a level nor an empty home
// opens.
TEST(GameStartupTest, DamagedShippedContentIsToldAndOpensNothing) {
  const auto flip = [](const std::filesystem::path& file) {
    std::string bytes = testing::ReadText(file);
    // One bit of the middle byte changes, 'A' to '@' for example, so the size stays the same and
    // only a check of the content can notice. The file must not be empty.
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
    testing::WriteText(file, bytes);
  };
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
      {"a level package flipped",
       [&](const auto& root) { flip(root / "streaming/assets/escape/levels.bytes"); }},
      {"a table package truncated",
       [](const auto& root) { testing::WriteText(root / "streaming/assets/gameconfig/json.bytes", "PK"); }},
      {"a package deleted",
       [](const auto& root) { std::filesystem::remove(root / "streaming/assets/gameconfig/const.bytes"); }},
      {"the version data broken",
       [](const auto& root) { testing::WriteText(root / "resources/assets/version.bytes", "{"); }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    testing::BootScene scene;
    platform::testing::ScopedTempFolder copy;
    // Each case damages its own copy, so the built packages stay whole and the damage does not add
    // up from case to case.
    std::filesystem::copy(ESCAPE_PACKAGES_DIR, copy.Path(), std::filesystem::copy_options::recursive);
    damage(copy.Path());
    scene.packages_folder = copy.Path();
    platform::ScopedLogCapture capture;
    scene.Boot();
    // The condition never holds, so all 120 frames pass; the zero counts below would mean little
    // if a launch had had no time to happen.
    scene.RunUntil([] { return false; }, 120);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "the game's content cannot be used"));
    EXPECT_EQ(scene.level.launches, 0);
    EXPECT_EQ(scene.home.opened, 0);
    EXPECT_TRUE(scene.LoadingScreenOpen());
    LayerControllerBase* popups = LayerController::Instance().GetLayerController(140);
    EXPECT_TRUE(popups != nullptr && popups->ContentCount() > 0);
  }
}

TEST(GameStartupTest, ProgressTextKeepsAPointUnderAnyGlobalLocale) {
  struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The locale owns the new facet and deletes it. The checks are EXPECTs, so a failed one still
  // reaches the line that puts the old global locale back.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  EXPECT_EQ(LoadingProgressText::Format(1.0f / 8.0f), "12.50%");
  EXPECT_EQ(LoadingProgressText::Format(0.0f), "0.00%");
  EXPECT_EQ(LoadingProgressText::Format(1.0f), "100.00%");
  std::locale::global(previous);
}

}  // namespace
}  // namespace escape
