/*
 * Plays effect records through a CodePfxManager in simulated time and checks when they appear,
 * move, finish and go back to the pool of their type. The fixture builds records whose finish
 * callback appends the clock time and the position to two vectors. A timed test shows a record,
 * runs the scene, then compares those vectors with the showing, pooled and made counts. Finishes
 * are reported while the scene runs, so a check placed before the matching run sees nothing.
 */
#include "PfxTestScene.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace escape {
namespace {

constexpr int kSpark = 1;

class AbstractPfxManagerTest : public ::testing::Test {
 protected:
  AbstractPfxManagerTest() {
    manager = scene.engine.CreateObject("Pfx").AddComponent<testing::CodePfxManager>();
    manager->Init(*scene.ui_parent);
    manager->AddPfxDesc(kSpark, "Spark");
    manager->AddPfxDesc(kSpark, "ignored: the first registration wins");
    // Type 9 has a path whose load fails. That keeps it apart from type 2, which has no path at
    // all; the failure test expects a different log for the two.
    manager->AddPfxDesc(9, "missing");
  }

  // A move from (0, 0) to `target` over `duration` seconds that reports its finish time.
  PfxInfo Move(platform::Vector3 target, float duration) {
    PfxInfo info(kSpark);
    info.TargetPos = target;
    info.Duration = duration;
    info.Move.IsEnable = true;
    // The callback captures the fixture, so a record must not be played after the fixture is gone.
    // It copies the position at the moment of finishing, before the pooled effect can be moved by
    // a later play.
    info.OnFinish = [this](PfxBehaviour& behaviour) {
      finishes.push_back(scene.engine.GetClock().Time());
      finished_at.push_back(behaviour.GetTransform().Position());
    };
    return info;
  }

