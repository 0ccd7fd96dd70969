/*
 * Checks the timing and values of single tweens: easing, delays, loops, clocks, integer delivery,
 * callback order and exceptions. Each test starts a tween on a local value, passes chosen time
 * steps to Update and compares the value written by the setter, or the recorded calls, with
 * numbers worked out by hand. Linear easing is set wherever a value between start and end is
 * checked exactly, because the default ease is a different curve. Update takes scaled time first
 * and real time second, and most tests advance only the first.
 */
#include "TweenSteps.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

struct Sample {
  float time;
  float expected;
};

TEST(TweenerTest, FloatTweenFollowsItsEaseOnSampledTimes) {
  TweenManager tweens;
  TweenedFloat x;
  tweens.To<float>(x.Getter(), x.Setter(), 10.0f, 1.0f)->SetEase(EaseType::InQuad);
  float now = 0.0f;
  for (const Sample& sample :
       {Sample{0.25f, 0.625f}, Sample{0.5f, 2.5f}, Sample{0.75f, 5.625f}, Sample{1.0f, 10.0f}}) {
    // Update takes a step, not a point in time, so the difference from the last sample is passed.
    // InQuad squares the fraction: at 0.25 it gives 0.0625, times 10 is 0.625.
    tweens.Update(sample.time - now, 0.0f);
    now = sample.time;
    EXPECT_NEAR(x.value, sample.expected, 1e-4f) << "at " << sample.time;
  }
}

TEST(TweenerTest, DefaultEaseAndRelativeEnd) {
  TweenManager tweens;
  TweenedFloat x{.value = 2.0f};
  tweens.To<float>(x.Getter(), x.Setter(), 4.0f, 1.0f)->SetRelative();
  tweens.Update(0.5f, 0.0f);
  // The expected value comes from the default ease itself, so the test holds whichever curve is
  // the default. The relative end is 2 + 4 = 6.
  EXPECT_NEAR(x.value, 2.0f + 4.0f * Ease(Ease::kDefault).Evaluate(0.5f), 1e-5f);
  tweens.Update(0.5f, 0.0f);
  EXPECT_FLOAT_EQ(x.value, 6.0f);
}

TEST(TweenerTest, StartValueIsReadWhenTheDelayEnds) {
  TweenManager tweens;
  TweenedFloat x;
  tweens.To<float>(x.Getter(), x.Setter(), 10.0f, 1.0f)->SetEase(EaseType::Linear).SetDelay(0.5f);
  tweens.Update(0.25f, 0.0f);
  EXPECT_EQ(x.writes, 0);
  x.value = 5.0f;
  // The first 0.25 s finishes the delay and the other 0.5 s plays in the same frame. Halfway from
  // 5 to 10 is 7.5; a start value read at creation would have given 5.
  tweens.Update(0.75f, 0.0f);
  EXPECT_NEAR(x.value, 7.5f, 1e-5f);
}

TEST(TweenerTest, VectorAndColourTweens) {
  TweenManager tweens;
  Vector2 flat;
  Vector3 point;
  Color tint{1.0f, 1.0f, 1.0f, 1.0f};
  tweens.To<Vector2>([&] { return flat; }, [&](Vector2 v) { flat = v; }, {2.0f, 4.0f}, 1.0f)
      ->SetEase(EaseType::Linear);
  tweens.To<Vector3>([&] { return point; }, [&](Vector3 v) { point = v; }, {1.0f, 2.0f, 3.0f}, 1.0f)
      ->SetEase(EaseType::Linear);
  tweens.To<Color>([&] { return tint; }, [&](Color c) { tint = c; }, {1.0f, 1.0f, 1.0f, 0.0f}, 1.0f)
      ->SetEase(EaseType::Linear);
  tweens.Update(0.5f, 0.0f);
  // Exact comparison works because half of each of these end values has an exact binary form.
  EXPECT_EQ(flat, (Vector2{1.0f, 2.0f}));
  EXPECT_EQ(point, (Vector3{0.5f, 1.0f, 1.5f}));
  EXPECT_FLOAT_EQ(tint.a, 0.5f);
  EXPECT_FLOAT_EQ(tint.r, 1.0f);
}

