#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The desktop's stand-in for the phone's device id: a random GUID made on the first run and kept in a file
// of the data folder, so every later run reports the same id.
class InstallationId {
 public:
  // The id in `file`; a missing or unreadable file gets a new id written to it. When the file cannot be
  // written the new id is used for this run only (logged).
  static std::string LoadOrCreate(const std::filesystem::path& file);
};

}  // namespace platform
