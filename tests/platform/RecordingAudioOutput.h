/*
 * Turns calls on the audio output interface into lines of text in the caller's vector, so a test
 * can compare their order as plain strings.
 */
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/IAudioOutput.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::testing {

// Writes down what the speaker is asked to do: "start 1 HoleClick", "stop 1", ...
class RecordingAudioOutput final : public IAudioOutput {
 public:
  explicit RecordingAudioOutput(std::vector<std::string>& calls) : calls_(calls) {}

  void Start(std::uint64_t voice, std::shared_ptr<const AudioClip> clip, double, double, bool loop) override {
    calls_.push_back("start " + std::to_string(voice) + " " + clip->Name() + (loop ? " loop" : ""));
  }
  void Stop(std::uint64_t voice) override { calls_.push_back("stop " + std::to_string(voice)); }
  void Pause(std::uint64_t voice) override { calls_.push_back("pause " + std::to_string(voice)); }
  void Resume(std::uint64_t voice) override { calls_.push_back("resume " + std::to_string(voice)); }
  // Volume changes are left out of the record, as are the two numbers passed to Start().
  void SetVolume(std::uint64_t, double) override {}

 private:
  // Held by reference, so the vector must outlive this object.
  std::vector<std::string>& calls_;
};

}  // namespace platform::testing
