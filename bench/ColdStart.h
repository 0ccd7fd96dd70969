#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace escape {

// Cold starts in processes of their own: the benchmark binary, started again with one of the child options,
// does one start and writes its answer line to its output, so that nothing an earlier run left in memory
// makes it warm.
class ColdStart {
 public:
  // The app (HeadlessApp) up to level 1's first playable frame; "1" after it draws every frame.
  static constexpr const char* kAppOption = "--cold-start-child";
  // ShippedPackages::OpenOnSurface.
  static constexpr const char* kPackagesOption = "--open-packages-child";

  struct Result {
    // From the spawn to the child's answer: the process start and the child's work; not its exit.
    double seconds = 0;
    // The app's frames up to its first playable one; 0 for the packages.
    std::int64_t frames = 0;
  };

  // One start of this binary with the arguments; an error text when it failed.
  static std::optional<Result> InChild(std::vector<std::string> arguments, std::string& error);
  // The mean seconds of a few cold package openings, 0 when one failed.
  static double SecondsToOpenPackagesInChild();

  // The child's side, in this process; the exit status.
  static int RunApp(bool drawing);
  static int RunPackages();
};

}  // namespace escape
