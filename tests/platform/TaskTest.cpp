/*
 * Covers coroutine tasks that run on a host component and are resumed by the engine, frame by
 * frame. A task runs up to its first wait as soon as it is started on an active object; after that
 * the engine resumes it when the wait is over. Tasks end by finishing, throwing, being stopped,
 * being cancelled or losing their host. The progress tasks at the end need no engine: their caller
 * resumes them directly.
 */
#include "HookRecorder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ManualDriver.h"
#include "platform/task/CancellationSource.h"
#include "platform/task/ProgressTask.h"
#include "platform/task/TaskAwaitables.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// Adds nothing to Component; it exists so that tasks have something to run on.
class Host final : public Component {};

// Sets its flag when destroyed: shows that a task's locals are destroyed with it.
struct Sentinel {
  // Keeps a reference, so the flag must outlive the task that holds the sentinel.
  explicit Sentinel(bool& destroyed) : destroyed_(destroyed) {}
  ~Sentinel() { destroyed_ = true; }
  bool& destroyed_;
};

// Takes a function and not a finished wait, so the wait is made inside the running task. The
// function is copied into the coroutine, while the clock and the result stay references and must
// outlive it.
Task WaitOnce(std::function<TaskWaitAwaiter()> make_wait, const Clock& clock, std::int64_t& resumed_frame) {
  co_await make_wait();
  resumed_frame = clock.FrameCount();
}

class TaskTest : public ::testing::Test {
 protected:
  // Declared before the engine and so destroyed after it: tasks still held by the engine keep
  // references to this journal.
  Journal journal_;
  Engine engine_;
  GameObject& object_ = engine_.CreateObject("Worker");
  Host& host_ = *object_.AddComponent<Host>();
};

TEST_F(TaskTest, WaitsResumeOnTheFrameTheirClockReachesTheDeadline) {
  struct Case {
    const char* name;
    double time_scale;
    std::function<TaskWaitAwaiter()> make_wait;
    std::int64_t frame;  // frames of 0.1 s of real time
  };
  // A frame advances scaled time by 0.1 times the scale. At scale 0.5 that is 0.05, so 0.3 s takes
  // 6 frames; at scale 2 it is 0.2, so the deadline is passed in frame 2, at 0.4.
  const std::vector<Case> cases = {
      {"0.3 s scaled at scale 0.5 takes 0.6 s of real time", 0.5, [] { return WaitSeconds(0.3); }, 6},
      {"0.3 s scaled at scale 1", 1.0, [] { return WaitSeconds(0.3); }, 3},
      {"0.3 s scaled at scale 2", 2.0, [] { return WaitSeconds(0.3); }, 2},
      {"0.3 s real ignores scale 0.5", 0.5, [] { return WaitRealSeconds(0.3); }, 3},
      {"0.2 s real ignores scale 0", 0.0, [] { return WaitRealSeconds(0.2); }, 2},
      {"zero seconds waits one frame", 1.0, [] { return WaitSeconds(0); }, 1},
      {"next frame", 1.0, [] { return NextFrame(); }, 1},
  };
  for (const auto& c : cases) {
    Engine engine;
    engine.GetClock().SetTimeScale(c.time_scale);
    Host& host = *engine.CreateObject("Host").AddComponent<Host>();
    std::int64_t resumed_frame = -1;
    const TaskHandle handle = host.StartTask(WaitOnce(c.make_wait, engine.GetClock(), resumed_frame));
    ManualDriver driver(engine, 0.1);
    // Stops one frame short to show that the task does not resume early. For waits of a single
    // frame this steps zero frames.
    driver.StepFrames(c.frame - 1);
    EXPECT_EQ(resumed_frame, -1) << c.name;
    EXPECT_TRUE(handle.IsRunning()) << c.name;
    driver.StepFrames(1);
    EXPECT_EQ(resumed_frame, c.frame) << c.name;
    EXPECT_FALSE(handle.IsRunning()) << c.name;
  }
}

Task WaitForever(bool& locals_destroyed, bool& ran_past_wait) {
  Sentinel sentinel(locals_destroyed);
  // The condition stays false, so the task can only end from outside, and the line after it must
  // not run.
  co_await WaitUntil([] { return false; });
  ran_past_wait = true;
}

TEST_F(TaskTest, DestroyingTheHostStopsTheTaskAndDestroysItsLocals) {
  bool locals_destroyed = false;
  bool ran_past_wait = false;
  const TaskHandle handle = host_.StartTask(WaitForever(locals_destroyed, ran_past_wait));
  engine_.Step(0.1);
  object_.Destroy();
  // Destroy takes effect during the next step; until then the task and its locals live on.
  EXPECT_TRUE(handle.IsRunning());
  EXPECT_FALSE(locals_destroyed);
  engine_.Step(0.1);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(locals_destroyed);
  EXPECT_FALSE(ran_past_wait);
  EXPECT_EQ(engine_.Tasks().RunningCount(), 0u);
}

