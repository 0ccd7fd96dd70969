/*
 * Runs alerts on a stepped engine with a manual wall clock and checks when, in which order and
 * whether their callbacks fire. Callbacks usually write a word to a journal, which the tests
 * compare after each step. Alerts due in a frame run in deadline order within that step, and a
 * deadline must lie strictly before the frame's reading. Further tests cover cancelling, throwing
 * callbacks, destroyed owners, replaced managers and scene changes. The last one uses the same
 * fixed clock for TimeTool's current time and its fallback on broken text.
 */
#include "framework/TimeTool.h"
#include "framework/TimerManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ManualWallClock.h"
#include "platform/task/Task.h"
#include "platform/task/TaskAwaitables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace escape {
namespace {

// Has no end of its own and counts one per resumed frame. The counter is held by reference, so it
// must stay alive while frames are stepped.
platform::Task CountFrames(int& frames) {
  while (true) {
    co_await platform::NextFrame();
    ++frames;
  }
}

constexpr std::int64_t kStartUtcSeconds = 1767225600;  // 2026-01-01 00:00:00 UTC

class TimerManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The id counter outlives a manager, so without this reset the exact ids expected below would
    // depend on earlier tests.
    TimerManager::ResetIdCounter();
    // The clock starts at a fixed UTC time in milliseconds, with local time 3600 s ahead, so
    // midnight UTC reads as 01:00:00 locally.
    engine_.SetWallClock(
        std::make_unique<platform::ManualWallClock>(kStartUtcSeconds * 1000, 3600, &engine_.GetClock()));
  }

  SafeCallback<> Note(std::string text) {
    return SafeCallback<>([this, text] { journal_.push_back(text); });
  }

  // Declared before the engine and therefore destroyed after it, so the journal is still there
  // while the engine and its callbacks are torn down.
  std::vector<std::string> journal_;
  platform::Engine engine_;
};

TEST_F(TimerManagerTest, AlertsRunInDeadlineOrderAndEqualDeadlinesNewestFirst) {
  TimerManager& timers = TimerManager::Instance();
  timers.SetupAlert(2.0, Note("later"));
  timers.SetupAlert(1.0, Note("first set"));
  timers.SetupAlert(1.0, Note("second set"));

  engine_.Step(1.5);
  // Both one-second alerts are due in the same step; with equal deadlines the one set up last runs
  // first.
  EXPECT_EQ(journal_, (std::vector<std::string>{"second set", "first set"}));
  engine_.Step(1.0);
  EXPECT_EQ(journal_.back(), "later");
  EXPECT_EQ(timers.PendingCount(), 0u);
}

TEST_F(TimerManagerTest, ADeadlineEqualToTheFrameReadingWaitsForTheNextFrame) {
  TimerManager::Instance().SetupAlert(1.0, Note("due"));
  // The reading is now exactly 1.0, equal to the deadline, which does not yet count as due.
  engine_.Step(1.0);
  EXPECT_TRUE(journal_.empty());
  engine_.Step(0.01);
  EXPECT_EQ(journal_, (std::vector<std::string>{"due"}));
}

TEST_F(TimerManagerTest, RealTimeCountsAndTheTimeScaleDoesNot) {
  engine_.GetClock().SetTimeScale(0.25);
  TimerManager::Instance().SetupAlert(0.5, Note("real"));
  // At a scale of 0.25 this step is only 0.15 s of scaled time, well short of 0.5, so the alert
  // can only have fired on real time.
  engine_.Step(0.6);
  EXPECT_EQ(journal_, (std::vector<std::string>{"real"}));
}

TEST_F(TimerManagerTest, UtcAlertsInThePastRunAtOnceAndTheCurrentSecondRunsNextFrame) {
  TimerManager& timers = TimerManager::Instance();
  // A time already past runs the callback inside the call and returns 0, as nothing is left to
  // cancel. It uses up no id: the next alert gets 1.
  EXPECT_EQ(timers.SetupAlertUTC(kStartUtcSeconds - 1, Note("past")), 0);
  EXPECT_EQ(journal_, (std::vector<std::string>{"past"}));

  const int now_id = timers.SetupAlertUTC(kStartUtcSeconds, Note("now"));
  const int later_id = timers.SetupAlertUTC(kStartUtcSeconds + 10, Note("in ten seconds"));
  EXPECT_EQ(now_id, 1);
  EXPECT_EQ(later_id, 2);
  engine_.Step(0.01);
  EXPECT_EQ(journal_.back(), "now");
  engine_.Step(9.0);
  // 9.01 s have passed, so the journal still holds just "past" and "now"; the next step brings it
  // to 10.01 s.
  EXPECT_EQ(journal_.size(), 2u);
  engine_.Step(1.0);
  EXPECT_EQ(journal_.back(), "in ten seconds");
}

TEST_F(TimerManagerTest, CancelAndResetDropAlertsAndUnknownIdsChangeNothing) {
  TimerManager& timers = TimerManager::Instance();
  const int cancelled = timers.SetupAlert(0.5, Note("cancelled"));
  timers.SetupAlert(0.5, Note("kept"));
  timers.CancelAlert(cancelled);
  // A repeated cancel, the id 0 and an id never given out all do nothing, and the other alert with
  // the same deadline still runs.
  timers.CancelAlert(cancelled);
  timers.CancelAlert(0);
  timers.CancelAlert(999);
  engine_.Step(1.0);
  EXPECT_EQ(journal_, (std::vector<std::string>{"kept"}));

  timers.SetupAlert(0.5, Note("reset"));
  timers.ResetAll();
  engine_.Step(1.0);
  EXPECT_EQ(journal_.size(), 1u);
}

