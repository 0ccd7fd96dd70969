/*
 * Drives the components that stand in for animation, particles, skeletons, video and haptics, and
 * checks both their timing and the calls they record. Time moves only when a test steps the
 * engine, so each test starts something, steps to just before and just after its expected end, and
 * reads the state at both points. Some components come from the "Board/Door" template in the
 * fixture resources, others are added to fresh objects.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/Animator.h"
#include "platform/recorders/Haptics.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/recorders/VideoPlayer.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The instantiator takes the engine, resources and registry, so those members are declared, and
// thereby constructed, before it. Tests that use door assert first that it is not null.
class RecorderTest : public ::testing::Test {
 protected:
  RecorderTest()
      : resources(std::string(ESCAPE_FIXTURES_DIR) + "/resources"),
        instantiator(engine, resources, registry) {
    door = instantiator.Instantiate("Board/Door", nullptr);
  }

  void StepSeconds(double seconds, double frame = 0.1) {
    // The slack keeps rounding from adding a frame: nine additions of 0.1 give slightly less than
    // 0.9, and without it StepSeconds(0.9) would step a tenth time.
    for (double passed = 0; passed < seconds - 1e-9; passed += frame) {
      engine.Step(frame);
    }
  }

  Engine engine;
  Resources resources;
  ComponentRegistry registry;
  TemplateInstantiator instantiator;
  GameObject* door = nullptr;
};

TEST_F(RecorderTest, AnimatorPlaysAStateAndEndsItAfterTheDatasLength) {
  ASSERT_NE(door, nullptr);
  Animator* animator = door->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->StateLength("Open"), 0.5);
  // "Blink" is a known state without a length in the data, so HasState() is true while
  // StateLength() is empty.
  EXPECT_FALSE(animator->StateLength("Blink").has_value());
  EXPECT_TRUE(animator->HasState("Blink"));

  animator->Play("Open");
  EXPECT_EQ(animator->CurrentState(), "Open");
  ASSERT_EQ(animator->Calls().size(), 1u);
  EXPECT_EQ(animator->Calls()[0].state, "Open");
  StepSeconds(0.4);
  EXPECT_TRUE(animator->IsPlaying());
  // This brings the total to 0.5 seconds, the length of "Open". The state ends, but its name stays
  // current.
  StepSeconds(0.1);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_EQ(animator->CurrentState(), "Open");

  // At double speed the 0.5 second state needs 0.25 seconds, so three frames of 0.1 carry it past
  // its end.
  animator->SetSpeed(2);
  animator->Play("Open");
  StepSeconds(0.3);
  EXPECT_FALSE(animator->IsPlaying());

  animator->Play("Idle", 0, 0.5);
  EXPECT_DOUBLE_EQ(animator->CurrentStateTime(), 0.5);
  StepSeconds(5);
  EXPECT_TRUE(animator->IsPlaying());

  // With no length to wait for, the state counts as playing until the next step ends it.
  animator->Play("Blink");
  EXPECT_TRUE(animator->IsPlaying());
  engine.Step(0.1);
  EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(RecorderTest, AnimatorRefusesUnknownStatesAndOtherLayers) {
  ASSERT_NE(door, nullptr);
  Animator* animator = door->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  ScopedLogCapture capture;
  animator->Play("Missing");
  animator->Play("Open", 1);
  EXPECT_EQ(animator->CurrentState(), "");
  // Refused requests are recorded too: two calls are listed although no state became current.
  EXPECT_EQ(animator->Calls().size(), 2u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no state 'Missing' on layer 0"));
  animator->Play("Open");
  animator->Rebind();
  EXPECT_FALSE(animator->IsPlaying());
}

// The bounds come from the steps: emission is still on at 0.9 seconds and over at 1.1, while
// particles remain until some point before 1.6. After the early Stop() they outlive 0.4 seconds
// but not 0.6.
TEST_F(RecorderTest, ParticleSystemEmitsForItsDurationAndLivesForItsLifetime) {
  ASSERT_NE(door, nullptr);
  ParticleSystem* sparks = door->GetComponentInChildren<ParticleSystem>();
  ASSERT_NE(sparks, nullptr);
  EXPECT_FALSE(sparks->IsAlive());
  // The colour is set through a second lookup and read back through sparks at the end, which also
  // shows that both reach the same component.
  door->GetComponentInChildren<ParticleSystem>()->SetStartColor({1, 0, 0, 1});
  sparks->Play();
  StepSeconds(0.9);
  EXPECT_TRUE(sparks->IsPlaying());
  StepSeconds(0.2);
  EXPECT_FALSE(sparks->IsPlaying());
  EXPECT_TRUE(sparks->IsAlive());
  StepSeconds(0.5);
  EXPECT_FALSE(sparks->IsAlive());

  sparks->Play();
  StepSeconds(0.2);
  sparks->Stop();
  EXPECT_FALSE(sparks->IsPlaying());
  StepSeconds(0.4);
  EXPECT_TRUE(sparks->IsAlive());
  StepSeconds(0.2);
  EXPECT_FALSE(sparks->IsAlive());
  // The three calls are Play, Play and Stop; an emission that runs out by itself adds none.
  EXPECT_EQ(sparks->Calls().size(), 3u);
  EXPECT_EQ(sparks->StartColor(), (Color{1, 0, 0, 1}));
}

TEST_F(RecorderTest, ParticleSystemPlaysItsChildrenUnlessAskedNotTo) {
  GameObject& parent = engine.CreateObject("Effect");
  ParticleSystem* outer = parent.AddComponent<ParticleSystem>();
  // Both systems are stopped first, so whatever plays later is due to the Play() calls below.
  outer->Stop();
  ParticleSystem* inner = engine.CreateObject("Inner", &parent).AddComponent<ParticleSystem>();
  inner->Stop();
  outer->Play(false);
  EXPECT_FALSE(inner->IsPlaying());
  outer->Play();
  EXPECT_TRUE(inner->IsPlaying());
  EXPECT_TRUE(outer->IsPlaying());
}

TEST_F(RecorderTest, SkeletonAnimationQueuesOnTracksByDuration) {
  GameObject& hand = engine.CreateObject("Hand");
  SkeletonAnimation* skeleton = hand.AddComponent<SkeletonAnimation>();
  // The result tests false when the animation data was accepted.
  ASSERT_FALSE(skeleton->SetAnimations(nlohmann::ordered_json::parse(R"({"tap": 0.5, "idle": 1})")));
  EXPECT_TRUE(skeleton->SetAnimation(0, "tap", false));
  // "idle" waits behind "tap" and takes over the track once its 0.5 seconds are up.
  EXPECT_TRUE(skeleton->AddAnimation(0, "idle", true, 0));
  StepSeconds(0.4);
  EXPECT_EQ(skeleton->CurrentAnimation(0), "tap");
  StepSeconds(0.1);
  EXPECT_EQ(skeleton->CurrentAnimation(0), "idle");
  StepSeconds(10);
  // A looping animation does not complete, even after ten times its length of 1 second.
  EXPECT_FALSE(skeleton->IsComplete(0));

  // At time scale 2 "tap" lasts 0.25 seconds, so it is unfinished after 0.2 and complete after
  // 0.3.
  skeleton->SetTimeScale(2);
  skeleton->SetAnimation(1, "tap", false);
  StepSeconds(0.2);
  EXPECT_FALSE(skeleton->IsComplete(1));
  StepSeconds(0.1);
  EXPECT_TRUE(skeleton->IsComplete(1));

  ScopedLogCapture capture;
  EXPECT_FALSE(skeleton->SetAnimation(0, "wave", true));
  EXPECT_EQ(skeleton->CurrentAnimation(0), "idle");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no animation 'wave'"));
  // The refused "wave" counts as the fourth call, yet leaves "idle" running on its track.
  EXPECT_EQ(skeleton->Calls().size(), 4u);
}

TEST_F(RecorderTest, VideoPlaysOnlySafeClipsForTheirLength) {
  VideoPlayer* video = engine.CreateObject("Video").AddComponent<VideoPlayer>();
  video->SetClip("Video/Revive_1");
  video->SetLength(2);
  EXPECT_TRUE(video->Play());
  StepSeconds(1.9);
  EXPECT_TRUE(video->IsPlaying());
  StepSeconds(0.2);
  EXPECT_FALSE(video->IsPlaying());
  ScopedLogCapture capture;
  video->SetClip("../outside");
  EXPECT_FALSE(video->Play());
  // The path that climbs out with ".." is refused before it reaches the list of played clips.
  EXPECT_EQ(video->PlayedClips(), (std::vector<std::string>{"Video/Revive_1"}));
}

TEST(HapticsTest, ImpactsAreRecordedOnlyWhileInitialised) {
  Haptics haptics;
  haptics.Play(HapticKind::Medium);
  haptics.Init();
  haptics.Play(HapticKind::Lightest);
  haptics.Play(HapticKind::Medium);
  haptics.Release();
  haptics.Play(HapticKind::Heavy);
  // The impacts before Init() and after Release() leave no trace.
  EXPECT_EQ(haptics.PlayedImpacts(), (std::vector<HapticKind>{HapticKind::Lightest, HapticKind::Medium}));
}

}  // namespace
}  // namespace platform
