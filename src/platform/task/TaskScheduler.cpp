/*
 * Keeps one heap-allocated record per started coroutine and advances it by resuming its innermost
 * child. Step runs up to the next suspension, then either finishes the record or arms the wait
 * that later phases test. A finished record stays in the list with an empty root until a phase
 * ends and compacts, so indices hold while tasks start or stop others in the middle of a loop.
 */
#include "platform/task/TaskScheduler.h"

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <unordered_set>

namespace platform {
namespace {

// Frame times summed in floating point land a hair short of round deadlines (six frames of 0.1 s).
constexpr double kDeadlineAllowance = 1e-6;

// A task awaiting another is suspended inside it, so the deepest child holds the current wait and
// is the one to resume.
Task::Handle Leaf(Task::Handle root) {
  Task::Handle leaf = root;
  while (leaf.promise().child) {
    leaf = leaf.promise().child;
  }
  return leaf;
}

}  // namespace

TaskScheduler::~TaskScheduler() {
  // Index loop with a live size: destructors run by Finish may start tasks, which grows records_
  // and would invalidate iterators.
  for (std::size_t i = 0; i < records_.size(); ++i) {
    if (records_[i]->root) {
      Finish(*records_[i]);
    }
  }
}

TaskHandle TaskScheduler::Start(Component& host, Task task, CancellationToken token) {
  auto state = std::make_shared<TaskHandle::State>();
  state->scheduler = this;
  if (!task.IsValid() || token.IsCancelled()) {
    state->running = false;
    return TaskHandle(state);
  }
  records_.push_back(std::make_unique<Record>());
  // Stays valid while the first step starts further tasks, since a growing vector moves the
  // pointers and not the records.
  Record& record = *records_.back();
  record.state = state;
  record.host = &host;
  record.root = task.Release();
  record.token = std::move(token);
  // Before Step, because a task that completes in its first step is counted down again in Finish.
  ++host.task_count_;
  if (host.GetGameObject().ActiveInHierarchy()) {
    Step(record);
  }
  return TaskHandle(state);
}

void TaskScheduler::Stop(const TaskHandle& handle) {
  for (std::size_t i = 0; i < records_.size(); ++i) {
    Record& record = *records_[i];
    if (record.state != handle.state_ || !record.root) {
      continue;
    }
    if (record.executing) {
      // Its own step is on the stack; Step finishes it when that step returns.
      record.state->running = false;
    } else {
      Finish(record);
    }
    return;
  }
}

void TaskScheduler::StopTasksOf(const std::vector<Component*>& hosts) {
  std::unordered_set<const Component*> hosting;
  for (const Component* host : hosts) {
    if (host->task_count_ > 0) {
      hosting.insert(host);
    }
  }
  if (hosting.empty()) {
    return;
  }
  for (std::size_t i = 0; i < records_.size(); ++i) {
    Record& record = *records_[i];
    if (record.root && hosting.contains(record.host)) {
      Finish(record);
    }
  }
}

std::size_t TaskScheduler::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(records_.begin(), records_.end(),
                                                [](const auto& record) { return record->root != nullptr; }));
}

void TaskScheduler::RunFramePhase() {
  // Tasks started during the phase have run their first step already.
  const std::size_t count = records_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Record& record = *records_[i];
    if (ShouldSkip(record)) {
      continue;
    }
    // Started while the host was inactive: there is no armed wait to test yet.
    if (!record.begun) {
      Step(record);
      continue;
    }
    TaskWait& wait = Leaf(record.root).promise().wait;
    if (wait.kind != TaskWaitKind::EndOfFrame && IsDue(record, wait)) {
      Step(record);
    }
  }
  Compact();
}

void TaskScheduler::RunEndOfFramePhase() {
  // Raised before the loop so that a wait armed in this pass carries the same number and holds
  // until the next one: a task armed at 4 resumes in pass 5, waits again with 5, and 5 < 5 fails.
  ++end_of_frame_pass_;
  const std::size_t count = records_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Record& record = *records_[i];
    if (ShouldSkip(record) || !record.begun) {
      continue;
    }
    const TaskWait& wait = Leaf(record.root).promise().wait;
    if (wait.kind == TaskWaitKind::EndOfFrame && wait.end_of_frame_pass < end_of_frame_pass_) {
      Step(record);
    }
  }
  Compact();
}

bool TaskScheduler::ShouldSkip(Record& record) {
  if (!record.root) {
    return true;
  }
  // Checked ahead of activity, so cancellation also ends a task paused by an inactive host.
  if (record.token.IsCancelled()) {
    Finish(record);
    return true;
  }
  return !record.host->GetGameObject().ActiveInHierarchy();
}

void TaskScheduler::Step(Record& record) {
  record.begun = true;
  record.executing = true;
  Leaf(record.root).resume();
  record.executing = false;
  if (record.root.done()) {
    if (const std::exception_ptr error = record.root.promise().error) {
      GuardedCall([&] { std::rethrow_exception(error); },
                  [&] { return "task on " + record.host->Describe(); });
    }
    Finish(record);
  } else if (!record.state->running) {
    Finish(record);
  } else {
    // The leaf is looked up afresh, as the step may have entered or left a child.
    Arm(Leaf(record.root).promise().wait);
  }
}

void TaskScheduler::Finish(Record& record) {
  // Emptying root first makes a nested Stop see the record as finished, so the frame is not
  // destroyed twice.
  const Task::Handle root = std::exchange(record.root, {});
  record.state->running = false;
  --record.host->task_count_;
  // Last: the locals' destructors may start or stop other tasks.
  root.destroy();
}

void TaskScheduler::Arm(TaskWait& wait) const {
  // A repeated call for the same wait must not push its deadline back.
  if (wait.armed) {
    return;
  }
  wait.armed = true;
  wait.frame = clock_.FrameCount();
  wait.end_of_frame_pass = end_of_frame_pass_;
  if (wait.kind == TaskWaitKind::ScaledSeconds) {
    wait.deadline = clock_.Time() + wait.seconds;
  } else if (wait.kind == TaskWaitKind::RealSeconds) {
    wait.deadline = clock_.RealTimeSinceStartup() + wait.seconds;
  }
}

bool TaskScheduler::IsDue(Record& record, TaskWait& wait) {
  // At least one frame must pass, even for zero seconds: armed in frame 7, due from frame 8.
  if (clock_.FrameCount() <= wait.frame) {
    return false;
  }
  switch (wait.kind) {
    case TaskWaitKind::NextFrame:
      return true;
    case TaskWaitKind::ScaledSeconds:
      return clock_.Time() + kDeadlineAllowance >= wait.deadline;
    case TaskWaitKind::RealSeconds:
      return clock_.RealTimeSinceStartup() + kDeadlineAllowance >= wait.deadline;
    case TaskWaitKind::Condition: {
      bool met = false;
      const bool asked =
          GuardedCall([&] { met = !wait.condition || wait.condition(); },
                      [&] { return "wait condition of a task on " + record.host->Describe(); });
      if (!asked) {
        // This destroys the task and its wait with it, so the caller must get false and not step
        // it.
        Finish(record);
      }
      return asked && met;
    }
    case TaskWaitKind::EndOfFrame:
      return false;
  }
  return false;
}

void TaskScheduler::Compact() {
  std::erase_if(records_, [](const auto& record) { return !record->root; });
}

}  // namespace platform
