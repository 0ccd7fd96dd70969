#pragma once

#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"

namespace escape {

// Runs the rules' stepwise tasks on a scene component of the level, once a frame; every task still running
// ends when the level unloads, so a task never outlives the model it reads.
class IEscapeLevelTasks {
 public:
  virtual ~IEscapeLevelTasks() = default;
  virtual platform::TaskHandle StartTask(platform::Task task) = 0;
};

}  // namespace escape
