/*
 * Each delayed call is a coroutine that waits once, then runs its callback; the returned handle
 * can stop it before that.
 */
#include "playerdata/DelayTask.h"

#include "platform/task/TaskAwaitables.h"

namespace escape {

platform::TaskHandle DelayTask::Start(double time, std::function<void()> callback) {
  return Instance().StartTask(RunAfter(time, std::move(callback)));
}

platform::TaskHandle DelayTask::NextFrame(std::function<void()> callback) {
  return Instance().StartTask(RunNextFrame(std::move(callback)));
}

void DelayTask::Stop(platform::TaskHandle& task) {
  task.Stop();
  task = {};
}

// The callback is taken by value so that the coroutine owns it while suspended, after Start has
// returned.
platform::Task DelayTask::RunAfter(double time, std::function<void()> callback) {
  co_await platform::WaitSeconds(time);
  callback();
}

platform::Task DelayTask::RunNextFrame(std::function<void()> callback) {
  co_await platform::NextFrame();
  callback();
}

}  // namespace escape
