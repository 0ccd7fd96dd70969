#pragma once

#include <filesystem>

namespace platform {

// The user's base folders after the XDG rules; callers add their own application sub-folder.
class UserFolders {
 public:
  // $XDG_DATA_HOME, else ~/.local/share.
  static std::filesystem::path DataHome();
  // $XDG_CONFIG_HOME, else ~/.config.
  static std::filesystem::path ConfigHome();
};

}  // namespace platform
