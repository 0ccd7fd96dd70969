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
  };

  static constexpr int kUsageExitCode = 2;

  // The arguments after the program's name.
  static Result Parse(const std::vector<std::string>& arguments);
  static std::string Usage();
};

}  // namespace escape
