/*
 * Each folder comes from its variable, else from HOME, else from the current folder: with
 * HOME=/home/me and no XDG_DATA_HOME, the data folder is /home/me/.local/share. Nothing is created
 * here.
 */
#include "platform/system/UserFolders.h"

#include "platform/core/Log.h"

#include <cstdlib>

namespace platform {
namespace {

// The XDG rules ignore a variable that is unset, empty or relative.
std::filesystem::path FromEnvironmentOrHome(const char* variable, const std::filesystem::path& below_home) {
  const char* value = std::getenv(variable);
  // An unset or empty variable falls through silently; only a relative one is logged.
  if (value != nullptr && value[0] != '\0') {
    std::filesystem::path path(value);
    if (path.is_absolute()) {
      return path;
    }
    Log::Warning("user folders: ", variable, " is not an absolute path; using the default");
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    Log::Warning("user folders: HOME is not set; using the current folder");
    // This form of current_path throws when the current folder cannot be determined.
    return std::filesystem::current_path() / below_home;
  }
  return std::filesystem::path(home) / below_home;
}

}  // namespace

std::filesystem::path UserFolders::DataHome() {
  return FromEnvironmentOrHome("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path UserFolders::ConfigHome() {
  return FromEnvironmentOrHome("XDG_CONFIG_HOME", ".config");
}

}  // namespace platform
