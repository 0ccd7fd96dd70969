/*
 * Tests how sequences place tweens, pauses and callbacks on one timeline and play them as the
 * tween manager is updated. Children are appended, joined or inserted, and the duration follows
 * from where the last of them ends. Sequences can be nested and looped, and one long update has to
 * give the same callbacks as many short ones. The expected values are worked out from linear eases
 * or taken at the ends of tweens.
 */
#include "TweenSteps.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(SequenceTest, IntervalMoveAndCallbackEndAtSevenTenths) {
  struct Sample {
    float time;
    float x;
    int callbacks;
    bool active;
  };
  TweenManager tweens;
  TweenedFloat x;
  int callbacks = 0;
  auto sequence = tweens.CreateSequence();
  sequence->AppendInterval(0.2f);
  auto move = tweens.To<float>(x.Getter(), x.Setter(), 10.0f, 0.5f);
  move->SetEase(EaseType::Linear);
  sequence->Append(move).AppendCallback([&] { ++callbacks; });
  EXPECT_NEAR(sequence->Duration(), 0.7f, 1e-6f);

  float now = 0.0f;
  // The move runs from 0.2 to 0.7, so at 0.45 it is halfway, (0.45 - 0.2) / 0.5 * 10 = 5, and at
  // 0.65 it is at 9. The last sample shows that nothing runs again after the end.
  for (const Sample& s :
       {Sample{0.1f, 0.0f, 0, true}, Sample{0.2f, 0.0f, 0, true}, Sample{0.45f, 5.0f, 0, true},
        Sample{0.65f, 9.0f, 0, true}, Sample{0.7f, 10.0f, 1, false}, Sample{1.5f, 10.0f, 1, false}}) {
    // The small slack absorbs rounding in the summed float steps, which could otherwise cause one
    // step too many.
    while (now < s.time - 1e-4f) {
      tweens.Update(0.05f, 0.05f);
      now += 0.05f;
    }
    EXPECT_NEAR(x.value, s.x, 1e-3f) << "at " << s.time;
    EXPECT_EQ(callbacks, s.callbacks) << "at " << s.time;
    EXPECT_EQ(sequence->IsActive(), s.active) << "at " << s.time;
  }
}

TEST(SequenceTest, JoinInsertAndInsertedCallbacks) {
  TweenManager tweens;
  TweenedFloat a;
  TweenedFloat b;
  TweenedFloat c;
  std::vector<std::string> calls;
  auto sequence = tweens.CreateSequence();
  // On the timeline a runs 0 to 1, b joins it at 0 and ends at 0.5, and c runs 0.8 to 1.2. The end
  // of c sets the duration, and the appended callback fires there and not at the end of a.
  sequence->Append(tweens.To<float>(a.Getter(), a.Setter(), 1.0f, 1.0f))
      .Join(tweens.To<float>(b.Getter(), b.Setter(), 1.0f, 0.5f))
      .Insert(0.8f, tweens.To<float>(c.Getter(), c.Setter(), 1.0f, 0.4f))
      .InsertCallback(0.3f, [&] { calls.push_back("0.3"); })
      .InsertCallback(0.0f, [&] { calls.push_back("0"); })
      .AppendCallback([&] { calls.push_back("end"); });
  EXPECT_NEAR(sequence->Duration(), 1.2f, 1e-6f);
  // An update of zero length still starts the sequence and fires the callback placed at 0.
  tweens.Update(0.0f, 0.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"0"}));
  tweens.Update(0.5f, 0.0f);
  EXPECT_FLOAT_EQ(b.value, 1.0f);
  EXPECT_GT(a.value, 0.0f);
  EXPECT_LT(a.value, 1.0f);
  // Before its start at 0.8 the inserted tween must not write its target at all.
  EXPECT_EQ(c.writes, 0);
  // One update jumped over 0.3 and the callback still ran. Callbacks fire by time: "0" was
  // inserted after "0.3".
  EXPECT_EQ(calls, (std::vector<std::string>{"0", "0.3"}));
  tweens.Update(0.7f, 0.0f);
  EXPECT_FLOAT_EQ(a.value, 1.0f);
  EXPECT_FLOAT_EQ(c.value, 1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"0", "0.3", "end"}));
}

