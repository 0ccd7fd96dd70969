#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Replaces a file in one step: the text goes to a temporary file beside it, is flushed to the disk, and is
// renamed over the target, whose folder is then flushed too. A reader, or the next start after a kill or a
// power loss, finds the old file or the new one, never a mixture.
class AtomicFile {
 public:
  // The file written beside `target` first: its name with ".tmp" appended.
  static std::filesystem::path TemporaryFile(const std::filesystem::path& target);
  // False, with the reason in `error`, when any step fails (a full disk, no folder); the target is then as
  // it was and the temporary file is gone.
  static bool Write(const std::filesystem::path& target, std::string_view text, std::string& error);
};

}  // namespace platform
