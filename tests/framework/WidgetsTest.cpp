/*
 * Checks the small UI widgets, each test on an engine of its own. Some widgets do their work as
 * soon as they are attached or called, so they are configured first and read straight away; others
 * need engine.Step to run a frame. UIManager's basic values and VersionDisplay's version source
 * are static and outlive the engine, so the tests that set them also clear them.
 */
#include "framework/ui/UIManager.h"
#include "framework/widgets/AreaFitMono.h"
#include "framework/widgets/AutoScale.h"
#include "framework/widgets/FillNumber.h"
#include "framework/widgets/LongScenePositionFitMono.h"
#include "framework/widgets/ParticleSystemExtend.h"
#include "framework/widgets/TextCircleEffect.h"
#include "framework/widgets/VersionDisplay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace escape {
namespace {

TEST(FillNumberTest, QueuedFadesRunOneAfterAnotherWithOneEndEach) {
  platform::Engine engine;
  FillNumber* fill = engine.CreateObject("Number").AddComponent<FillNumber>();
  std::vector<std::string> heard;
  fill->OnValueChanged().push_back([&](float value) { heard.push_back(std::to_string(std::lround(value))); });
  fill->OnFadeEnded().push_back([&] { heard.push_back("end"); });
  // At 0.25 s a frame the first fade takes four frames and the second two, and the one without a
  // length reports just its end value, 9. The start values 0, 200 and 7 are not reported.
  fill->InitFadeList({{0, 100, 1.0f}, {200, 300, 0.5f}, {7, 9, 0}});
  for (int frame = 0; frame < 8; ++frame) {
    // A quarter second is exact in binary, so the sums reach 1.0 and 0.5 without rounding and the
    // fades end on the frame expected.
    engine.Step(0.25);
  }
  EXPECT_EQ(heard,
            (std::vector<std::string>{"25", "50", "75", "100", "end", "250", "300", "end", "9", "end"}));
  EXPECT_EQ(fill->QueuedCount(), 0u);
  // Once the queue is empty the value falls back to 0 and does not stay at the last 9.
  EXPECT_EQ(fill->Value(), 0);
}

TEST(FillNumberTest, RatioBeyondOneClampsAndClearingEndsTheQueue) {
  platform::Engine engine;
  FillNumber* fill = engine.CreateObject("Number").AddComponent<FillNumber>();
  int ends = 0;
  fill->OnFadeEnded().push_back([&] { ++ends; });
  // With no fade queued there is nothing to apply a ratio to, so it stays 0.
  fill->SetRatio(0.5f);
  EXPECT_EQ(fill->Ratio(), 0);
  fill->InitFade(10, 20, 2);
  fill->SetRatio(3);
  // The ratio 3 is cut to 1, which gives the end value 20; unclamped it would be 10 + 3 * 10 = 40.
  EXPECT_FLOAT_EQ(fill->Value(), 20);
  fill->ClearModels();
  // Going past the end and then clearing gives one end in all, not one for each call.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(fill->QueuedCount(), 0u);
}

// A 1080 x 2340 phone, two pixels to a canvas unit, with a notch of 180 pixels at the top and a bar of 120
// at the bottom once the safe area is set, and full-screen panels.
class AreaFitMonoTest : public ::testing::Test {
 protected:
  AreaFitMonoTest() {
    engine.GetDevice().SetScreenSize(1080, 2340);
    canvas = &engine.CreateObject("Canvas");
    canvas->AddComponent<platform::RectTransform>();
    canvas->AddComponent<platform::Canvas>();
    auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
    // Both axes give the same factor, 1080 / 540 = 2340 / 1170 = 2, so the canvas measures 540 x
    // 1170 units whichever axis the scaler matches.
    scaler->SetReferenceResolution({540, 1170});
    scaler->Apply();
    // This comes after Apply because it reads the canvas's transform, and the tests take
    // CanvasSize from the values stored here.
    UIManager::UpdateBasicValues(canvas->GetTransform());
  }
  // The stored values are static and would otherwise carry over into the next test.
  ~AreaFitMonoTest() override { UIManager::Reset(); }

  platform::RectTransform& Fitted(bool up, bool down) {
    platform::GameObject& panel = engine.CreateObject("Panel", canvas);
    auto* rect = panel.AddComponent<platform::RectTransform>();
    // Stretching first puts both offsets at 0, so whatever the tests read afterwards is the
    // widget's own change.
    rect->StretchOverParent();
    auto* fit = std::make_unique<AreaFitMono>().release();
    fit->SetUpOffset(up);
    fit->SetDownOffset(down);
    // The widget is attached only after its flags are set: it fits the panel on being attached,
    // and the tests read the offsets without running a frame. The panel owns it from here.
    panel.AttachComponent(std::unique_ptr<platform::Component>(fit));
    return *rect;
  }

