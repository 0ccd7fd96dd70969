/*
 * Runs the ad overlay on top of the simulated ad service in a UI scene. The engine updates the
 * service on each step, and the overlay follows what it is showing: format, countdown and
 * visibility. In the other direction, a tap on the close button ends the ad in the service.
 */
#include "platform/android/SimulatedAdOverlay.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/android/AndroidMessageDispatcher.h"
#include "platform/android/SimulatedAdMediation.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

class SimulatedAdOverlayTest : public ::testing::Test {
 protected:
  SimulatedAdOverlayTest() {
    // Registered as an updater, the ads get their time from the engine, so Run and Tap move them
    // along with the UI.
    scene_.engine.AddUpdater(FramePhase::Input, ads_);
    overlay_ = scene_.engine.CreateObject("Ads", scene_.root).AddComponent<SimulatedAdOverlay>(ads_);
  }
  // The body of a destructor runs before the members are destroyed, so the engine and the ads both
  // still exist here.
  ~SimulatedAdOverlayTest() override { scene_.engine.RemoveUpdater(ads_); }

  GameObject& Part(const std::string& path) const {
    GameObject* part = overlay_->GetGameObject().FindChild("SimulatedAdOverlay/Panel/" + path);
    if (part == nullptr) {
      throw std::logic_error("no " + path);
    }
    return *part;
  }
  // Throws when the part exists but carries no label, which keeps that mistake apart from a wrong
  // path.
  std::string Text(const std::string& path) const {
    const Label* label = Part(path).GetComponent<Label>();
    if (label == nullptr) {
      throw std::logic_error("no label " + path);
    }
    return label->Text();
  }
  void Run(double seconds) {
    for (double passed = 0; passed < seconds; passed += 0.125) {
      scene_.engine.Step(0.125);
    }
  }
  // Queues a press and a release at the middle of the part, between two opposite corners; the step
  // then delivers both.
  void Tap(const std::string& path) {
    const auto corners = Part(path).GetComponent<RectTransform>()->WorldCorners();
    const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    pointer_.Enqueue(PointerEventKind::Down, centre);
    pointer_.Enqueue(PointerEventKind::Up, centre);
    scene_.engine.Step(0.016);
  }

  AndroidMessageDispatcher dispatcher_;
  SimulatedAdMediation ads_{dispatcher_, {1.0, 1.0, 5.0}, 3};
  testing::UiTestScene scene_;
  PointerInput pointer_{scene_.engine};
  SimulatedAdOverlay* overlay_ = nullptr;
};

TEST_F(SimulatedAdOverlayTest, ShowsTheFormatAndACountdownUntilTheAdEnds) {
  ads_.Initialize();
  Run(1.0);
  EXPECT_FALSE(overlay_->IsShown());
  ads_.Show(SimulatedAdMediation::Format::Rewarded, "AdRevive");
  Run(0.125);
  ASSERT_TRUE(overlay_->IsShown());
  EXPECT_EQ(Text("Format"), "Rewarded ad");
  // About 4.875 s are left but the text says 5, so the remainder is not cut off. Two seconds later
  // 2.875 reads as 3.
  EXPECT_EQ(Text("Countdown"), "Ends in 5 s");
  Run(2.0);
  EXPECT_EQ(Text("Countdown"), "Ends in 3 s");
  // In total 5.125 s have passed since Show, just over the 5 s of the ad.
  Run(3.0);
  EXPECT_FALSE(overlay_->IsShown());
}

TEST_F(SimulatedAdOverlayTest, TheCloseButtonEndsTheAdEarly) {
  ads_.Initialize();
  Run(1.0);
  ads_.Show(SimulatedAdMediation::Format::Interstitial, "AdNextInterstital");
  Run(0.125);
  EXPECT_EQ(Text("Format"), "Interstitial ad");
  Tap("Close");
  EXPECT_FALSE(ads_.Showing());
  // The tap has ended the ad in the service; one more step lets the overlay catch up before it is
  // checked.
  Run(0.125);
  EXPECT_FALSE(overlay_->IsShown());
}

}  // namespace
}  // namespace platform