  testing::PfxTestScene scene;
  testing::CodePfxManager* manager = nullptr;
  std::vector<double> finishes;
  std::vector<platform::Vector3> finished_at;
};

TEST_F(AbstractPfxManagerTest, TimeAndSpeedMotionsSetTheLengthOfThePlay) {
  struct Case {
    PfxMotion motion;
    float duration;
    double seconds;
  };
  // Duration means seconds for Time but units per second for Speed. The way from (0, 0) to (300,
  // 400) is 500 long, so a speed of 500 takes 1.0 second.
  for (const Case c : {Case{PfxMotion::Time, 0.8f, 0.8}, Case{PfxMotion::Speed, 500, 1.0}}) {
    // Both rounds share the fixture, so the records of the first must go before the size check of
    // the second.
    finishes.clear();
    finished_at.clear();
    const double start = scene.engine.GetClock().Time();
    PfxInfo info = Move({300, 400, 0}, c.duration);
    info.Motion = c.motion;
    ASSERT_TRUE(manager->Show(info));
    scene.Run(1.5);
    ASSERT_EQ(finishes.size(), 1u);
    // The finish is noticed on a step of the clock, so it may come slightly later than the exact
    // length.
    EXPECT_NEAR(finishes[0] - start, c.seconds, 0.051);
    EXPECT_NEAR(finished_at[0].x, 300, 1e-6);
    EXPECT_NEAR(finished_at[0].y, 400, 1e-6);
    EXPECT_EQ(manager->ShowingCount(), 0u);
    EXPECT_EQ(manager->PooledCount(kSpark), 1u);
  }
  EXPECT_EQ(manager->made, 1) << "the second play reuses the pooled effect";
}

TEST_F(AbstractPfxManagerTest, ADelayedPlayStaysHiddenThenWaitsItsStayBeforeMoving) {
  PfxInfo info = Move({100, 0, 0}, 1.0f);
  info.DelayTime = 0.5f;
  info.StayTime = 0.25f;
  PfxBehaviour* effect = manager->CreatePfx(info);
  ASSERT_NE(effect, nullptr);
  ASSERT_TRUE(manager->Show(info, effect));
  // The play is hidden until 0.5, stays until 0.75 and moves until 1.75. The runs below look at it
  // at 0.45, 0.55, 0.70, 1.20 and 2.20 seconds, so changing one run shifts the checks after it.
  scene.Run(0.45);
  EXPECT_FALSE(effect->GetGameObject().ActiveSelf());
  scene.Run(0.1);
  EXPECT_TRUE(effect->GetGameObject().ActiveSelf());
  scene.Run(0.15);
  EXPECT_EQ(effect->GetTransform().Position().x, 0) << "still staying";
  scene.Run(0.5);
  EXPECT_GT(effect->GetTransform().Position().x, 0);
  scene.Run(1.0);
  EXPECT_EQ(finishes.size(), 1u);
  EXPECT_EQ(manager->PooledCount(kSpark), 0u) << "an effect the caller controls is not pooled by itself";
  manager->RecyclePfx(info, effect, true);
  EXPECT_EQ(manager->PooledCount(kSpark), 1u);
}

TEST_F(AbstractPfxManagerTest, ANearTargetBouncesPastItAtHalfTimeAndLandsOnIt) {
  PfxInfo info = Move({0.2, 0, 0}, 1.0f);
  // The target is 0.2 away on x, inside the threshold of 1, so the move makes a detour by
  // Distance: x is 0 + 2 at half time and comes back to 0.2 at the end.
  info.Move.Threshold = {1, 1, 1};
  info.Move.Distance = {2, 0, 0};
  PfxBehaviour* effect = manager->CreatePfx(info);
  ASSERT_TRUE(manager->Show(info, effect));
  scene.Run(0.5);
  EXPECT_NEAR(effect->GetTransform().Position().x, 2, 1e-3);
  scene.Run(0.5);
  EXPECT_NEAR(effect->GetTransform().Position().x, 0.2, 1e-6);
}

TEST_F(AbstractPfxManagerTest, QueuedPlaysRunOneAfterAnotherOnOneEffectUnderOneId) {
  platform::ScopedLogCapture capture;
  std::vector<PfxInfo> queue{Move({100, 0, 0}, 0.5f), Move({0, 0, 0}, 0.5f), Move({50, 0, 0}, 0.3f)};
  // A loop would never hand over to the next step, so the queue logs it and skips it. That is why
  // the second finish below lands on 50 and not on 0.
  queue[1].IsLoop = true;
  ASSERT_TRUE(manager->ShowQueue(queue));
  // Separate records start with different ids; ShowQueue writes the first id into the later
  // records of the caller's vector.
  EXPECT_EQ(queue[2].Id, queue[0].Id);
  // At 0.6 the first step (0.5 long) is over and the last one (0.3 long) is under way, so the
  // effect must not be in the pool yet.
  scene.Run(0.6);
  EXPECT_EQ(finishes.size(), 1u);
  EXPECT_EQ(manager->PooledCount(kSpark), 0u) << "between steps the effect stays with the queue";
  scene.Run(0.5);
  ASSERT_EQ(finishes.size(), 2u);
  EXPECT_NEAR(finished_at[1].x, 50, 1e-6);
  EXPECT_EQ(manager->PooledCount(kSpark), 1u);
  EXPECT_TRUE(capture.Contains("[AbstractPfxManager] Pfx can not be loop, skip step"));
  EXPECT_EQ(manager->made, 1);
}

TEST_F(AbstractPfxManagerTest, LoopsStayUntilRecycledAndAPoolTakesAnEffectOnce) {
  platform::ScopedLogCapture capture;
  PfxInfo info = Move({100, 0, 0}, 0.5f);
  info.IsLoop = true;
  ASSERT_TRUE(manager->Show(info));
  // Two seconds are four lengths of the move, and still no finish is reported for a loop.
  scene.Run(2.0);
  EXPECT_TRUE(finishes.empty());
  EXPECT_TRUE(manager->IsShowing(info.Id));
  // With a null effect, the record's id has to be enough to find the playing one, so this must be
  // the same record that was shown.
  manager->RecyclePfx(info, nullptr, true);
  EXPECT_EQ(manager->PooledCount(kSpark), 1u);
  PfxBehaviour* pooled = manager->CreatePfx(PfxInfo(kSpark));
  ASSERT_NE(pooled, nullptr);
  manager->RecyclePfx(PfxInfo(kSpark), pooled, true);
  // The second return of the same effect is refused with a log. Accepting it would let two later
  // plays share one effect.
  manager->RecyclePfx(PfxInfo(kSpark), pooled, true);
  EXPECT_EQ(manager->PooledCount(kSpark), 1u);
  EXPECT_TRUE(capture.Contains("[AbstractPfxManager] The behaviour has been pushed, pfxType: 1"));
}

TEST_F(AbstractPfxManagerTest, DestroyedPooledEffectsAreSkippedAndUnloadEmptiesThePool) {
  manager->PreloadPfx(kSpark, 3, false);
  EXPECT_EQ(manager->PooledCount(kSpark), 3u);
  PfxBehaviour* first = manager->CreatePfx(PfxInfo(kSpark));
  manager->RecyclePfx(PfxInfo(kSpark), first, true);
  first->GetGameObject().Destroy();
  // A step of zero seconds lets the destruction take effect without moving the clock. The pool
  // then counts two of its three effects.
  scene.engine.Step(0.0);
  EXPECT_EQ(manager->PooledCount(kSpark), 2u);
  ASSERT_TRUE(manager->Show(Move({1, 0, 0}, 0.1f)));
  scene.Run(0.3);
  EXPECT_EQ(finishes.size(), 1u);
  // Still three: the play took a surviving pooled effect instead of making a fourth.
  EXPECT_EQ(manager->made, 3);
  // A negative count also clears the pool, which holds the two survivors here.
  manager->UnloadPfx(kSpark, -3);
  EXPECT_EQ(manager->PooledCount(kSpark), 0u);
}

TEST_F(AbstractPfxManagerTest, DelayedDestroyKeepsTheEffectShowingBeforeItIsPooled) {
  PfxInfo info = Move({10, 0, 0}, 0.2f);
  info.DelayDestroy = 0.5f;
  ASSERT_TRUE(manager->Show(info));
  // The move ends at 0.2 and the effect is held for 0.5 more, until 0.7. The checks fall at 0.3
  // and 0.8, on both sides of that moment.
  scene.Run(0.3);
  EXPECT_EQ(finishes.size(), 1u);
  EXPECT_TRUE(manager->IsShowing(info.Id));
  scene.Run(0.5);
  EXPECT_FALSE(manager->IsShowing(info.Id));
  EXPECT_EQ(manager->PooledCount(kSpark), 1u);
  // The next play takes the one pooled effect out. As its return is refused, the pool ends at 0
  // instead of 1.
  manager->recycle = false;
  PfxInfo again = Move({10, 0, 0}, 0.1f);
  ASSERT_TRUE(manager->Show(again));
  scene.Run(0.3);
  EXPECT_EQ(manager->PooledCount(kSpark), 0u) << "a refused recycle destroys the effect";
}

TEST_F(AbstractPfxManagerTest, SettingAssetsOverrideWhatTheySetAndFailuresAreLogged) {
  PfxInfoAsset asset;
  asset.Duration = 0.4f;
  asset.Motion = PfxMotion::Time;
  asset.Scale.IsEnable = true;
  asset.Scale.From = {0.5, 0.5, 0.5};
  asset.Scale.To = {2, 2, 2};
  manager->assets["Asset/Spark"] = asset;
  manager->AddInfoAssetDesc(kSpark, "Asset/Spark");
  manager->AddInfoAssetDesc(5, "Asset/Missing");
  PfxInfo info(kSpark);
  info.Duration = 3;
  info.DelayTime = 0.2f;
  // The asset sets a duration, so 0.4 replaces 3, but it sets no delay, so the record keeps its
  // own 0.2.
  manager->MatchingInfoAsset(info);
  EXPECT_FLOAT_EQ(info.Duration, 0.4f);
  EXPECT_FLOAT_EQ(info.DelayTime, 0.2f);
  EXPECT_TRUE(info.Scale.IsEnable);

  platform::ScopedLogCapture capture;
  // Type 5 has an asset path with nothing behind it, while type 6 was never registered; both give
  // null.
  EXPECT_EQ(manager->GetInfoAsset(5), nullptr);
  EXPECT_EQ(manager->GetInfoAsset(6), nullptr);
  EXPECT_FALSE(manager->Show(PfxInfo(9)));
  EXPECT_FALSE(manager->Show(PfxInfo(2)));
  // An effect passed as null is an error of its own; the overload without that argument finds an
  // effect by itself.
  EXPECT_FALSE(manager->Show(PfxInfo(kSpark), nullptr));
  std::vector<PfxInfo> empty;
  EXPECT_FALSE(manager->ShowQueue(empty));
  EXPECT_TRUE(capture.Contains("[AbstractPfxManager] Loading info asset 5 failed"));
  EXPECT_TRUE(capture.Contains("[AbstractPfxManager] Loading pfx 9 failed"));
  EXPECT_TRUE(capture.Contains("[AbstractPfxManager] Pfx 2 asset path is null"));
  EXPECT_TRUE(capture.Contains("[AbstractPfxManager] Pfx behaviour is null"));
  EXPECT_TRUE(capture.Contains("[AbstractPfxManager] Pfx info queue is null"));
}

TEST_F(AbstractPfxManagerTest, TwoRecordsGetTheirOwnIdsAndADuplicateIdIsRefused) {
  const PfxInfo first = Move({10, 0, 0}, 0.5f);
  const PfxInfo second = Move({20, 0, 0}, 0.5f);
  // The ids differ before anything is shown, so a record has its id from its creation and the
  // manager does not hand it out in Show.
  EXPECT_NE(first.Id, second.Id);
  EXPECT_TRUE(manager->Show(first));
  EXPECT_TRUE(manager->Show(second));
  platform::ScopedLogCapture capture;
  // The first record is still playing, so its id is taken and the count stays at two.
  EXPECT_FALSE(manager->Show(first));
  EXPECT_EQ(manager->ShowingCount(), 2u);
  scene.Run(0.6);
  EXPECT_EQ(finishes.size(), 2u);
  EXPECT_EQ(manager->PooledCount(kSpark), 2u);
}

}  // namespace
}  // namespace escape
