#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace platform {

// Sound clips by name from a folder of WAV files ("<root>/<name>.wav"), read once and kept. Names are checked
// like resource paths, so that configuration text cannot reach outside the folder.
class AudioClipLibrary {
 public:
  explicit AudioClipLibrary(std::filesystem::path root);

  // Null, with a warning, when the name is refused or the file is missing or unreadable.
  std::shared_ptr<const AudioClip> Load(std::string_view name);

 private:
  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace platform
