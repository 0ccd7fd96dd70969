#include "startup/boot/StartupGameEntry.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "framework/ConfigManager.h"
#include "framework/SingletonRegistry.h"
#include "framework/ui/UIManager.h"
#include "platform/ScopedTempFolder.h"
#include "platform/android/SimulatedAdOverlay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/host/GameHost.h"
#include "platform/host/RunReport.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/NullRenderer.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/BackButton.h"
#include "platform/ui/PointerInput.h"
#include "startup/boot/GameStartup.h"
#include "startup/services/GameServices.h"

namespace escape {
namespace {

// The desktop host's parts around one game entry, on a fresh data folder.
class StartupGameEntryTest : public ::testing::Test {
 protected:
  ~StartupGameEntryTest() override {
    UIManager::Reset();
    ConfigManager::Reset();
    SingletonRegistry::ResetAll();
    platform::Log::SetEnabled(true);
  }

  // Steps until the start-up has opened home, at most two seconds.
  void RunHome(const StartupGameEntry& game) {
    for (int frame = 0; frame < 120 && game.Startup()->SceneName() != "home"; ++frame) {
      Step();
    }
  }
  void Step() { engine_.Step(1.0 / 60.0); }

  std::string EventLog() const {
    std::ifstream in(platform::SimulatedAndroidSide::EventLogFileIn(data_.Path()));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  platform::testing::ScopedTempFolder data_;
  platform::TweenManager tweens_;
  platform::Engine engine_;
  platform::PointerInput pointer_{engine_};
  platform::BackButton back_button_{engine_};
  platform::NullRenderer renderer_;
  platform::FrameRenderer frame_renderer_{engine_, renderer_};
  platform::RunReport report_;
  platform::GameHost host_{engine_,         tweens_, pointer_,           back_button_,
                           frame_renderer_, report_, ESCAPE_CONTENT_DIR, data_.Path()};
};

TEST_F(StartupGameEntryTest, TheHostRunsItFromThePackagesHomeAndReportsWhereItIs) {
  {
    // Without a level seam a new player goes home.
    StartupGameEntry game(ESCAPE_PACKAGES_DIR, {});
    game.Setup(host_);
    EXPECT_EQ(report_.Build()["scene"], "loading");
    RunHome(game);
    game.Shutdown();
  }
  const nlohmann::json built = report_.Build();
  EXPECT_EQ(built["scene"], "home");
  EXPECT_TRUE(built["open_screens"].is_array());
  EXPECT_TRUE(std::filesystem::exists(data_.Path() / "packages" / ESCAPE_VERSION / "assets"));
  EXPECT_TRUE(std::filesystem::exists(data_.Path() / "preferences.db"));
  // The seams were left empty: no Android side was made.
  EXPECT_FALSE(std::filesystem::exists(platform::SimulatedAndroidSide::EventLogFileIn(data_.Path())));
}

// With the simulated Android side the start-up brings analytics up: the app-open events reach the event log
// with one device id, kept for the next run.
TEST_F(StartupGameEntryTest, TheSimulatedAndroidSideCarriesTheStartUpsAnalyticsUnderOneDeviceId) {
  for (int run = 0; run < 2; ++run) {
    StartupGameEntry game(ESCAPE_PACKAGES_DIR, {}, StartupServices::SimulatedAndroid);
    game.Setup(host_);
    ASSERT_NE(game.Services(), nullptr);
    RunHome(game);
    game.Shutdown();
    SingletonRegistry::ResetAll();
  }
  std::ifstream id_file(data_.Path() / "device_id");
  std::string device_id;
  std::getline(id_file, device_id);
  ASSERT_EQ(device_id.size(), 36u);

  const std::string events = EventLog();
  EXPECT_NE(events.find(R"("event":"Start_Login")"), std::string::npos);
  EXPECT_NE(events.find(R"("event":"Start_Begin_Game")"), std::string::npos);
  std::size_t with_id = 0;
  for (std::size_t at = events.find(device_id); at != std::string::npos;
       at = events.find(device_id, at + 1)) {
    ++with_id;
  }
  EXPECT_GE(with_id, 2u) << "both runs report the kept id";
}

// A rewarded ad asked for through the app's ad services covers the screen, runs to its end and answers
// "succ" once; the cover is gone afterwards.
TEST_F(StartupGameEntryTest, ARewardedAdShowsFullScreenAndAnswersOnceWhenWatched) {
  const std::filesystem::path settings = data_.Path() / "settings.json";
  std::ofstream(settings)
      << R"({"simulated_ads": {"load_seconds": 1.0, "fill_rate": 1.0, "show_seconds": 2.0}})";
  ::setenv("ESCAPE_SETTINGS", settings.c_str(), 1);
  StartupGameEntry game(ESCAPE_PACKAGES_DIR, {}, StartupServices::SimulatedAndroid);
  game.Setup(host_);
  ::unsetenv("ESCAPE_SETTINGS");
  RunHome(game);
  AdServices& ads = game.Services()->Ads();
  for (int frame = 0; frame < 180 && !ads.Manager().IsRewardedVideoOk(); ++frame) {
    Step();
  }
  ASSERT_TRUE(ads.Manager().IsRewardedVideoOk());

  std::vector<std::string> results;
  ads.Global().RewardVideoShow([&results](const std::string& result) { results.push_back(result); },
                               RewardTriggerPlace::AdFreeGold);
  Step();
  const auto* overlay = engine_.Find("AdOverlay")->GetComponent<platform::SimulatedAdOverlay>();
  EXPECT_TRUE(overlay->IsShown());
  for (int frame = 0; frame < 300 && results.empty(); ++frame) {
    Step();
  }
  for (int frame = 0; frame < 30; ++frame) {
    Step();
  }
  EXPECT_EQ(results, std::vector<std::string>{"succ"});
  EXPECT_FALSE(overlay->IsShown());
  game.Shutdown();
}

}  // namespace
}  // namespace escape
