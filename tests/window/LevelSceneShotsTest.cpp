/*
 * Plays sample levels and the first level's tutorial with scripted taps, and saves PNG pictures at
 * chosen moments of the animations. A tap only queues pointer events; stepping the scene handles
 * them, moves the animations on and draws the frame. A picture is therefore asked for first and
 * written by the step that follows. The camera is handed to the frame renderer only once a level
 * is up. The checks cover whether the expected moments came and the files exist, not how the
 * pictures look.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "OffscreenScreen.h"
#include "levelscene/HudFixture.h"
#include "levelscene/LevelSceneFixture.h"
#include "levelscene/hud/GuideOverlay.h"
#include "levelscene/hud/LevelGuideManager.h"
#include "levelscene/views/EscapeGoalGroupMono.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "levelscene/views/EscapeHoleLockMono.h"
#include "levelscene/views/EscapeNormalHoleMono.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameRenderer.h"
#include "platform/sdl/SdlFontFile.h"

namespace escape::test {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Frames of the level scene drawn by the app's renderer into PNG files under the build folder's
// "scene-shots", for a reviewer to look at the board's animations.
class LevelSceneShotsTest : public ::testing::Test {
 protected:
  LevelSceneShotsTest()
      : scene_(kWidth, kHeight),
        screen_(kWidth, kHeight, std::filesystem::path(ESCAPE_CONTENT_DIR) / "resources",
                platform::SdlFontFile::Find({})),
        frames_(scene_.Engine(), screen_.renderer) {
    std::filesystem::create_directories(folder_);
  }

  void Show(int level) {
    ASSERT_TRUE(scene_.Preview().ShowSampleLevel(level));
    frames_.SetBoardCamera(scene_.Preview().MainCamera());
    // About twelve frames, so that the first picture is not taken on the level's very first frame.
    Run(0.2);
  }
  void Run(double seconds) {
    // Counts scene time, not real time: 0.5 seconds is about thirty steps, run as fast as they can
    // be.
    for (double t = 0; t < seconds; t += kFrame) {
      scene_.Step(kFrame);
    }
  }
  void Shot(const std::string& name) {
    const std::filesystem::path file = folder_ / (name + ".png");
    // Must come before the step, which draws the frame to be saved. Each shot thus also moves the
    // scene on by one frame.
    screen_.renderer.CaptureNextFrame(file);
    scene_.Step(kFrame);
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
  }
  std::vector<EscapeNormalHoleMono*> OpenHoles() {
    std::vector<EscapeNormalHoleMono*> holes;
    for (const auto& [id, view] : scene_.Map().ContendDict()) {
      // Views of other kinds fail the cast and are passed over, as are holes that are inactive or
      // not clickable now. The pointers still belong to the scene, so callers ask again before a
      // new tap.
      auto* hole = dynamic_cast<EscapeNormalHoleMono*>(view);
      if (hole != nullptr && hole->GetGameObject().ActiveInHierarchy() && hole->ClickEnable()) {
        holes.push_back(hole);
      }
    }
    return holes;
  }
  void Tap(const EscapeNormalHoleMono& hole) {
    const platform::Vector3 point =
        scene_.Preview().MainCamera()->WorldToScreenPoint(hole.GetTransform().Position());
    // Both events wait in the queue at the same point until the next step; a caller that does not
    // run the scene sees no effect.
    scene_.Pointer().Enqueue(platform::PointerEventKind::Down, {point.x, point.y});
    scene_.Pointer().Enqueue(platform::PointerEventKind::Up, {point.x, point.y});
  }

  // Declared first so that SDL is up before the screen is made and is shut down after it is gone.
  platform::testing::HeadlessSdl sdl_;
  LevelSceneFixture scene_;
  platform::testing::OffscreenScreen screen_;
  platform::FrameRenderer frames_;
  const std::filesystem::path folder_ = std::filesystem::current_path() / "scene-shots";
};

TEST_F(LevelSceneShotsTest, TheLockLevelsFlightsAndItsLockOpening) {
  Show(16);
  Shot("lock_level_start");
  bool lock_opening_shot = false;
  for (int tap = 0; tap < 12; ++tap) {
    const std::vector<EscapeNormalHoleMono*> holes = OpenHoles();
    if (holes.empty()) {
      break;
    }
    // Goes round the holes open now instead of repeating the first: with five open, tap 7 takes
    // index 2.
    Tap(*holes[static_cast<std::size_t>(tap) % holes.size()]);
    Run(0.5);
    Shot("lock_level_tap" + std::to_string(tap) + "_flight");
    // Looks at the locks twelve times over three seconds, as the opening may start at any point
    // after the flight.
    for (double t = 0; t < 3; t += 0.25) {
      Run(0.25);
      bool opening = false;
      for (const auto& [id, view] : scene_.Map().ContendDict()) {
        if (const auto* hole = dynamic_cast<const EscapeNormalHoleMono*>(view)) {
          opening = opening || (hole->LockView() != nullptr && hole->LockView()->IsEliminated());
        }
      }
      // A lock can count as eliminated in several looks, so the flag keeps this to the first one.
      if (opening && !lock_opening_shot) {
        Shot("lock_level_lock_opening");
        lock_opening_shot = true;
      }
    }
  }
  EXPECT_TRUE(lock_opening_shot) << "the taps never opened the lock";
}

TEST_F(LevelSceneShotsTest, TheIcedBoxLevelAndABoxOpening) {
  Show(6);
  Shot("ice_level_start");
  const std::vector<EscapeNormalHoleMono*> holes = OpenHoles();
  ASSERT_FALSE(holes.empty());
  Tap(*holes.front());
  Run(0.4);
  Shot("ice_level_flight_and_box_opening");
  // The box opening, standing open and closing again on its count.
  const auto open_box = [this]() -> const EscapeGoalItemMono* {
    EscapeGoalMono& goal = *scene_.Controller().World()->Goal;
    // Lanes are numbered from 0 without gaps as far as this loop goes: the first null group ends
    // it.
    for (int lane = 0; goal.GetGroup(lane) != nullptr; ++lane) {
      for (const EscapeGoalItemMono* box : goal.GetGroup(lane)->Items()) {
        if (box->IsBoxOpen()) {
          return box;
        }
      }
    }
    return nullptr;
  };
  // At most five seconds of scene time, so a box that never opens fails the assertion below
  // instead of hanging the test.
  for (int frame = 0; frame < 300 && open_box() == nullptr; ++frame) {
    scene_.Step(kFrame);
  }
  const EscapeGoalItemMono* box = open_box();
  ASSERT_NE(box, nullptr) << "no box opened";
  Run(0.1);
  Shot("ice_level_box_opening");
  Run(0.3);
  Shot("ice_level_box_open");
  for (int frame = 0; frame < 600 && open_box() != nullptr; ++frame) {
    scene_.Step(kFrame);
  }
  Run(0.3);
  Shot("ice_level_box_closing");
  Run(1.5);
  Shot("ice_level_after_the_tap");
}

// The first level's tutorial over the HUD: the screen dimmed but for the guided hole, the hand on it.
class GuideShotsTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // Built here and not in a constructor because the frame renderer needs the scene's engine,
    // which is used only after the base set-up.
    screen_.emplace(1080, 1920, std::filesystem::path(ESCAPE_CONTENT_DIR) / "resources",
                    platform::SdlFontFile::Find({}));
    frames_.emplace(scene_->Engine(), screen_->renderer);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // Taken down in reverse: the frame renderer was given the screen's renderer and the scene's
    // engine, so it goes before both.
    frames_.reset();
    screen_.reset();
    HudTest::TearDown();
  }
  void Shot(const std::string& name) {
    const std::filesystem::path file = folder_ / (name + ".png");
    screen_->renderer.CaptureNextFrame(file);
    scene_->Step(kFrame);
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
  }

  platform::testing::HeadlessSdl sdl_;
  std::optional<platform::testing::OffscreenScreen> screen_;
  std::optional<platform::FrameRenderer> frames_;
  const std::filesystem::path folder_ = std::filesystem::current_path() / "scene-shots";
};

TEST_F(GuideShotsTest, TheFirstLevelsTutorialDimsAllButTheGuidedHole) {
  services_.player_level = 1;
  Play(1);
  frames_->SetBoardCamera(scene_->Preview().MainCamera());
  Run(0.3);
  const LevelGuideManager* guide = LevelGuideManager::Instance(1);
  ASSERT_TRUE(guide != nullptr && guide->Overlay() != nullptr);
  ASSERT_TRUE(guide->Overlay()->IsShown(GuideOverlay::kMask));
  Shot("guide_level1_step1_mask");
  TapCell({1, 1});
  Run(0.5);
  // Stops before the second picture if the tap did not move the guide on, so the file cannot show
  // the first step under the second one's name.
  ASSERT_EQ(guide->CurStep(), 2);
  Shot("guide_level1_step2_mask");
}

}  // namespace
}  // namespace escape::test