TEST_F(TimerManagerTest, CallbacksMaySetUpAndCancelWhileTheDueAlertsRun) {
  TimerManager& timers = TimerManager::Instance();
  // Captured by reference, because the second alert's id is only known after the first callback
  // has been set up.
  int victim = 0;
  timers.SetupAlert(0.2, SafeCallback<>([&] {
                      journal_.push_back("first");
                      timers.CancelAlert(victim);
                      timers.SetupAlert(0.0, Note("set up by a callback"));
                    }));
  victim = timers.SetupAlert(0.3, Note("cancelled by a callback"));

  engine_.Step(1.0);
  // Both alerts were due in this step, yet the cancelled one does not run. The new alert has a
  // delay of 0, so its deadline equals this frame's reading and it waits for the next frame.
  EXPECT_EQ(journal_, (std::vector<std::string>{"first"}));
  engine_.Step(0.01);
  EXPECT_EQ(journal_, (std::vector<std::string>{"first", "set up by a callback"}));
}

TEST_F(TimerManagerTest, AThrowingCallbackEndsTheFrameAndTheRestRunNextFrame) {
  TimerManager& timers = TimerManager::Instance();
  timers.SetupAlert(0.1, [] { throw std::runtime_error("alert failed"); });
  timers.SetupAlert(0.2, Note("after the throw"));

  platform::ScopedLogCapture capture;
  engine_.Step(1.0);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "alert failed"));
  EXPECT_TRUE(journal_.empty());
  // The alert that threw is already gone and will not be retried; the one left is the alert behind
  // it, which was due in the same frame.
  EXPECT_EQ(timers.PendingCount(), 1u);
  engine_.Step(0.01);
  EXPECT_EQ(journal_, (std::vector<std::string>{"after the throw"}));
}

TEST_F(TimerManagerTest, AnAlertOfADestroyedOwnerIsDroppedWithAWarning) {
  platform::GameObject& dialog = engine_.CreateObject("RewardDialog");
  TimerManager::Instance().SetupAlert(0.5,
                                      SafeCallback<>(dialog.Handle(), [this] { journal_.push_back("x"); }));
  dialog.Destroy();
  // Destruction completes at the end of a frame, so this step removes the owner well before the
  // alert falls due at 0.5 s.
  engine_.Step(0.1);
  platform::ScopedLogCapture capture;
  engine_.Step(1.0);
  EXPECT_TRUE(journal_.empty());
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "alert 1 dropped"));
}

TEST_F(TimerManagerTest, IdsAreNeverReusedAcrossManagersAndABadDelayIsRefused) {
  EXPECT_EQ(TimerManager::Instance().SetupAlert(5.0, Note("lost with the manager")), 1);
  TimerManager::Instance().Dispose();
  engine_.Step(0.1);
  TimerManager& fresh = TimerManager::Instance();
  EXPECT_EQ(fresh.PendingCount(), 0u);
  // The new manager starts with no alerts but continues the numbering, so an old id can never
  // cancel a new alert.
  EXPECT_EQ(fresh.SetupAlert(1.0, Note("fresh")), 2);

  platform::ScopedLogCapture capture;
  // A delay that is not a number is refused with 0 and takes no id, which is why the next alert
  // gets 3. An empty callback is accepted and simply does nothing when due.
  EXPECT_EQ(fresh.SetupAlert(std::nan(""), Note("never")), 0);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "SetupAlert"));
  EXPECT_EQ(fresh.SetupAlert(1.0, SafeCallback<>()), 3);
  engine_.Step(10.0);
  EXPECT_EQ(journal_, (std::vector<std::string>{"fresh"}));
}

TEST_F(TimerManagerTest, AlertsAndHostedTasksOutliveASceneChange) {
  TimerManager& timers = TimerManager::Instance();
  int frames = 0;
  timers.StartTask(CountFrames(frames));
  timers.SetupAlert(1.0, Note("after the scene change"));
  engine_.LoadScene("Level");
  engine_.Step(0.6);
  // The two steps add up to 1.2 s, past the one-second deadline set before the scene change.
  engine_.Step(0.6);
  EXPECT_EQ(journal_, (std::vector<std::string>{"after the scene change"}));
  EXPECT_GE(frames, 1);
  EXPECT_EQ(&TimerManager::Instance(), &timers);
}

TEST_F(TimerManagerTest, ClockReadingsAndBrokenDateTextsFallBackToLocalNow) {
  EXPECT_EQ(TimeTool::TotalSeconds(TimeTool::UtcNow()), kStartUtcSeconds);
  EXPECT_EQ(TimeTool::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(TimeTool::ToStringFull(TimeTool::Now()), "20260101010000");

  platform::ScopedLogCapture capture;
  const DateTime fallback = TimeTool::GetDateTimeByString("2026-13", "yyyyMMdd", false);
  // The clock moves only with engine steps, so a second reading of Now equals the one used as the
  // fallback.
  EXPECT_EQ(fallback, TimeTool::Now());
  EXPECT_EQ(fallback.Kind(), DateTimeKind::Local);
  EXPECT_TRUE(
      capture.Contains(platform::LogLevel::Error, "时间配置错误 timeInfo：2026-13 timeType：yyyyMMdd"));

  // The last argument picks the label: true gives Local, even with a UTC value passed first, and
  // false gives Unspecified.
  const DateTime parsed = TimeTool::ParseFull(TimeTool::ZeroUTC(), "20260304050607", true);
  EXPECT_EQ(TimeTool::ToStringFull(parsed), "20260304050607");
  EXPECT_EQ(parsed.Kind(), DateTimeKind::Local);
  EXPECT_EQ(TimeTool::ParseFull("20260304050607", false).Kind(), DateTimeKind::Unspecified);
}

}  // namespace
}  // namespace escape
