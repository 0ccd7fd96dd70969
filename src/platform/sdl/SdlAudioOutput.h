#pragma once

#include "platform/audio/IAudioOutput.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace platform {

// Plays voices on the machine's default sound device through SDL2, mixed into one mono stream; clips of
// another rate are stepped through at their own speed. The mixer runs on SDL's audio thread.
class SdlAudioOutput final : public IAudioOutput {
 public:
  static constexpr int kSampleRate = 22050;

  // Null, with a log line, when SDL has no sound device here.
  static std::unique_ptr<SdlAudioOutput> Open();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  void Start(std::uint64_t voice, std::shared_ptr<const AudioClip> clip, double start_seconds, double volume,
             bool loop) override;
  void Stop(std::uint64_t voice) override;
  void Pause(std::uint64_t voice) override;
  void Resume(std::uint64_t voice) override;
  void SetVolume(std::uint64_t voice, double volume) override;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double frame = 0;  // position in the clip's frames
    double volume = 1;
    bool loop = false;
    bool paused = false;
  };

  explicit SdlAudioOutput(std::uint32_t device) : device_(device) {}
  static void Callback(void* self, std::uint8_t* stream, int length);
  void Mix(std::int16_t* out, int count);

  std::uint32_t device_;
  std::mutex mutex_;
  std::map<std::uint64_t, Voice> voices_;
};

}  // namespace platform
