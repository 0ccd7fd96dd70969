/*
 * Checks tweens that fade the alpha of a CanvasGroup or an Image. FadeTweens creates them in the
 * manager, and the updater moves them forward whenever the engine steps.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/FadeTweens.h"
#include "platform/tween/TweenFrameUpdater.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class FadeTweensTest : public ::testing::Test {
 protected:
  // The order of the members matters: each is built from those above it, and destruction runs in
  // reverse, so the updater goes before the manager and engine it refers to.
  Engine engine;
  TweenManager tweens;
  TweenFrameUpdater updater{engine, tweens};
  FadeTweens fades{tweens};
  GameObject& panel = engine.CreateObject("Panel");
};

TEST_F(FadeTweensTest, CanvasGroupAndGraphicAlpha) {
  auto* group = panel.AddComponent<CanvasGroup>();
  auto* image = panel.AddComponent<Image>();
  image->SetColor({0.2, 0.4, 0.6, 0.0});
  group->SetAlpha(0.0);
  fades.Fade(*group, 1.0, 0.2f)->SetEase(EaseType::Linear);
  fades.Fade(*image, 1.0, 0.2f)->SetEase(EaseType::Linear);
  // Half of the 0.2 s fade, so a linear ease gives 0.5.
  engine.Step(0.1);
  EXPECT_NEAR(group->Alpha(), 0.5, 1e-9);
  EXPECT_NEAR(image->Alpha(), 0.5, 1e-9);
  // Changes red in the middle of the fade; the fade must write alpha alone and leave the new red
  // in place.
  image->SetColor({0.9, 0.4, 0.6, image->Alpha()});
  engine.Step(0.1);
  EXPECT_DOUBLE_EQ(group->Alpha(), 1.0);
  EXPECT_DOUBLE_EQ(image->Alpha(), 1.0);
  EXPECT_DOUBLE_EQ(image->GetColor().r, 0.9);
}

TEST_F(FadeTweensTest, KilledByTheComponentAndStoppedWhenItIsDestroyed) {
  auto* group = panel.AddComponent<CanvasGroup>();
  auto* image = panel.AddComponent<Image>();
  int completions = 0;
  fades.Fade(*group, 0.0, 1.0f)->OnComplete([&] { ++completions; });
  auto image_fade = fades.Fade(*image, 0.0, 1.0f);
  image_fade->OnComplete([&] { ++completions; });
  engine.Step(0.1);
  EXPECT_EQ(tweens.KillTarget(group), 1);
  image->Destroy();
  engine.Step(0.1);
  // Well past the 1 s duration, so a fade still alive would have completed and been counted.
  engine.Step(2.0);
  EXPECT_FALSE(image_fade->IsActive());
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace platform