TEST_F(TaskTest, StoppingByHandleDestroysLocalsAtOnce) {
  bool locals_destroyed = false;
  bool ran_past_wait = false;
  const TaskHandle handle = host_.StartTask(WaitForever(locals_destroyed, ran_past_wait));
  handle.Stop();
  // Unlike destroying the host, Stop destroys the locals before it returns, without waiting for a
  // step.
  EXPECT_TRUE(locals_destroyed);
  EXPECT_FALSE(handle.IsRunning());
  // Stopping a task that has already ended does nothing.
  handle.Stop();
  engine_.Step(0.1);
  EXPECT_FALSE(ran_past_wait);
}

Task StopsItself(const TaskHandle& self, Journal& journal) {
  co_await NextFrame();
  journal.push_back("stopping");
  // The coroutine is running right now and cannot be destroyed under its own feet, so it goes on
  // to the next co_await and ends there.
  self.Stop();
  journal.push_back("finishes its step");
  co_await NextFrame();
  journal.push_back("never");
}

TEST_F(TaskTest, TaskStoppingItselfEndsAfterItsCurrentStep) {
  TaskHandle self;
  // StartTask runs the body up to its first wait before self is assigned. That is fine because the
  // body reads self only after that wait.
  self = host_.StartTask(StopsItself(self, journal_));
  ManualDriver(engine_, 0.1).StepFrames(3);
  EXPECT_EQ(journal_, (Journal{"stopping", "finishes its step"}));
  EXPECT_FALSE(self.IsRunning());
}

Task Child(Journal& journal) {
  journal.push_back("child starts");
  co_await NextFrame();
  journal.push_back("child ends");
}

Task FailingChild() {
  co_await NextFrame();
  throw std::runtime_error("child failed");
}

Task Parent(Journal& journal, const Clock& clock) {
  journal.push_back("parent starts");
  // The child starts inside this expression, without a frame in between.
  co_await Child(journal);
  journal.push_back("parent continues in frame " + std::to_string(clock.FrameCount()));
  try {
    // An exception in the child comes out of the co_await, so the parent can catch it like one
    // from a plain call.
    co_await FailingChild();
  } catch (const std::runtime_error& error) {
    journal.push_back(std::string("parent caught ") + error.what());
  }
}

TEST_F(TaskTest, NestedTaskReturnsToItsParent) {
  const TaskHandle handle = host_.StartTask(Parent(journal_, engine_.GetClock()));
  EXPECT_EQ(journal_, (Journal{"parent starts", "child starts"}));
  ManualDriver(engine_, 0.1).StepFrames(2);
  // The child ends in frame 1 and the parent goes on in that same frame. The failing child then
  // waits for frame 2, which is why two steps are enough.
  EXPECT_EQ(journal_, (Journal{"parent starts", "child starts", "child ends", "parent continues in frame 1",
                               "parent caught child failed"}));
  EXPECT_FALSE(handle.IsRunning());
}

Task Throws() {
  co_await NextFrame();
  throw std::runtime_error("task failed");
}

Task Counts(int& count) {
  while (true) {
    co_await NextFrame();
    ++count;
  }
}

TEST_F(TaskTest, ThrowingTaskIsLoggedWithItsHostAndOthersGoOn) {
  int count = 0;
  // Started first, so it throws before the counter has its turn; a count of 2 shows that the
  // counter lost no frame.
  const TaskHandle failing = host_.StartTask(Throws());
  host_.StartTask(Counts(count));
  ScopedLogCapture capture;
  ManualDriver(engine_, 0.1).StepFrames(2);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "task on 'Worker'"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "threw: task failed"));
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_EQ(count, 2);
}

TEST_F(TaskTest, PausedWhileTheHostObjectIsInactive) {
  int count = 0;
  GameObject& parent = engine_.CreateObject("Parent");
  // The host's own object stays active; switching off its parent has to be enough to pause the
  // task.
  object_.SetParent(&parent);
  host_.StartTask(Counts(count));
  ManualDriver driver(engine_, 0.1);
  driver.StepFrames(2);
  parent.SetActive(false);
  driver.StepFrames(3);
  // The three inactive frames counted nothing, and the wait was not lost: the first active frame
  // below makes it 3.
  EXPECT_EQ(count, 2);
  parent.SetActive(true);
  driver.StepFrames(1);
  EXPECT_EQ(count, 3);
}

TEST_F(TaskTest, TaskStartedOnAnInactiveObjectBeginsWhenItIsActivated) {
  int count = 0;
  object_.SetActive(false);
  const TaskHandle handle = host_.StartTask(Counts(count));
  engine_.Step(0.1);
  // The task counts as running although none of its body has run yet.
  EXPECT_TRUE(handle.IsRunning());
  object_.SetActive(true);
  ManualDriver(engine_, 0.1).StepFrames(2);
  // Of the two frames after activation, the first runs the body up to its wait and the second
  // counts.
  EXPECT_EQ(count, 1);
}

