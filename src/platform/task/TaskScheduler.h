#pragma once

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Clock;
class Component;

// Runs the stepwise tasks of one engine. A task belongs to a host component: it is paused while the host's
// object is inactive in the hierarchy and destroyed when the host is. A cancelled token ends it before its
// next step. A throw inside a task ends it with an error log naming the host.
class TaskScheduler {
 public:
  explicit TaskScheduler(const Clock& clock) : clock_(clock) {}
  // Destroys every task still running.
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  // Runs the task's first step at once when the host's object is active, otherwise in the first tasks phase
  // where it is. An empty task or a cancelled token gives a handle that is not running.
  TaskHandle Start(Component& host, Task task, CancellationToken token = {});
  void Stop(const TaskHandle& handle);
  void StopTasksOf(const std::vector<Component*>& hosts);
  std::size_t RunningCount() const;

  // The engine's two task phases.
  void RunFramePhase();
  void RunEndOfFramePhase();

 private:
  struct Record {
    std::shared_ptr<TaskHandle::State> state;
    Component* host = nullptr;
    Task::Handle root;
    CancellationToken token;
    bool begun = false;
    // A step of this task is on the stack.
    bool executing = false;
  };

  bool ShouldSkip(Record& record);
  void Step(Record& record);
  void Finish(Record& record);
  void Arm(TaskWait& wait) const;
  bool IsDue(Record& record, TaskWait& wait);
  void Compact();

  const Clock& clock_;
  std::vector<std::unique_ptr<Record>> records_;
  std::uint64_t end_of_frame_pass_ = 0;
};

}  // namespace platform
