#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class AudioClip;

// Where sounds are heard. Voices are numbered by the caller; a number that is not playing is ignored.
class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;
  // Plays the clip from `start_seconds`, keeping it for as long as the voice plays.
  virtual void Start(std::uint64_t voice, std::shared_ptr<const AudioClip> clip, double start_seconds,
                     double volume, bool loop) = 0;
  virtual void Stop(std::uint64_t voice) = 0;
  virtual void Pause(std::uint64_t voice) = 0;
  virtual void Resume(std::uint64_t voice) = 0;
  virtual void SetVolume(std::uint64_t voice, double volume) = 0;
};

}  // namespace platform
