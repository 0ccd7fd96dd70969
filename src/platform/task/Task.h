#pragma once

#include "platform/task/TaskWait.h"

#include <coroutine>
#include <exception>

namespace platform {

// A stepwise task: a coroutine run by the engine's task scheduler, started with Component::StartTask and
// destroyed with its host (its locals' destructors run then). Inside, co_await one of the awaitables in
// TaskAwaitables.h, or another Task, which runs nested and returns here when it ends; an exception thrown by
// a nested task comes out of that co_await. A Task that is never started does nothing.
//
// Write tasks as coroutine functions (members are fine: the host outlives its tasks). A coroutine lambda's
// captures belong to the lambda object, which must outlive the task.
class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    // A nested task hands control straight back to its parent.
    std::coroutine_handle<> await_suspend(Handle handle) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    TaskWait wait;
    // The nested task this one is waiting on, if any.
    Handle child;
    // The parent to continue when this one ends, if nested.
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  class NestedAwaiter {
   public:
    explicit NestedAwaiter(Handle child) : child_(child) {}
    bool await_ready() const noexcept { return !child_ || child_.done(); }
    Handle await_suspend(Handle parent) noexcept;
    void await_resume();

   private:
    Handle child_;
    Handle parent_;
  };

  Task() = default;
  Task(Task&& other) noexcept;
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  bool IsValid() const { return static_cast<bool>(handle_); }
  NestedAwaiter operator co_await() && noexcept { return NestedAwaiter(handle_); }

 private:
  friend class TaskScheduler;

  explicit Task(Handle handle) : handle_(handle) {}
  // Hands the coroutine frame to the scheduler.
  Handle Release();

  Handle handle_;
};

}  // namespace platform
