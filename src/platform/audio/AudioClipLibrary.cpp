/*
 * Looks a name up in the map first, then resolves it to a path, reads the whole file and hands the
 * bytes to the WAV reader. Repeated loads of a name share one clip.
 */
#include "platform/audio/AudioClipLibrary.h"

#include <fstream>
#include <sstream>

#include "platform/audio/WavReader.h"
#include "platform/core/Log.h"
#include "platform/template/ResourcePath.h"

namespace platform {

AudioClipLibrary::AudioClipLibrary(std::filesystem::path root) : root_(std::move(root)) {}

std::shared_ptr<const AudioClip> AudioClipLibrary::Load(std::string_view name) {
  if (const auto found = clips_.find(name); found != clips_.end()) {
    return found->second;
  }
  const std::optional<std::filesystem::path> file = ResourcePath::Resolve(root_, name, ".wav");
  if (!file) {
    return nullptr;
  }
  std::ifstream stream(*file, std::ios::binary);
  if (!stream) {
    Log::Warning("sound ", file->string(), ": missing");
    return nullptr;
  }
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  std::shared_ptr<const AudioClip> clip = WavReader::Read(std::string(name), bytes.str(), file->string());
  // Failures are not kept, so a later call with the same name tries the file again.
  if (clip) {
    clips_.emplace(std::string(name), clip);
  }
  return clip;
}

}  // namespace platform