TEST_F(TaskTest, CancelledTokenEndsTheTaskBeforeItsNextStep) {
  int count = 0;
  CancellationSource source;
  const TaskHandle handle = host_.StartTask(Counts(count), source.Token());
  engine_.Step(0.1);
  // Cancelled between two steps: the first had counted to 1, and the second ends the task before
  // it can count again.
  source.Cancel();
  engine_.Step(0.1);
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(handle.IsRunning());

  // A new source replaces the cancelled one and brings a fresh token.
  source = CancellationSource();
  EXPECT_FALSE(source.Token().IsCancelled());
  CancellationSource cancelled;
  cancelled.Cancel();
  // With a token that is already cancelled, the task is over by the time StartTask returns.
  EXPECT_FALSE(host_.StartTask(Counts(count), cancelled.Token()).IsRunning());
}

Task WaitsForFlag(const bool& flag, Journal& journal) {
  // The lambda refers to the caller's flag, so a change made between steps is seen the next time
  // the condition is asked.
  co_await WaitUntil([&] { return flag; });
  journal.push_back("flag seen");
}

TEST_F(TaskTest, ConditionIsAskedEachFrameAndAThrowEndsTheTask) {
  bool flag = false;
  host_.StartTask(WaitsForFlag(flag, journal_));
  engine_.Step(0.1);
  EXPECT_TRUE(journal_.empty());
  flag = true;
  engine_.Step(0.1);
  EXPECT_EQ(journal_, (Journal{"flag seen"}));

  ScopedLogCapture capture;
  // The lambda object is gone once the call returns, while the coroutine lives on. This works
  // because the lambda captures nothing.
  const TaskHandle failing = host_.StartTask(
      []() -> Task { co_await WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); }); }());
  engine_.Step(0.1);
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "wait condition of a task on 'Worker'"));
}

Task AtEndOfFrame(Journal& journal) {
  co_await WaitEndOfFrame();
  journal.push_back("end of frame");
  // Asked for at the end of a frame, this wait lasts until the end of the next one.
  co_await WaitEndOfFrame();
  journal.push_back("next end of frame");
}

TEST_F(TaskTest, EndOfFrameWaitResumesAfterLateHooksOfTheSameFrame) {
  auto* recorder = object_.AddComponent<testing::HookRecorder>(journal_, "C");
  // Starts the task from within the frame, so that the order against the late hook of that same
  // frame can be seen.
  recorder->OnFrame(1, [&] { host_.StartTask(AtEndOfFrame(journal_)); });
  // Drops whatever was written while the recorder was being added.
  journal_.clear();
  engine_.Step(0.1);
  EXPECT_EQ(journal_, (Journal{"C:start", "C:update", "C:late", "end of frame"}));
  journal_.clear();
  engine_.Step(0.1);
  EXPECT_EQ(journal_, (Journal{"C:update", "C:late", "next end of frame"}));
}

// Each co_yield hands a progress value to the caller and pauses until the next Resume.
ProgressTask LoadSteps(Journal& journal) {
  journal.push_back("tables");
  co_yield 0.25f;
  journal.push_back("constants");
  co_yield 0.5f;
  journal.push_back("hooks");
  co_yield 1.0f;
  journal.push_back("done");
}

TEST(ProgressTaskTest, DriverSeesProgressValuesInOrder) {
  Journal journal;
  ProgressTask task = LoadSteps(journal);
  // Creating a progress task runs none of its body; "tables" is written in the first Resume.
  EXPECT_TRUE(journal.empty());
  std::vector<float> seen;
  // Resume is true when it stopped at a value. The fourth call writes "done", reaches the end and
  // returns false, so three values are seen.
  while (task.Resume()) {
    seen.push_back(task.Progress());
  }
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 1.0f}));
  EXPECT_EQ(journal, (Journal{"tables", "constants", "hooks", "done"}));
  EXPECT_TRUE(task.IsDone());
  EXPECT_FALSE(task.Resume());
  EXPECT_FALSE(task.HasFailed());
}

ProgressTask FailsHalfway() {
  co_yield 0.5f;
  throw std::runtime_error("table broken");
}

TEST(ProgressTaskTest, ThrowIsLoggedAndEndsTheTask) {
  ProgressTask task = FailsHalfway();
  ScopedLogCapture capture;
  EXPECT_TRUE(task.Resume());
  // The exception does not leave Resume: it is logged, the task is marked as failed and the call
  // returns false.
  EXPECT_FALSE(task.Resume());
  EXPECT_TRUE(task.HasFailed());
  EXPECT_TRUE(task.IsDone());
  // The last value reached before the failure is kept.
  EXPECT_FLOAT_EQ(task.Progress(), 0.5f);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "progress task threw: table broken"));
  // An empty task counts as done, so a loop over it ends at once.
  EXPECT_TRUE(ProgressTask().IsDone());
}

}  // namespace
}  // namespace platform