TEST(TweenerTest, AlphaFadeMovesOnlyTheAlpha) {
  TweenManager tweens;
  Color tint{0.2, 0.4, 0.6, 1.0};
  tweens.ToAlpha([&] { return tint; }, [&](Color c) { tint = c; }, 0.0, 1.0f)->SetEase(EaseType::Linear);
  tweens.Update(0.5, 0.0);
  EXPECT_DOUBLE_EQ(tint.a, 0.5);
  tint.r = 0.9;  // changed by someone else while fading
  // The fade has to read the colour again each frame and replace only its alpha. Writing back a
  // colour stored at the start would return red to 0.2.
  tweens.Update(0.5, 0.0);
  EXPECT_DOUBLE_EQ(tint.a, 0.0);
  EXPECT_DOUBLE_EQ(tint.r, 0.9);
  EXPECT_DOUBLE_EQ(tint.g, 0.4);
}

TEST(TweenerTest, IntTweenRoundsToNearestWithHalvesAwayFromZero) {
  struct Case {
    int from;
    int to;
    float duration;
    float time;
    int expected;
  };
  // The countdown of a day and an hour switches from its first number half a second in.
  for (const Case& c : {Case{0, 10, 1.0f, 0.04f, 0}, Case{0, 10, 1.0f, 0.05f, 1}, Case{0, 10, 1.0f, 0.06f, 1},
                        Case{0, -10, 1.0f, 0.05f, -1}, Case{90000, 0, 90000.0f, 0.4f, 90000},
                        Case{90000, 0, 90000.0f, 0.6f, 89999}, Case{90000, 0, 90000.0f, 1.0f, 89999}}) {
    TweenManager tweens;
    int value = c.from;
    tweens.ToInt([&] { return value; }, [&](int v) { value = v; }, c.to, c.duration)
        ->SetEase(EaseType::Linear);
    // Rounding applies to the eased value: 0.05 s of 0 to 10 is 0.5 and becomes 1, and its mirror
    // image becomes -1. In the countdown 0.4 s gives 89999.6, still 90000, while 0.6 s gives
    // 89999.4, so 89999.
    tweens.Update(c.time, 0.0f);
    EXPECT_EQ(value, c.expected) << c.from << " -> " << c.to << " at " << c.time;
  }
}

TEST(TweenerTest, CounterDeliversEachShownNumberOnceStartingWithTheFirst) {
  TweenManager tweens;
  std::vector<int> delivered;
  tweens.ToInt([] { return 0; }, [&](int v) { delivered.push_back(v); }, 3, 3.0f, IntDelivery::OnChange)
      ->SetEase(EaseType::Linear);
  // These 180 frames yield only four deliveries. The first 0 is delivered although it equals the
  // start value, so a counter label is filled from the beginning.
  RunFor(tweens, 3.0f);
  EXPECT_EQ(delivered, (std::vector<int>{0, 1, 2, 3}));
}

