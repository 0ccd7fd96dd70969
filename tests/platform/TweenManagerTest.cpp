/*
 * Checks how a tween manager ends tweens early, whether by id, by target, all at once or by its
 * own destruction, and what happens when a callback calls back into the manager. Each test builds
 * its own manager and moves time only through Update, directly or through RunFor, so results
 * depend on the exact frame steps. Callbacks write to local counters or lists. Several tests reset
 * these after a few warm-up frames, so that the final checks see only what the kill or the lost
 * target caused.
 */
#include "TweenSteps.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

// A heap object with a weak liveness check, as scene objects give their tweens.
struct Box {
  float x = 0.0f;
};

// The check captures a weak pointer, so a tween that has this target does not keep the box alive.
// With a shared pointer in the lambda, box.reset() in the tests below would destroy nothing and
// the check would stay true. The raw address is what KillTarget is later given to find the tween.
TweenTarget TargetOf(const std::shared_ptr<Box>& box) {
  return TweenTarget(box.get(), [weak = std::weak_ptr<Box>(box)] { return !weak.expired(); });
}

struct RecordedSequence {
  std::shared_ptr<Sequence> sequence;
  std::vector<std::string> calls;
};

// interval 0.2, a 0.5 s move of `x` to 10, a callback; every tween callback is recorded.
void BuildRecordedSequence(TweenManager& tweens, TweenedFloat& x, RecordedSequence& out) {
  out.sequence = tweens.CreateSequence();
  auto move = tweens.To<float>(x.Getter(), x.Setter(), 10.0f, 0.5f);
  move->OnComplete([&out] { out.calls.push_back("move complete"); });
  // On the sequence's timeline the interval covers 0 to 0.2 s, the move 0.2 to 0.7 s, and the
  // callback sits at 0.7 s. Running 0.4 s therefore stops inside the move. The lambdas hold `out`
  // by reference, so it must stay in place while the sequence can still call them.
  out.sequence->AppendInterval(0.2f)
      .Append(move)
      .AppendCallback([&out] { out.calls.push_back("callback"); })
      .SetId("EscapeAnim")
      .OnUpdate([&out] { out.calls.push_back("update"); })
      .OnComplete([&out] { out.calls.push_back("complete"); })
      .OnKill([&out] { out.calls.push_back("kill"); });
}

