#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace platform {

// Reads the RIFF/WAVE files the content ships: uncompressed 16-bit PCM, any rate, one or two channels.
class WavReader {
 public:
  // Null, with a warning naming `source`, for anything else or a damaged file.
  static std::shared_ptr<const AudioClip> Read(std::string name, std::string_view bytes,
                                               std::string_view source);
};

}  // namespace platform
