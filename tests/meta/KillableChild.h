#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace escape::testing {

// Counts a session's checkpoints and kills the process at the chosen one, as a power cut would; -1 never.
class KillPoint {
 public:
  explicit KillPoint(int kill_at) : kill_at_(kill_at) {}

  void Pass() {
    if (passed_++ == kill_at_) {
      std::raise(SIGKILL);
    }
  }

 private:
  int kill_at_;
  int passed_ = 0;
};

enum class ChildEnd { Finished, Killed, Failed };

// Runs the session in a child process. An end other than a clean exit or SIGKILL is a test failure.
inline ChildEnd RunKillableChild(const std::function<void()>& session) {
  const pid_t child = ::fork();
  if (child < 0) {
    ADD_FAILURE() << "fork failed";
    return ChildEnd::Failed;
  }
  if (child == 0) {
    session();
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) {
    ADD_FAILURE() << "waitpid failed";
    return ChildEnd::Failed;
  }
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
    return ChildEnd::Killed;
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    return ChildEnd::Finished;
  }
  ADD_FAILURE() << "the child ended with status " << status;
  return ChildEnd::Failed;
}

}  // namespace escape::testing
