#pragma once

#include "app/AppOptions.h"

#include <optional>
#include <string>
#include <vector>

namespace escape {

// The command line of the desktop executable.
class AppArguments {
 public:
  struct Result {
    // Nothing when the arguments were refused; `error` says why.
    std::optional<AppOptions> options;
    std::string error;
    // Set when the arguments ask for the help or the version instead of a run: print it and exit 0.
    std::optional<std::string> answer;
  };

  static constexpr int kUsageExitCode = 2;

  // The arguments after the program's name.
  static Result Parse(const std::vector<std::string>& arguments);
  static std::string Usage();
  // The usage line and one line per option.
  static std::string Help();
  static std::string Version();
};

}  // namespace escape
