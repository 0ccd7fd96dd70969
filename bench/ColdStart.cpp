/*
 * Measures cold starts by spawning this same binary again and timing from just before the spawn
 * until an answer line comes back through a pipe. InChild is the parent's half; RunApp and
 * RunPackages do the work in the new process. The two halves meet only in the answer line and the
 * exit status: a child that fails prints some other text and returns 1, which InChild turns into
 * an error quoting that text.
 */
#include "ColdStart.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "AppPlaythrough.h"
#include "HeadlessApp.h"
#include "ShippedPackages.h"
#include "platform/core/Log.h"

extern char** environ;

namespace escape {
namespace {

// The sscanf format in InChild spells this prefix out again, so the two must change together.
constexpr std::string_view kAnswer = "done ";
constexpr int kPackageOpenings = 5;

}  // namespace

std::optional<ColdStart::Result> ColdStart::InChild(std::vector<std::string> arguments, std::string& error) {
  int answer[2];
  if (pipe(answer) != 0) {
    error = "no pipe for the child's answer";
    return std::nullopt;
  }
  std::string self = "/proc/self/exe";
  // The entries point into self and arguments rather than copying them, so both must stay
  // unchanged until posix_spawn returns.
  std::vector<char*> argv{self.data()};
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, answer[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, answer[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to drop its own write end, or read would never report end of file after a child
  // that died without answering, and the loop below would hang.
  close(answer[1]);
  if (spawned != 0) {
    close(answer[0]);
    error = "cannot start the child";
    return std::nullopt;
  }
  // The answer is the line "frames N"; the time stops when it arrives, before the child's exit.
  std::string text;
  std::size_t answer_at = std::string::npos;
  Result result;
  char buffer[256];
  for (ssize_t got = 0;
       answer_at == std::string::npos && (got = read(answer[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
    // The prefix counts only at the start of a line and once that line's newline is in. For
    // "x\ndone 57\n" found is 2 and is accepted; had the read stopped after "done 5", the loop
    // would read on instead of taking 5 for the count.
    const std::size_t found = text.rfind(kAnswer);
    if (found != std::string::npos && (found == 0 || text[found - 1] == '\n') &&
        text.find('\n', found) != std::string::npos) {
      answer_at = found;
      result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  }
  close(answer[0]);
  int status = 0;
  // Runs on success and failure alike, so no zombie stays behind; the clock has already been read,
  // so the wait adds nothing to the result.
  waitpid(child, &status, 0);
  long long frames = 0;
  if (answer_at == std::string::npos || std::sscanf(text.c_str() + answer_at, "done %lld", &frames) != 1 ||
      !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    error = "the child gave no answer: " + text.substr(0, 200);
    return std::nullopt;
  }
  result.frames = frames;
  return result;
}

double ColdStart::SecondsToOpenPackagesInChild() {
  double seconds = 0;
  for (int opening = 0; opening < kPackageOpenings; ++opening) {
    std::string error;
    const std::optional<Result> opened = InChild({kPackagesOption}, error);
    if (!opened) {
      return 0;
    }
    seconds += opened->seconds;
  }
  return seconds / kPackageOpenings;
}

int ColdStart::RunApp(bool drawing) {
  platform::Log::SetEnabled(false);
  HeadlessApp app;
  app.SetDrawing(drawing);
  app.Setup();
  AppPlaythrough player(app);
  if (!player.WaitUntilPlayable(1)) {
    std::cout << player.Broken() << std::endl;
    return 1;
  }
  // The flush in endl matters: output to a pipe is buffered, and without it the line would leave
  // only at exit, putting the app's teardown into the measured time.
  std::cout << kAnswer << app.FrameCount() << std::endl;
  return 0;
}

int ColdStart::RunPackages() {
  if (!ShippedPackages::OpenOnSurface()) {
    std::cout << "the shipped packages do not open" << std::endl;
    return 1;
  }
  // The number is required even though nothing is counted, because the parent rejects an answer
  // without one.
  std::cout << kAnswer << 0 << std::endl;
  return 0;
}

}  // namespace escape
