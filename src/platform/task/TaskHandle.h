#pragma once

#include <memory>

namespace platform {

class TaskScheduler;

// Refers to one started task; copies refer to the same task. A default handle refers to none.
class TaskHandle {
 public:
  TaskHandle() = default;

  bool IsRunning() const;
  // Ends the task: at once when it is waiting (its locals are destroyed now), after its current step when it
  // stops itself. Harmless on a finished task.
  void Stop() const;

 private:
  friend class TaskScheduler;

  struct State {
    TaskScheduler* scheduler = nullptr;
    bool running = true;
  };

  explicit TaskHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

  std::shared_ptr<State> state_;
};

}  // namespace platform