TEST(TweenManagerTest, KillByIdWithoutCompletingCallsNothing) {
  TweenManager tweens;
  TweenedFloat x;
  RecordedSequence recorded;
  BuildRecordedSequence(tweens, x, recorded);
  RunFor(tweens, 0.4f, 0.1f);
  // The move is 0.2 s into its 0.5 s here. Its ease is left at the default, so the value is read
  // back instead of computed.
  const float stopped_at = x.value;
  recorded.calls.clear();

  // The count is 1 because the id belongs to the sequence; the move inside it stops along with it
  // and is not counted separately.
  EXPECT_EQ(tweens.Kill("EscapeAnim"), 1);
  RunFor(tweens, 1.0f, 0.1f);
  EXPECT_TRUE(recorded.calls.empty());
  EXPECT_FLOAT_EQ(x.value, stopped_at);
  EXPECT_FALSE(recorded.sequence->IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST(TweenManagerTest, KillByIdWithCompletingJumpsToTheEndOnce) {
  TweenManager tweens;
  TweenedFloat x;
  RecordedSequence recorded;
  BuildRecordedSequence(tweens, x, recorded);
  RunFor(tweens, 0.4f, 0.1f);
  recorded.calls.clear();

  // Completing plays the rest of the timeline in one jump: the nested move ends first, then the
  // callback at 0.7 s runs, then the sequence reports one update, its completion and its kill.
  EXPECT_EQ(tweens.Kill("EscapeAnim", true), 1);
  EXPECT_FLOAT_EQ(x.value, 10.0f);
  EXPECT_EQ(recorded.calls,
            (std::vector<std::string>{"move complete", "callback", "update", "complete", "kill"}));
  // Another second of frames must add nothing to the five recorded calls, which shows that the
  // sequence is no longer stepped.
  RunFor(tweens, 1.0f, 0.1f);
  EXPECT_EQ(recorded.calls.size(), 5u);
}

TEST(TweenManagerTest, KillWithCompletingBeforeTheDelayStillCompletes) {
  TweenManager tweens;
  int calls = 0;
  // The address of the counter serves as the id, so a tween can be found again without a name.
  tweens.DelayedCall(1.0f, [&] { ++calls; })->SetId(TweenId::Object(&calls));
  tweens.Update(0.5f, 0.5f);
  // Only 0.5 s of the 1 s delay has passed, yet a completing kill still runs the callback. A plain
  // kill drops it, as the delayed call test with a target shows.
  EXPECT_EQ(tweens.Kill(TweenId::Object(&calls), true), 1);
  EXPECT_EQ(calls, 1);
}

TEST(TweenManagerTest, KillByTargetReachesNestedTweensAndLeavesOthers) {
  TweenManager tweens;
  auto box = std::make_shared<Box>();
  auto other = std::make_shared<Box>();
  auto sequence = tweens.CreateSequence();
  // These lambdas share ownership of the box, so it cannot die during the test and only KillTarget
  // can stop the tween.
  auto nested = tweens.To<float>([box] { return box->x; }, [box](float v) { box->x = v; }, 1.0f, 1.0f);
  nested->SetTarget(TargetOf(box));
  sequence->Append(nested);
  auto untouched =
      tweens.To<float>([other] { return other->x; }, [other](float v) { other->x = v; }, 1.0f, 1.0f);
  untouched->SetTarget(TargetOf(other));
  tweens.Update(0.1f, 0.1f);

  // Only the nested tween has this target. Its sequence has none of its own and stays active even
  // though its one child is gone.
  EXPECT_EQ(tweens.KillTarget(box.get()), 1);
  EXPECT_FALSE(nested->IsActive());
  EXPECT_TRUE(sequence->IsActive());
  EXPECT_TRUE(untouched->IsActive());
  // A null target and an empty id match nothing. The sequence is still active with neither set, so
  // treating "none" as a match would end it here.
  EXPECT_EQ(tweens.KillTarget(nullptr), 0);
  EXPECT_EQ(tweens.Kill(TweenId()), 0);
}

TEST(TweenManagerTest, KillDelayedCallOfATargetBeforeItsDelayNeverCallsBack) {
  TweenManager tweens;
  auto box = std::make_shared<Box>();
  int calls = 0;
  tweens.DelayedCall(0.5f, [&] { ++calls; })->SetTarget(TargetOf(box));
  tweens.Update(0.2f, 0.2f);
  tweens.KillTarget(box.get());
  RunFor(tweens, 1.0f, 0.1f);
  EXPECT_EQ(calls, 0);
}

TEST(TweenManagerTest, TweenOnADestroyedTargetStopsWithoutCallingBack) {
  TweenManager tweens;
  auto box = std::make_shared<Box>();
  Box* raw = box.get();
  int calls = 0;
  // The setter uses the raw pointer: touching it after the box is gone would be caught by the sanitizer.
  auto tween = tweens.To<float>([raw] { return raw->x; }, [raw](float v) { raw->x = v; }, 1.0f, 1.0f);
  // Every callback of the tween raises the same counter, so one check covers them all, OnKill
  // included.
  tween->SetTarget(TargetOf(box)).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] {
    ++calls;
  });
  auto sequence = tweens.CreateSequence();
  auto nested = tweens.To<float>([raw] { return raw->x; }, [raw](float v) { raw->x = v; }, 1.0f, 1.0f);
  nested->SetTarget(TargetOf(box));
  // The sequence gets the target too, so it stops on its own account. In the next test only the
  // nested tween has one and the sequence plays on.
  sequence->Append(nested).SetTarget(TargetOf(box)).OnKill([&] { ++calls; });
  tweens.Update(0.1f, 0.1f);
  // The first frame has already counted an update, so the counter starts again before the box
  // goes.
  calls = 0;

  // This drops the last strong reference, so the weak check fails from the next frame on.
  box.reset();
  RunFor(tweens, 2.0f, 0.1f);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_FALSE(sequence->IsActive());
  EXPECT_FALSE(nested->IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST(TweenManagerTest, NestedTweenOfADeadTargetStopsWhileItsSequenceGoesOn) {
  TweenManager tweens;
  auto box = std::make_shared<Box>();
  Box* raw = box.get();
  int completions = 0;
  auto sequence = tweens.CreateSequence();
  auto nested = tweens.To<float>([raw] { return raw->x; }, [raw](float v) { raw->x = v; }, 1.0f, 0.5f);
  nested->SetTarget(TargetOf(box));
  sequence->Append(nested).AppendInterval(0.5f).OnComplete([&] { ++completions; });
  tweens.Update(0.1f, 0.1f);
  box.reset();
  // With the first frame this makes 1.1 s, past the sequence's 1.0 s length (0.5 s tween plus 0.5
  // s interval), so it completes even though the tween stopped early.
  RunFor(tweens, 1.0f, 0.1f);
  EXPECT_FALSE(nested->IsActive());
  EXPECT_EQ(completions, 1);
}

TEST(TweenManagerTest, CallbackKillingItsOwnTweenIsSafe) {
  TweenManager tweens;
  TweenedFloat x;
  int updates = 0;
  bool completed = false;
  auto tween = tweens.To<float>(x.Getter(), x.Setter(), 1.0f, 1.0f);
  tween->SetId("self");
  // The lambda holds a shared pointer to the tween that stores it, and it ends that tween while it
  // is itself running. The first frame must be the last: one update and, as the kill does not
  // complete, no OnComplete.
  tween->OnUpdate([&tweens, &updates, tween] {
    ++updates;
    tweens.Kill("self");
  });
  tween->OnComplete([&] { completed = true; });
  RunFor(tweens, 2.0f, 0.1f);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween->IsActive());
}

TEST(TweenManagerTest, CallbackCompletingItsOwnSequenceRunsEachCallbackOnce) {
  TweenManager tweens;
  TweenedFloat x;
  std::vector<std::string> calls;
  auto sequence = tweens.CreateSequence();
  sequence->AppendCallback([&] {
    calls.push_back("first");
    // This runs at time 0 of the sequence, inside the manager's update. The jump to the end must
    // not run the current callback again, and the interrupted update must not repeat "last" or
    // "complete" when it resumes.
    tweens.Kill("seq", true);
  });
  sequence->Append(tweens.To<float>(x.Getter(), x.Setter(), 1.0f, 1.0f))
      .AppendCallback([&] { calls.push_back("last"); })
      .SetId("seq")
      .OnComplete([&] { calls.push_back("complete"); })
      .OnKill([&] { calls.push_back("kill"); });
  RunFor(tweens, 2.0f, 0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "last", "complete", "kill"}));
  EXPECT_FLOAT_EQ(x.value, 1.0f);
}