TEST(SequenceTest, NestedSequencesPlayInsideTheirParent) {
  TweenManager tweens;
  TweenedFloat x;
  int inner_done = 0;
  int outer_done = 0;
  auto inner = tweens.CreateSequence();
  // The inner sequence lasts 0.1 + 0.2 = 0.3, which makes the outer one 0.2 + 0.3 = 0.5.
  inner->AppendInterval(0.1f).Append(tweens.To<float>(x.Getter(), x.Setter(), 1.0f, 0.2f)).OnComplete([&] {
    ++inner_done;
  });
  auto outer = tweens.CreateSequence();
  outer->AppendInterval(0.2f).Append(inner).AppendCallback([&] { ++outer_done; });
  EXPECT_NEAR(outer->Duration(), 0.5f, 1e-6f);
  EXPECT_TRUE(inner->IsNested());
  RunFor(tweens, 0.25f, 0.05f);
  // In the parent's time the inner tween starts at 0.2 + 0.1 = 0.3, so at 0.25 nothing has been
  // written.
  EXPECT_EQ(x.writes, 0);
  RunFor(tweens, 0.25f, 0.05f);
  EXPECT_FLOAT_EQ(x.value, 1.0f);
  EXPECT_EQ(inner_done, 1);
  EXPECT_EQ(outer_done, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST(SequenceTest, NestedDelaysAndLoopsCountInTheParentDuration) {
  TweenManager tweens;
  TweenedFloat x;
  auto pulse = tweens.To<float>(x.Getter(), x.Setter(), 1.0f, 0.12f);
  // The nested tween takes its delay and both loops along: 0.1 + 2 * 0.12 = 0.34, and the interval
  // brings the total to 0.4. The second Yoyo loop returns x to 0.
  pulse->SetLoops(2, LoopType::Yoyo).SetDelay(0.1f);
  auto sequence = tweens.CreateSequence();
  sequence->Append(pulse).AppendInterval(0.06f);
  EXPECT_NEAR(sequence->Duration(), 0.4f, 1e-6f);
  RunFor(tweens, 0.4f, 0.02f);
  EXPECT_FLOAT_EQ(x.value, 0.0f);
  EXPECT_FALSE(sequence->IsActive());
}

TEST(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
  TweenManager tweens;
  TweenedFloat x;
  int callbacks = 0;
  auto sequence = tweens.CreateSequence();
  auto move = tweens.To<float>(x.Getter(), x.Setter(), 1.0f, 0.5f);
  move->SetEase(EaseType::Linear);
  sequence->Append(move).AppendCallback([&] { ++callbacks; }).SetLoops(3);
  // 0.75 is one whole loop of 0.5 and half of the second: x is at 0.5 and the callback has run
  // once.
  tweens.Update(0.75f, 0.0f);
  EXPECT_NEAR(x.value, 0.5f, 1e-5f);
  EXPECT_EQ(callbacks, 1);
  // This update ends loops two and three together, and the callback has to run for both.
  tweens.Update(0.75f, 0.0f);
  EXPECT_FLOAT_EQ(x.value, 1.0f);
  EXPECT_EQ(callbacks, 3);
}

TEST(SequenceTest, YoyoSequencePlaysBackwards) {
  TweenManager tweens;
  TweenedFloat x;
  auto sequence = tweens.CreateSequence();
  auto move = tweens.To<float>(x.Getter(), x.Setter(), 1.0f, 1.0f);
  move->SetEase(EaseType::Linear);
  sequence->Append(move).SetLoops(2, LoopType::Yoyo);
  // 0.25 into the backward loop, x has come down from 1 to 0.75.
  tweens.Update(1.25f, 0.0f);
  EXPECT_NEAR(x.value, 0.75f, 1e-5f);
  tweens.Update(0.75f, 0.0f);
  EXPECT_FLOAT_EQ(x.value, 0.0f);
}

TEST(SequenceTest, RefusesChangesAfterStartAndTweensThatCannotBeNested) {
  ScopedLogCapture capture;
  TweenManager tweens;
  TweenedFloat x;
  auto running = tweens.To<float>(x.Getter(), x.Setter(), 1.0f, 1.0f);
  tweens.Update(0.1f, 0.0f);
  auto sequence = tweens.CreateSequence();
  // Both are refused: the first tween has already been updated and the second is null. The chain
  // goes on and the duration stays 0.
  sequence->Append(running).Append(nullptr);
  EXPECT_FALSE(running->IsNested());
  EXPECT_FLOAT_EQ(sequence->Duration(), 0.0f);
  auto other = tweens.CreateSequence();
  auto shared = tweens.To<float>(x.Getter(), x.Setter(), 1.0f, 1.0f);
  sequence->Append(shared);
  // A tween belongs to one sequence; this one was taken by the first.
  other->Append(shared);
  EXPECT_FLOAT_EQ(other->Duration(), 0.0f);
  tweens.Update(0.1f, 0.0f);
  // The update above has started the sequence, so the interval is refused and the duration stays
  // at the 1.0 of its tween.
  sequence->AppendInterval(1.0f);
  EXPECT_FLOAT_EQ(sequence->Duration(), 1.0f);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "cannot"));
}

TEST(SequenceTest, EndlessNestedTweenPlaysOnce) {
  ScopedLogCapture capture;
  TweenManager tweens;
  TweenedFloat x;
  auto spin = tweens.To<float>(x.Getter(), x.Setter(), 1.0f, 0.5f);
  // Endless loops would give the parent no finite duration, so one loop of 0.5 is counted and a
  // warning logged.
  spin->SetLoops(Tween::kEndless);
  auto sequence = tweens.CreateSequence();
  sequence->Append(spin);
  EXPECT_FLOAT_EQ(sequence->Duration(), 0.5f);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "endlessly"));
}

TEST(SequenceTest, EmptySequenceCompletesAtOnce) {
  TweenManager tweens;
  int completions = 0;
  // The returned handle is dropped at once; the manager keeps the sequence alive until it
  // completes.
  tweens.CreateSequence()->SetId("EscapeAnim").OnComplete([&] { ++completions; });
  tweens.Update(0.0f, 0.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace platform