TEST(TweenerTest, EveryWholeValueIsDeliveredWhenFramesSkipNumbers) {
  TweenManager tweens;
  std::vector<int> delivered;
  tweens
      .ToInt([] { return 0; }, [&](int v) { delivered.push_back(v); }, 10, 1.0f, IntDelivery::EveryWholeValue)
      ->SetEase(EaseType::Linear);
  // This one frame lands at about 4.5 of 10, so it has to deliver all the numbers passed on the
  // way. The second frame goes on from there without repeating or missing any.
  tweens.Update(0.45f, 0.0f);
  tweens.Update(0.55f, 0.0f);
  EXPECT_EQ(delivered, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(TweenerTest, EveryUpdateDeliversRepeats) {
  TweenManager tweens;
  std::vector<int> delivered;
  // No delivery mode is given, so the default applies: each update calls the setter, even when the
  // number stays 5.
  tweens.ToInt([] { return 5; }, [&](int v) { delivered.push_back(v); }, 5, 0.2f);
  tweens.Update(0.1f, 0.0f);
  tweens.Update(0.1f, 0.0f);
  EXPECT_EQ(delivered, (std::vector<int>{5, 5}));
}

TEST(TweenerTest, YoyoScaleOfTwoLoopsReturnsToTheStart) {
  TweenManager tweens;
  Vector3 scale{1.0f, 1.0f, 1.0f};
  auto pulse =
      tweens.To<Vector3>([&] { return scale; }, [&](Vector3 v) { scale = v; }, {1.07f, 1.07f, 1.07f}, 0.12f);
  // One loop is one way, 0.12 s, so up and back take the 0.24 s that Duration reports. The samples
  // fall in the middle and at the end of each way, and after an even number of loops the value is
  // back at its start.
  pulse->SetEase(EaseType::Linear).SetLoops(2, LoopType::Yoyo);
  EXPECT_FLOAT_EQ(pulse->Duration(), 0.24f);
  tweens.Update(0.06f, 0.0f);
  EXPECT_NEAR(scale.x, 1.035f, 1e-5f);
  tweens.Update(0.06f, 0.0f);
  EXPECT_NEAR(scale.x, 1.07f, 1e-5f);
  tweens.Update(0.06f, 0.0f);
  EXPECT_NEAR(scale.x, 1.035f, 1e-5f);
  tweens.Update(0.06f, 0.0f);
  EXPECT_FLOAT_EQ(scale.x, 1.0f);
  EXPECT_FALSE(pulse->IsActive());
}

TEST(TweenerTest, RestartAndIncrementalLoops) {
  struct Case {
    LoopType type;
    float after_one_and_half_loops;
    float at_end;
  };
  // After 1.5 loops, Restart is halfway through a new pass, Yoyo is halfway back, and Incremental
  // has added half a pass to a full one. Yoyo ends on the end value because the loop count is odd.
  for (const Case& c : {Case{LoopType::Restart, 0.5f, 1.0f}, Case{LoopType::Yoyo, 0.5f, 1.0f},
                        Case{LoopType::Incremental, 1.5f, 3.0f}}) {
    TweenManager tweens;
    TweenedFloat x;
    int steps = 0;
    tweens.To<float>(x.Getter(), x.Setter(), 1.0f, 1.0f)
        ->SetEase(EaseType::Linear)
        .SetLoops(3, c.type)
        .OnStepComplete([&] { ++steps; });
    tweens.Update(1.5f, 0.0f);
    EXPECT_NEAR(x.value, c.after_one_and_half_loops, 1e-5f);
    EXPECT_EQ(steps, 1);
    // This single step crosses the ends of the second and third loops, so OnStepComplete has to
    // run twice, taking the count from 1 to 3.
    tweens.Update(1.5f, 0.0f);
    EXPECT_NEAR(x.value, c.at_end, 1e-5f);
    EXPECT_EQ(steps, 3);
  }
}

TEST(TweenerTest, EndlessLoopsNeverComplete) {
  TweenManager tweens;
  TweenedFloat angle;
  int steps = 0;
  bool completed = false;
  auto spin = tweens.To<float>(angle.Getter(), angle.Setter(), 100.0f, 1.0f);
  spin->SetEase(EaseType::Linear).SetLoops(Tween::kEndless, LoopType::Incremental).OnStepComplete([&] {
    ++steps;
  });
  spin->OnComplete([&] { completed = true; });
  // 21 frames of 0.5 s make ten full passes of 100 and half of another, hence 1050 and ten step
  // callbacks.
  RunFor(tweens, 10.5f, 0.5f);
  EXPECT_NEAR(angle.value, 1050.0f, 1e-2f);
  EXPECT_EQ(steps, 10);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(spin->IsPlaying());
  EXPECT_TRUE(std::isinf(spin->Duration()));
}

TEST(TweenerTest, InvalidLoopCountPlaysOnceWithAWarning) {
  ScopedLogCapture capture;
  TweenManager tweens;
  TweenedFloat x;
  auto tween = tweens.To<float>(x.Getter(), x.Setter(), 1.0f, 1.0f);
  // Zero loops is not taken as endless, which has its own constant. The tween keeps a single pass
  // of 1 s and a warning is logged.
  tween->SetLoops(0);
  EXPECT_FLOAT_EQ(tween->Duration(), 1.0f);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "loop count 0"));
}

TEST(TweenerTest, ScaledAndRealClocks) {
  TweenManager tweens;
  TweenedFloat scaled;
  TweenedFloat real;
  tweens.To<float>(scaled.Getter(), scaled.Setter(), 1.0f, 1.0f)->SetEase(EaseType::Linear);
  tweens.To<float>(real.Getter(), real.Setter(), 1.0f, 1.0f)
      ->SetEase(EaseType::Linear)
      .SetClock(TweenClock::Real);
  // A scaled step of zero holds the first tween at its start while the one on the real clock moves
  // on by half a second.
  tweens.Update(0.0f, 0.5f);  // paused game time
  EXPECT_FLOAT_EQ(scaled.value, 0.0f);
  EXPECT_FLOAT_EQ(real.value, 0.5f);
}

