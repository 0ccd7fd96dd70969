/*
 * Starts tweens on a test scene and moves time forward by hand, then compares labels, callbacks
 * and positions at chosen moments. Nothing advances between the calls to Step and Run, so the sums
 * of their times decide what a test sees. A short first step often comes first, to let a tween
 * show its starting value before larger steps. The countdowns, number counters, delayed calls,
 * panel slides and curve moves share the one scene that the fixture builds.
 */
#include "ScreenTestScene.h"

#include "framework/ExtendTween.h"
#include "framework/LanguageBase.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <vector>

namespace escape {
namespace {

class ExtendTweenTest : public ::testing::Test {
 protected:
  // The label is created inside the scene, so scene must stay declared before label: members are
  // initialised in declaration order.
  ExtendTweenTest() : label(*scene.engine.CreateObject("Timer").AddComponent<platform::Label>()) {}

  testing::ScreenTestScene scene;
  platform::Label& label;
};

TEST_F(ExtendTweenTest, ACountdownFromTwentyFiveHoursShowsTheDaysTextThenTheClock) {
  int ends = 0;
  label.SetText("1d 1h");
  // 90000 seconds are 25 hours, the length at which the text is given in days. One second less is
  // already shown as a clock.
  ExtendTween::DoCounterTime(label, 90000, [&] { ++ends; });
  EXPECT_EQ(testing::Live(label.GetGameObject().GetComponent<LanguageBase>()).Key(), "Language649");
  // No language is loaded: the days text leaves the label as it was.
  scene.engine.Step(0.016);
  EXPECT_EQ(label.Text(), "1d 1h");
  // Time now stands at 0.966 s, still inside the first second. The next step brings it to 1.016 s,
  // so the label moves to 89999 seconds, written 24:59:59 with the hours running past 23.
  scene.Run(0.95, 0.05);
  EXPECT_EQ(label.Text(), "1d 1h");
  scene.engine.Step(0.05);
  EXPECT_EQ(label.Text(), "24:59:59");
  // About 86400.016 s have passed and 3599.984 are left. A begun second counts as whole, so the
  // label reads 01:00:00.
  scene.Run(86399, 0.5);
  EXPECT_EQ(label.Text(), "01:00:00");
  EXPECT_EQ(ends, 0);
  scene.Run(3601, 0.5);
  EXPECT_EQ(label.Text(), "00:00:00");
  EXPECT_EQ(ends, 1);
}

TEST_F(ExtendTweenTest, ACountdownFromNothingShowsZeroAndEndsAtItsFirstUpdate) {
  int ends = 0;
  // A zero length is accepted. The end callback has run by the first update and does not come
  // again while time goes on.
  ExtendTween::DoCounterTime(label, 0, [&] { ++ends; });
  scene.engine.Step(0.016);
  EXPECT_EQ(label.Text(), "00:00:00");
  EXPECT_EQ(ends, 1);
  scene.Run(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(ExtendTweenTest, AShortCountdownEndsExactlyWhenItsTimeIsUp) {
  int ends = 0;
  ExtendTween::DoCounterTime(label, 61, [&] { ++ends; });
  scene.engine.Step(0.016);
  EXPECT_EQ(label.Text(), "00:01:01");
  // At 60.916 s a small rest of 0.084 s remains, shown as one full second. The end callback waits
  // until the next step passes 61.
  scene.Run(60.9, 0.1);
  EXPECT_EQ(label.Text(), "00:00:01");
  EXPECT_EQ(ends, 0);
  scene.engine.Step(0.2);
  EXPECT_EQ(ends, 1);
}

TEST_F(ExtendTweenTest, CountersDeliverEachShownNumberOnceFirstToLast) {
  struct Case {
    int start;
    int end;
    double step;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {0, 3, 0.1, {0, 1, 2, 3}},  {0, 3, 1.0, {0, 1, 2, 3}}, {0, 3, 2.5, {0, 2, 3}},
      {5, 2, 0.25, {5, 4, 3, 2}}, {7, 7, 0.5, {7}},
  };
  for (const Case& c : cases) {
    std::vector<int> delivered;
    // Both counters use the same label and run side by side: one writes the text, the other
    // reports the numbers.
    ExtendTween::DOCounter(label, c.start, c.end, 3.0f, [](int value) { return std::to_string(value); });
    ExtendTween::TweenCounter(label, c.start, c.end, 3.0f, [&](int value) { delivered.push_back(value); });
    // This tiny step makes the start value visible. Without it a coarse step could move past the
    // start before anything is delivered.
    scene.engine.Step(0.001);
    scene.Run(3.5, c.step);
    EXPECT_EQ(delivered, c.expected) << c.start << " to " << c.end << " by " << c.step;
    EXPECT_EQ(label.Text(), std::to_string(c.end));
  }
}

TEST_F(ExtendTweenTest, TheFloatCounterCallsBackAtEveryUpdate) {
  std::vector<float> delivered;
  // Start and end are equal, yet five updates give five calls. The integer counter, by contrast,
  // delivers 7 to 7 once.
  ExtendTween::DOCounter(2.0f, 2.0f, 1.0f, [&](float value) { delivered.push_back(value); });
  scene.Run(0.5, 0.1);
  EXPECT_EQ(delivered.size(), 5u);
  EXPECT_EQ(delivered.front(), 2.0f);
}

TEST_F(ExtendTweenTest, ADelayedCallOfAKilledOrDestroyedTargetNeverComes) {
  int calls = 0;
  platform::Label& other = *scene.engine.CreateObject("Other").AddComponent<platform::Label>();
  // The amounts 1, 10 and 100 let the final sum name the calls that ran.
  ExtendTween::DelayCall(label, 1.0f, [&] { calls += 1; });
  ExtendTween::DelayCall(other, 1.0f, [&] { calls += 10; });
  ExtendTween::DelayCall(1.0f, [&] { calls += 100; });
  scene.Run(0.5);
  // Calls are tied to the address of their target. Killing by that address stops the first,
  // destroying the object stops the second, and the call without a target goes on to give 100.
  scene.tweens.KillTarget(&label);
  other.GetGameObject().Destroy();
  scene.Run(1.0);
  EXPECT_EQ(calls, 100);
}

TEST_F(ExtendTweenTest, APanelSlidesInFromAboveAndTakesInputOnlyAtTheEnd) {
  platform::Transform& panel = scene.engine.CreateObject("Panel").GetTransform();
  panel.SetLocalPosition({30, 0, 5});
  // Only the y of the target counts: x stays 30 in place of 999, and z is set to 0. The panel
  // starts at 300, which is 200 above its goal of 100, fully transparent and without input.
  ExtendTween::DialogIn(panel, {999, 100});
  const platform::CanvasGroup& group = testing::Live(panel.Owner().GetComponent<platform::CanvasGroup>());
  EXPECT_EQ(panel.LocalPosition(), (platform::Vector3{30, 300, 0}));
  EXPECT_DOUBLE_EQ(group.Alpha(), 0);
  EXPECT_FALSE(group.Interactable());
  scene.Run(0.2, 0.02);
  // The slide goes 10 past its goal before it settles at 100. The panel is already opaque here,
  // but input stays off until the movement ends.
  EXPECT_NEAR(panel.LocalPosition().y, 90, 1e-3);
  EXPECT_NEAR(group.Alpha(), 1, 1e-6);
  EXPECT_FALSE(group.Interactable());
  scene.Run(0.12, 0.02);
  EXPECT_NEAR(panel.LocalPosition().y, 100, 1e-6);
  EXPECT_EQ(panel.LocalPosition().x, 30);
  EXPECT_TRUE(group.Interactable());

  // Closing first dips to 90, then rises to 300 while fading out. It switches input off at once.
  ExtendTween::DialogOut(panel, {0, 100});
  EXPECT_FALSE(group.Interactable());
  scene.Run(0.1, 0.02);
  EXPECT_NEAR(panel.LocalPosition().y, 90, 1e-3);
  scene.Run(0.22, 0.02);
  EXPECT_NEAR(panel.LocalPosition().y, 300, 1e-6);
  EXPECT_NEAR(group.Alpha(), 0, 1e-6);
  // After closing, the group takes input again and the object stays active although it is
  // transparent, so DialogOut by itself does not deactivate the panel.
  EXPECT_TRUE(group.Interactable());
  EXPECT_TRUE(panel.Owner().ActiveSelf());
}

TEST_F(ExtendTweenTest, BezierMovesEndOnTheLastPointInTheirSpace) {
  platform::GameObject& parent = scene.engine.CreateObject("Parent");
  // The shifted parent makes local and world coordinates differ. The same curve ends at local x
  // 100 for one child, while the other ends at world x 100, which is local 0.
  parent.GetTransform().SetPosition({100, 0, 0});
  platform::Transform& local = scene.engine.CreateObject("Local", &parent).GetTransform();
  platform::Transform& world = scene.engine.CreateObject("World", &parent).GetTransform();
  ExtendTween::DOLocalBezier(local, 0.5f, {0, 0, 0}, {50, 100, 0}, {100, 0, 0});
  ExtendTween::DOBezier(world, 0.5f, {0, 0, 0}, {50, 100, 0}, {100, 0, 0});
  scene.Run(0.25);
  EXPECT_GT(local.LocalPosition().y, 0);
  scene.Run(0.3);
  EXPECT_EQ(local.LocalPosition(), (platform::Vector3{100, 0, 0}));
  EXPECT_EQ(world.Position(), (platform::Vector3{100, 0, 0}));
  EXPECT_EQ(world.LocalPosition(), (platform::Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace escape