TEST(TweenManagerTest, CallbackStartingTweensRunsThemFromTheNextUpdate) {
  TweenManager tweens;
  TweenedFloat x;
  std::shared_ptr<Tweener> started;
  tweens.DelayedCall(0.1f, [&] {
    started = tweens.To<float>(x.Getter(), x.Setter(), 1.0f, 0.2f);
    started->SetEase(EaseType::Linear);
  });
  tweens.Update(0.1f, 0.1f);
  ASSERT_TRUE(started);
  // A tween made during an update waits for the next one, so nothing is written yet. The next 0.1
  // s frame is half of its 0.2 s, hence 0.5.
  EXPECT_EQ(x.writes, 0);
  EXPECT_EQ(tweens.ActiveCount(), 1);
  tweens.Update(0.1f, 0.1f);
  EXPECT_NEAR(x.value, 0.5f, 1e-5f);
}

TEST(TweenManagerTest, CallbackKillingAllFromInsideAnUpdate) {
  TweenManager tweens;
  TweenedFloat a;
  TweenedFloat b;
  auto first = tweens.To<float>(a.Getter(), a.Setter(), 1.0f, 1.0f);
  auto second = tweens.To<float>(b.Getter(), b.Setter(), 1.0f, 1.0f);
  // The first tween is stepped before the second, so KillAll runs before the second has had its
  // turn in this frame. That one must be skipped without a single write.
  first->OnUpdate([&tweens] { tweens.KillAll(); });
  tweens.Update(0.1f, 0.1f);
  EXPECT_FALSE(first->IsActive());
  EXPECT_FALSE(second->IsActive());
  EXPECT_EQ(b.writes, 0);
}

TEST(TweenManagerTest, UpdateFromInsideACallbackIsIgnored) {
  ScopedLogCapture capture;
  TweenManager tweens;
  int calls = 0;
  tweens.DelayedCall(0.0f, [&] {
    ++calls;
    // The nested call is dropped with a warning and does not step the tweens a second time.
    tweens.Update(1.0f, 1.0f);
  });
  tweens.Update(0.1f, 0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "inside a tween callback"));
}

TEST(TweenManagerTest, ExceedingTheCapacityGrowsWithALogLine) {
  ScopedLogCapture capture;
  TweenManager tweens;
  tweens.SetCapacity(2, 1);
  int completions = 0;
  for (int i = 0; i < 3; ++i) {
    tweens.DelayedCall(0.1f, [&] { ++completions; });
  }
  tweens.CreateSequence();
  tweens.CreateSequence();
  // The third tween takes the capacity from 2 to 4 and the second sequence takes it from 1 to 2.
  // The update below shows that tweens made before the growth still run.
  EXPECT_EQ(tweens.TweenCapacity(), 4);
  EXPECT_EQ(tweens.SequenceCapacity(), 2);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "more than 2 tweens"));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "more than 1 sequences"));
  tweens.Update(0.1f, 0.1f);
  EXPECT_EQ(completions, 3);
}

TEST(TweenManagerTest, CurrentIsTheNewestLiveManager) {
  auto first = std::make_unique<TweenManager>();
  auto second = std::make_unique<TweenManager>();
  EXPECT_EQ(TweenManager::Current(), second.get());
  // Destroying an older manager leaves the newer one current; only when the last one goes does
  // Current return null.
  first.reset();
  EXPECT_EQ(TweenManager::Current(), second.get());
  second.reset();
  EXPECT_EQ(TweenManager::Current(), nullptr);
}

TEST(TweenManagerTest, GoingAwayLetsGoOfTweensThatHoldThemselves) {
  std::weak_ptr<Tweener> watched;
  {
    TweenManager tweens;
    auto tween = tweens.DelayedCall(1.0f, nullptr);
    // The callback owns the tween that stores it, a cycle that reference counting cannot break.
    // The delay is still running when the manager goes, so the weak pointer expires only if the
    // manager's end releases the callback.
    tween->OnComplete([tween] { tween->SetDelay(0.0f); });
    watched = tween;
    tweens.Update(0.1f, 0.1f);
  }
  EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace platform
