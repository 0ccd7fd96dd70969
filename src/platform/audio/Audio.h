#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/IAudioOutput.h"

namespace platform {

// The phone's speaker: silent until the app hands it an output. Audio sources work the same either way, so
// headless runs keep every timing.
class Audio {
 public:
  // Null goes back to silence.
  void SetOutput(std::unique_ptr<IAudioOutput> output) { output_ = std::move(output); }
  IAudioOutput* Output() const { return output_.get(); }
  std::uint64_t NextVoice() { return ++last_voice_; }

 private:
  std::unique_ptr<IAudioOutput> output_;
  std::uint64_t last_voice_ = 0;
};

}  // namespace platform
