/*
 * Runs the whole application headless with a small game in place of the real one, and checks its
 * exit code and the files it leaves. App::Run calls the game's Setup before the first frame and
 * its Shutdown after the last; the game records those frames and its clicks for the test to read
 * afterwards. The exit codes seen here are 0 for success, 1 for output that could not be written
 * and 2 for a replay that could not be read.
 */
#include "app/App.h"
#include "platform/ScopedTempFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/host/GameHost.h"
#include "platform/host/IGameEntry.h"
#include "platform/host/RunReport.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace escape {
namespace {

using platform::testing::ScopedTempFolder;

// --data-dir moves the user's data and cache homes for the process; the next test gets them back.
class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
      const char* value = std::getenv(name);
      // The value is copied, since a later setenv may invalidate the pointer from getenv. An unset
      // variable is kept as nullopt, apart from one set to an empty text, so that the destructor
      // can unset it again.
      saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~AppTest() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name, value->c_str(), 1);
      } else {
        ::unsetenv(name);
      }
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Counts into an integer owned by someone else, here the game's `clicks`, which must outlive the
// component.
class CountingButton : public platform::Component, public platform::IPointerClickHandler {
 public:
  explicit CountingButton(int& clicks) : clicks_(clicks) {}
  void OnPointerClick(platform::PointerEventData& /*event*/) override { ++clicks_; }

 private:
  int& clicks_;
};

// A game of one full-screen canvas with a 100 x 100 button at the screen's bottom left; it reports its
// clicks.
class ButtonGame final : public platform::IGameEntry {
 public:
  void Setup(platform::GameHost& host) override {
    ++setups;
    frame_at_setup = host.engine.GetClock().FrameCount();
    platform::GameObject& root = host.engine.CreateObject("Root");
    root.AddComponent<platform::RectTransform>();
    root.AddComponent<platform::Canvas>();
    // Equal to the window size the test asks for, so one canvas unit is one pixel.
    root.AddComponent<platform::CanvasScaler>()->SetReferenceResolution({270, 480});
    platform::GameObject& button = host.engine.CreateObject("Button", &root);
    platform::RectTransform* rect = button.AddComponent<platform::Image>()->GetRectTransform();
    // Anchors and pivot all at the bottom left put the button's corner in the screen's corner,
    // covering x and y from 0 to 100.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({100, 100});
    button.AddComponent<CountingButton>(clicks);
    // The callback reads `clicks` when the report is built, not now, so the final count is
    // reported. It holds `this`, so the game must still exist then.
    host.report.AddSection("clicks", [this] { return clicks; });
    // Kept because Shutdown gets no host; Shutdown may therefore only follow Setup.
    engine = &host.engine;
  }
  void Shutdown() override {
    ++shutdowns;
    frame_at_shutdown = engine->GetClock().FrameCount();
  }

  int setups = 0;
  int shutdowns = 0;
  int clicks = 0;
  // -1 marks a call that has not happened, since frame 0 is a real answer.
  std::int64_t frame_at_setup = -1;
  std::int64_t frame_at_shutdown = -1;
  platform::Engine* engine = nullptr;
};

TEST_F(AppTest, AHeadlessRunSetsTheGameUpReplaysItsInputAndReportsAtTheEnd) {
  ScopedTempFolder folder;
  // Replay positions count y from the top: 430 on a screen 480 high is 50 above the bottom, so the
  // first press and release hit the button. The second pair, at x 200, lies to the right of it,
  // which leaves one click in total.
  std::ofstream(folder / "replay.json") << R"([{"frame": 5, "type": "down", "x": 50, "y": 430},
                                              {"frame": 6, "type": "up", "x": 50, "y": 430},
                                              {"frame": 8, "type": "down", "x": 200, "y": 100},
                                              {"frame": 9, "type": "up", "x": 200, "y": 100}])";
  AppOptions options;
  options.headless = true;
  options.frames = 30;
  options.fixed_step = true;
  options.width = 270;
  options.height = 480;
  options.replay = folder / "replay.json";
  options.report = folder / "run.json";
  options.screenshots_at = {{10, folder / "ten.png"}};
  options.data_dir = folder / "data";
  ButtonGame game;

  EXPECT_EQ(App::Run(options, ESCAPE_CONTENT_DIR, game), 0);

  EXPECT_EQ(game.setups, 1);
  // Setup runs before any frame has been counted, and Shutdown after all 30.
  EXPECT_EQ(game.frame_at_setup, 0);
  EXPECT_EQ(game.shutdowns, 1);
  EXPECT_EQ(game.frame_at_shutdown, 30);
  const nlohmann::json report = nlohmann::json::parse(std::ifstream(folder / "run.json"));
  EXPECT_EQ(report["frames"], 30);
  EXPECT_EQ(report["clicks"], 1);
  EXPECT_TRUE(report["frame_ms"]["median"].is_number());
  EXPECT_TRUE(std::filesystem::exists(folder / "ten.png"));
  EXPECT_TRUE(std::filesystem::exists(folder / "data" / "escape" / "escape.log"));
}

TEST_F(AppTest, AScreenshotOrReportThatCannotBeWrittenFailsTheRun) {
  ScopedTempFolder folder;
  AppOptions options;
  options.headless = true;
  options.frames = 2;
  options.fixed_step = true;
  options.data_dir = folder / "data";
  // One game serves all three runs, so its counters add up across them.
  ButtonGame game;
  // The folder "missing" is never created, so the file cannot be opened for writing.
  options.screenshots_at = {{1, folder / "missing" / "one.png"}};
  EXPECT_EQ(App::Run(options, ESCAPE_CONTENT_DIR, game), 1);
  // Cleared so that the report is the only output that can fail in the second run.
  options.screenshots_at.clear();
  options.report = folder / "missing" / "run.json";
  EXPECT_EQ(App::Run(options, ESCAPE_CONTENT_DIR, game), 1);
  options.report.reset();
  EXPECT_EQ(App::Run(options, ESCAPE_CONTENT_DIR, game), 0);
  // The two failed runs still shut the game down.
  EXPECT_EQ(game.shutdowns, 3);
}

TEST_F(AppTest, AReplayThatCannotBeReadEndsTheRunBeforeTheGameStarts) {
  ScopedTempFolder folder;
  AppOptions options;
  options.headless = true;
  options.frames = 1;
  options.replay = folder / "missing.json";
  options.data_dir = folder / "data";
  ButtonGame game;

  EXPECT_EQ(App::Run(options, ESCAPE_CONTENT_DIR, game), 2);
  // The replay is read before Setup, so a bad one leaves the game untouched.
  EXPECT_EQ(game.setups, 0);
}

}  // namespace
}  // namespace escape
