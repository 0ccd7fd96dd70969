/*
 * Links nested coroutines both ways: the parent's promise records the child, and the child's
 * records the parent. Awaiting a task starts it directly, and its end resumes the parent, where a
 * stored error is rethrown.
 */
#include "platform/task/Task.h"

#include <utility>

namespace platform {

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle handle) noexcept {
  const std::coroutine_handle<> continuation = handle.promise().continuation;
  // A task that is not nested has no continuation; the no-op coroutine gives control back to
  // whoever resumed it.
  return continuation ? continuation : std::noop_coroutine();
}

Task::Handle Task::NestedAwaiter::await_suspend(Handle parent) noexcept {
  parent_ = parent;
  parent.promise().child = child_;
  child_.promise().continuation = parent;
  return child_;
}

void Task::NestedAwaiter::await_resume() {
  // parent_ is empty when the child was empty or already done, as await_ready then skips the
  // suspension.
  if (parent_) {
    parent_.promise().child = nullptr;
  }
  if (child_ && child_.promise().error) {
    std::rethrow_exception(child_.promise().error);
  }
}

Task::Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (handle_) {
      handle_.destroy();
    }
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Task::~Task() {
  if (handle_) {
    handle_.destroy();
  }
}

// Leaves this Task empty, so its destructor no longer destroys the frame; that duty passes to the
// caller.
Task::Handle Task::Release() {
  return std::exchange(handle_, {});
}

}  // namespace platform