TEST(TweenerTest, DurationElapsedAndRemainingQueries) {
  struct QuerySample {
    float time;
    float elapsed;
    float remaining;
    bool playing;
  };
  TweenManager tweens;
  TweenedFloat x;
  auto tween = tweens.To<float>(x.Getter(), x.Setter(), 1.0f, 0.5f);
  tween->SetDelay(0.3f).SetLoops(2);
  EXPECT_FLOAT_EQ(tween->Delay(), 0.3f);
  EXPECT_FLOAT_EQ(tween->Duration(), 1.0f);
  EXPECT_FLOAT_EQ(tween->Duration(false), 0.5f);
  float now = 0.0f;
  // Remaining includes what is left of the delay: at 0.1 s that is 0.2 plus two loops of 0.5, so
  // 1.2. At 0.3 s the delay has just ended, so the tween counts as playing with nothing elapsed.
  for (const QuerySample& s : {QuerySample{0.1f, 0.0f, 1.2f, false}, QuerySample{0.3f, 0.0f, 1.0f, true},
                               QuerySample{0.9f, 0.6f, 0.4f, true}}) {
    tweens.Update(s.time - now, 0.0f);
    now = s.time;
    EXPECT_NEAR(tween->Elapsed(), s.elapsed, 1e-5f) << "at " << s.time;
    EXPECT_NEAR(tween->Remaining(), s.remaining, 1e-5f) << "at " << s.time;
    EXPECT_EQ(tween->IsPlaying(), s.playing) << "at " << s.time;
  }
  // Passing false leaves out finished loops: 0.6 s elapsed minus one loop of 0.5 s.
  EXPECT_NEAR(tween->Elapsed(false), 0.1f, 1e-5f);
  EXPECT_EQ(tween->CompletedLoops(), 1);
  EXPECT_TRUE(tween->IsActive());
}

TEST(TweenerTest, CallbacksRunInOrder) {
  TweenManager tweens;
  TweenedFloat x;
  std::vector<std::string> calls;
  tweens.To<float>(x.Getter(), x.Setter(), 1.0f, 0.2f)
      ->OnStart([&] { calls.push_back("start"); })
      .OnUpdate([&] { calls.push_back("update"); })
      .OnStepComplete([&] { calls.push_back("step"); })
      .OnComplete([&] { calls.push_back("complete"); })
      .OnKill([&] { calls.push_back("kill"); });
  tweens.Update(0.1f, 0.0f);
  tweens.Update(0.1f, 0.0f);
  // The tween finished on the second update, so this one must add no calls. The end of the last
  // loop is reported before the completion, and the kill comes last.
  tweens.Update(0.1f, 0.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "step", "complete", "kill"}));
}

TEST(TweenerTest, DelayedCallRunsOnceAfterItsDelay) {
  TweenManager tweens;
  int calls = 0;
  auto call = tweens.DelayedCall(0.5f, [&] { ++calls; });
  RunFor(tweens, 0.4f, 0.1f);
  EXPECT_EQ(calls, 0);
  // Two more frames take the time to 0.6 s, clear of the 0.5 s mark, so rounding in the summed
  // steps cannot decide the result.
  RunFor(tweens, 0.2f, 0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(call->IsActive());
  RunFor(tweens, 1.0f, 0.1f);
  EXPECT_EQ(calls, 1);
}

TEST(TweenerTest, ZeroDurationTweenCompletesOnItsFirstUpdate) {
  TweenManager tweens;
  TweenedFloat x;
  int completions = 0;
  tweens.To<float>(x.Getter(), x.Setter(), 3.0f, 0.0f)->OnComplete([&] { ++completions; });
  // Even a step of zero seconds finishes a tween without duration, and the end value is written
  // before the test reads it.
  tweens.Update(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(x.value, 3.0f);
  EXPECT_EQ(completions, 1);
}

TEST(TweenerTest, CallbackExceptionIsLoggedAndTheTweenGoesOn) {
  ScopedLogCapture capture;
  TweenManager tweens;
  TweenedFloat x;
  bool completed = false;
  tweens.To<float>(x.Getter(), x.Setter(), 1.0f, 0.2f)
      ->OnUpdate([] { throw std::runtime_error("label gone"); })
      .OnComplete([&] { completed = true; });
  RunFor(tweens, 0.2f, 0.1f);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "label gone"));
}

TEST(TweenerTest, SetterExceptionStopsThatTweenOnly) {
  ScopedLogCapture capture;
  TweenManager tweens;
  TweenedFloat other;
  // Unlike a failing callback, a failing setter ends its tween. The broken tween is made first, so
  // progress of the other one in the same Update shows that the manager carried on with the rest.
  auto broken = tweens.To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); },
                                 1.0f, 1.0f);
  tweens.To<float>(other.Getter(), other.Setter(), 1.0f, 1.0f);
  tweens.Update(0.5f, 0.0f);
  EXPECT_FALSE(broken->IsActive());
  EXPECT_GT(other.value, 0.0f);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "bad setter"));
}

}  // namespace
}  // namespace platform
