#pragma once

#include <coroutine>
#include <exception>

namespace platform {

// A coroutine that reports progress to a driver that resumes it itself (loading steps): each co_yield of a
// value from 0 to 1 hands control back with that value. Needs no engine. Nothing runs until the first
// Resume().
class ProgressTask {
 public:
  struct promise_type {
    float progress = 0.0f;
    std::exception_ptr error;

    ProgressTask get_return_object() { return ProgressTask(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    std::suspend_always yield_value(float value) noexcept {
      progress = value;
      return {};
    }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  ProgressTask() = default;
  ProgressTask(ProgressTask&& other) noexcept;
  ProgressTask& operator=(ProgressTask&& other) noexcept;
  ProgressTask(const ProgressTask&) = delete;
  ProgressTask& operator=(const ProgressTask&) = delete;
  ~ProgressTask();

  // Runs to the next co_yield or to the end; returns false once finished. A throw inside is logged and ends
  // it.
  bool Resume();
  // True for an empty task too.
  bool IsDone() const { return !handle_ || handle_.done(); }
  bool HasFailed() const { return handle_ && handle_.promise().error != nullptr; }
  // The last value yielded; 0 before the first.
  float Progress() const { return handle_ ? handle_.promise().progress : 0.0f; }

 private:
  explicit ProgressTask(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace platform
