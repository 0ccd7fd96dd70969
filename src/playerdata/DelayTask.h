#pragma once

#include <functional>

#include "framework/SingletonMono.h"
#include "platform/task/Task.h"
#include "platform/task/TaskHandle.h"

namespace escape {

// Runs callbacks later, as stepwise tasks of one object named "DelayTask" under the singleton root, which
// survives scene changes; the object is made on first use and needs a running engine.
class DelayTask final : public SingletonMono<DelayTask> {
 public:
  // Runs the callback after `time` scaled seconds.
  static platform::TaskHandle Start(double time, std::function<void()> callback);
  // Runs the callback on the next frame.
  static platform::TaskHandle NextFrame(std::function<void()> callback);
  // Stops the task and clears the caller's handle; harmless on a finished or empty one.
  static void Stop(platform::TaskHandle& task);

 private:
  static platform::Task RunAfter(double time, std::function<void()> callback);
  static platform::Task RunNextFrame(std::function<void()> callback);
};

}  // namespace escape
