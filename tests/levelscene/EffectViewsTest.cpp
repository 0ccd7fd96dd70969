/*
 * Times how long effect objects live and when they call back, by stepping a simulated level scene
 * frame by frame. Each test builds its objects by hand in the scene's engine and sets the
 * component's fields before it starts the effect or steps the scene. The first two tests poll a
 * handle until the object is gone, and the third counts callbacks over a fixed number of frames.
 */
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "levelscene/views/MultiLightMono.h"
#include "levelscene/views/ParticleSystemControl.h"
#include "levelscene/views/SmokeMono.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/ParticleSystem.h"

namespace escape::test {
namespace {

// Returns the stepped time at which the object disappeared, or -1 if it outlives ten seconds. The
// handle is taken before the first step because the reference dangles once the object is
// destroyed.
double SecondsUntilGone(LevelSceneFixture& scene, platform::GameObject& object) {
  const auto handle = object.Handle();
  for (double t = 0; t < 10; t += kFrame) {
    if (handle.Get() == nullptr) {
      return t;
    }
    scene.Step(kFrame);
  }
  return -1;
}

TEST(EffectViewsTest, ASmokePuffPlaysOnceAndGoesAfterOneSecond) {
  LevelSceneFixture scene;
  platform::GameObject& puff = scene.Engine().CreateObject("Smoke");
  platform::GameObject& effect = scene.Engine().CreateObject("SmokeEffect", &puff);
  auto* system = effect.AddComponent<platform::ParticleSystem>();
  // Starts inactive, so the later ActiveSelf check shows that PlaySmokeEffect switched it on.
  effect.SetActive(false);
  auto* smoke = puff.AddComponent<SmokeMono>();
  smoke->_smokeEffect = system;
  smoke->PlaySmokeEffect();
  EXPECT_TRUE(effect.ActiveSelf());
  EXPECT_TRUE(system->IsPlaying());
  EXPECT_NEAR(SecondsUntilGone(scene, puff), SmokeMono::kLifetime, 3 * kFrame);
}

TEST(EffectViewsTest, AParticleControlDestroysItselfAfterItsLongestNonLoopingSystem) {
  LevelSceneFixture scene;
  platform::GameObject& root = scene.Engine().CreateObject("Effect");
  // The 1.4 second system must decide: counting the looping one would wait for 9.0, and stopping
  // at the first to finish would give 0.8.
  for (const auto& [duration, loop] : {std::pair{0.8, false}, std::pair{1.4, false}, std::pair{9.0, true}}) {
    auto* system = scene.Engine().CreateObject("System", &root).AddComponent<platform::ParticleSystem>();
    system->SetDuration(duration);
    system->SetStartLifetime(0.1);
    system->SetLoop(loop);
  }
  root.AddComponent<ParticleSystemControl>()->bDestroySelf = true;
  EXPECT_NEAR(SecondsUntilGone(scene, root), 1.4, 3 * kFrame);
}

TEST(EffectViewsTest, AMarkerLightFlaresFiveRealSecondsThenCallsBackOnce) {
  LevelSceneFixture scene;
  platform::GameObject& root = scene.Engine().CreateObject("MultiLight");
  auto* loop = scene.Engine().CreateObject("Loop", &root).AddComponent<platform::ParticleSystem>();
  auto* flare = scene.Engine().CreateObject("Flare", &root).AddComponent<platform::ParticleSystem>();
  auto* light = root.AddComponent<MultiLightMono>();
  light->_loopEffects = {loop};
  light->_disappearEffects = {flare};
  light->PlayLoopEffect();
  EXPECT_TRUE(loop->GetGameObject().ActiveSelf());
  EXPECT_FALSE(flare->GetGameObject().ActiveSelf());
  int first = 0;
  int second = 0;
  light->PlayDisappearEffect([&] { ++first; });
  scene.Step(1);
  // A second call one second into the flare takes the first callback's place, so first stays 0 and
  // second reaches 1.
  light->PlayDisappearEffect([&] { ++second; });
  EXPECT_FALSE(loop->GetGameObject().ActiveSelf());
  // Seven seconds at sixty frames each, enough to pass the five second flare even when it is
  // counted from the second call.
  for (int frame = 0; frame < 60 * 7; ++frame) {
    scene.Step(kFrame);
  }
  EXPECT_EQ(first, 0) << "replaced";
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(flare->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace escape::test
