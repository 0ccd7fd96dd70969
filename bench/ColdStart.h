#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace escape {

// The app's cold start in a process of its own: the benchmark binary started again with kChildOption runs one
// start (HeadlessApp up to level 1's first playable frame) and writes its frame count to its output, so that
// nothing an earlier start left in memory makes it warm.
class ColdStart {
 public:
  static constexpr const char* kChildOption = "--cold-start-child";

  struct Result {
    // From the spawn to the child's answer: the process start, the app's setup and its frames; not its exit.
    double seconds = 0;
    std::int64_t frames = 0;
  };

  // One start in a new child; an error text when it failed.
  static std::optional<Result> InChild(bool drawing, std::string& error);
  // The child's side: one start in this process, its frame count on stdout; the exit status.
  static int RunAsChild(bool drawing);
};

}  // namespace escape
