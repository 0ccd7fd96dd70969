#include "startup/boot/StartupGameEntry.h"

#include <gtest/gtest.h>

#include "framework/ConfigManager.h"
#include "framework/SingletonRegistry.h"
#include "framework/ui/UIManager.h"
#include "platform/ScopedTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/host/GameHost.h"
#include "platform/host/RunReport.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/BackButton.h"
#include "platform/ui/PointerInput.h"

namespace escape {
namespace {

TEST(StartupGameEntryTest, TheHostRunsItFromThePackagesHomeAndReportsWhereItIs) {
  platform::testing::ScopedTempFolder data;
  platform::TweenManager tweens;
  platform::Engine engine;
  platform::PointerInput pointer(engine);
  platform::BackButton back_button(engine);
  platform::NullRenderer renderer;
  platform::FrameRenderer frame_renderer(engine, renderer);
  platform::RunReport report;
  platform::GameHost host{
      engine, tweens, pointer, back_button, frame_renderer, report, ESCAPE_CONTENT_DIR, data.Path()};
  {
    // Without a level seam a new player goes home.
    StartupGameEntry game(ESCAPE_PACKAGES_DIR, {});
    game.Setup(host);
    EXPECT_EQ(report.Build()["scene"], "loading");
    for (int frame = 0; frame < 120 && report.Build()["scene"] != "home"; ++frame) {
      engine.Step(1.0 / 60.0);
    }
    game.Shutdown();
  }
  const nlohmann::json built = report.Build();
  EXPECT_EQ(built["scene"], "home");
  EXPECT_TRUE(built["open_screens"].is_array());
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "packages" / ESCAPE_VERSION / "assets"));
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "preferences.db"));
  UIManager::Reset();
  ConfigManager::Reset();
  SingletonRegistry::ResetAll();
  platform::Log::SetEnabled(true);
}

}  // namespace
}  // namespace escape