  platform::Engine engine;
  platform::GameObject* canvas = nullptr;
};

TEST_F(AreaFitMonoTest, EdgesMoveOutOfTheNotchAndTheBar) {
  // The area starts 120 pixels up and is 2040 high, which leaves 2340 - 120 - 2040 = 180 pixels at
  // the top. At two pixels a unit that makes 90 up and 60 down.
  engine.GetDevice().SetSafeArea({0, 120, 1080, 2040});
  const UnsafeHeights unsafe = AreaFitMono::GetUpAndDown(engine.GetDevice(), UIManager::CanvasSize().y);
  EXPECT_DOUBLE_EQ(unsafe.up, 90);
  EXPECT_DOUBLE_EQ(unsafe.down, 60);
  struct Case {
    bool up;
    bool down;
    double top;
    double bottom;
  };
  // Each flag moves its own edge alone. The top edge moves down, so its offset is negative, and
  // the bottom edge moves up.
  for (const Case c : {Case{true, false, -90, 0}, Case{false, true, 0, 60}, Case{true, true, -90, 60}}) {
    platform::RectTransform& rect = Fitted(c.up, c.down);
    EXPECT_DOUBLE_EQ(rect.OffsetMax().y, c.top);
    EXPECT_DOUBLE_EQ(rect.OffsetMin().y, c.bottom);
  }
}

TEST_F(AreaFitMonoTest, AScreenWithoutUnsafeAreasChangesNothing) {
  // No safe area has been set in this test, so even with both flags on there is nothing to move
  // away from.
  platform::RectTransform& rect = Fitted(true, true);
  EXPECT_EQ(rect.OffsetMax(), (platform::Vector2{0, 0}));
  EXPECT_EQ(rect.OffsetMin(), (platform::Vector2{0, 0}));
}

TEST(ScreenShapeTest, OnlyScreensLongerThanOnePointNineMoveTheirObject) {
  struct Case {
    int width;
    int height;
    bool moved;
  };
  for (const Case c : {Case{1000, 1900, false}, Case{1000, 1901, true}, Case{720, 1280, false}}) {
    platform::Engine engine;
    engine.GetDevice().SetScreenSize(c.width, c.height);
    platform::GameObject& object = engine.CreateObject("Fit");
    auto fit = std::make_unique<LongScenePositionFitMono>();
    // The position must be known before the attach, which is when the widget compares the screen
    // shape and moves its object.
    fit->SetPosition({0, 50, 0});
    object.AttachComponent(std::move(fit));
    EXPECT_EQ(object.GetTransform().LocalPosition().y == 50, c.moved) << c.height;
  }
}

TEST(ParticleSystemExtendTest, DurationsComeFromTheSystemsData) {
  platform::Engine engine;
  platform::GameObject& root = engine.CreateObject("Effect");
  auto* own = root.AddComponent<platform::ParticleSystem>();
  own->SetLoop(false);
  own->SetStartDelay(0.5);
  own->SetDuration(2);
  own->SetStartLifetime(1);
  // Start delay plus duration: 0.5 + 2 = 2.5.
  EXPECT_FLOAT_EQ(ParticleSystemExtend::GetDuration(*own, false), 2.5f);
  own->SetRateOverTime(0);
  // With a rate of 0 the duration no longer counts, and the result is delay plus lifetime: 0.5 + 1
  // = 1.5.
  EXPECT_FLOAT_EQ(ParticleSystemExtend::GetDuration(*own, false), 1.5f);
  own->SetEmissionEnabled(false);
  EXPECT_FLOAT_EQ(ParticleSystemExtend::GetDuration(*own, false), 0);

  platform::GameObject& child = engine.CreateObject("Sparks", &root);
  auto* sparks = child.AddComponent<platform::ParticleSystem>();
  sparks->SetLoop(false);
  sparks->SetDuration(3);
  // The root's own system has its emission off and gives 0, so the result is the child's. It is 5
  // and not the 3 set above, as start values left at their defaults count as well.
  EXPECT_FLOAT_EQ(ParticleSystemExtend::GetParticleDuration(root, true, false, false), 5);
  EXPECT_FLOAT_EQ(ParticleSystemExtend::GetParticleDuration(root, false, false, false), 0);
  child.SetActive(false);
  // An inactive child is passed over unless the third argument asks for it, as the next check
  // does.
  EXPECT_FLOAT_EQ(ParticleSystemExtend::GetParticleDuration(root, true, false, false), 0);
  EXPECT_FLOAT_EQ(ParticleSystemExtend::GetParticleDuration(root, true, true, false), 5);
  own->SetEmissionEnabled(true);
  own->SetLoop(true);
  sparks->SetLoop(true);
  // A looping system has no end, which is reported as -1 unless the last argument allows loops.
  EXPECT_FLOAT_EQ(ParticleSystemExtend::GetParticleDuration(root, true, true, false), -1);
  // Asked for directly, the inactive child is still measured, and with loops allowed it gives 5 as
  // before.
  EXPECT_FLOAT_EQ(ParticleSystemExtend::GetParticleDuration(child, false, false, true), 5);
  // An object without any particle system gives -1 too, even with loops allowed.
  EXPECT_FLOAT_EQ(ParticleSystemExtend::GetParticleDuration(engine.CreateObject("None"), true, true, true),
                  -1);
}

TEST(TextCircleEffectTest, TheMiddleGlyphStaysAndBothEndsBendAlike) {
  struct Case {
    bool circle;
    double end_lift_sign;
  };
  // The ends rise with the circle on and sink with it off; multiplying by the sign lets one check
  // serve both.
  for (const Case c : {Case{true, 1}, Case{false, -1}}) {
    platform::Engine engine;
    platform::GameObject& object = engine.CreateObject("Title");
    object.AddComponent<platform::RectTransform>()->SetSizeDelta({400, 100});
    platform::Label* label = object.AddComponent<platform::Label>();
    label->SetText("abcde");
    label->SetAlignment(platform::TextAlignment::Center);
    // Copied by value before the bend, so that the comparison keeps the straight positions.
    const auto straight = label->Layout().Characters();
    auto* effect = object.AddComponent<TextCircleEffect>();
    effect->SetUseCircle(c.circle);
    effect->Bend();
    const auto& bent = label->DrawnLayout().Characters();
    EXPECT_EQ(bent[2].corners, straight[2].corners);
    // Two corners are added up so that a glyph's tilt is not mistaken for a lift.
    const double left_lift =
        bent[0].corners[0].y + bent[0].corners[2].y - straight[0].corners[0].y - straight[0].corners[2].y;
    const double right_lift =
        bent[4].corners[0].y + bent[4].corners[2].y - straight[4].corners[0].y - straight[4].corners[2].y;
    EXPECT_NEAR(left_lift, right_lift, 1e-9);
    EXPECT_GT(left_lift * c.end_lift_sign, 0);
  }
}

TEST(TextCircleEffectTest, OneGlyphOrNoneIsLeftStraight) {
  platform::Engine engine;
  platform::GameObject& object = engine.CreateObject("Title");
  platform::Label* label = object.AddComponent<platform::Label>();
  auto* effect = object.AddComponent<TextCircleEffect>();
  // The label has no text yet, so this call only has to come through without a glyph to work on.
  effect->Bend();
  label->SetText("i");
  const auto straight = label->Layout().Characters();
  effect->Bend();
  EXPECT_EQ(label->DrawnLayout().Characters()[0].corners, straight[0].corners);
}

TEST(VersionDisplayTest, ShowsTheAppAndPackageVersions) {
  platform::Engine engine;
  engine.GetDevice().SetApplicationVersion("1.4.0");
  VersionDisplay::SetPackageVersionSource([] { return 37; });
  platform::GameObject& object = engine.CreateObject("Version");
  platform::Label* label = object.AddComponent<platform::Label>();
  object.AddComponent<VersionDisplay>();
  // The text is written during a frame, and a frame of zero length is enough.
  engine.Step(0.0);
  // The source is static, so it is emptied for later tests. The label already holds its text by
  // then.
  VersionDisplay::SetPackageVersionSource({});
  EXPECT_EQ(label->Text(), "1.4.0_37");
}

TEST(AutoScaleTest, CoversTheReferenceAndKeepsTheScaleWithoutASize) {
  platform::Engine engine;
  platform::GameObject& screen = engine.CreateObject("Screen");
  screen.AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 2340});
  platform::GameObject& picture = engine.CreateObject("Picture");
  picture.AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
  auto* scale = picture.AddComponent<AutoScale>();
  scale->SetScreenRectTransform(screen.GetComponent<platform::RectTransform>());
  scale->SetOverSize({0, 0.1});
  engine.Step(0.0);
  // The width needs a factor of 1080 / 1080 = 1 and the height 2340 / 1920 = 1.21875. The larger
  // one is taken so that the picture covers the screen, and the extra 0.1 is added to it: 1.31875.
  EXPECT_NEAR(picture.GetTransform().LocalScale().x, 2340.0 / 1920 + 0.1, 1e-9);
  EXPECT_EQ(picture.GetTransform().LocalScale().z, 1);
}

}  // namespace
}  // namespace escape
