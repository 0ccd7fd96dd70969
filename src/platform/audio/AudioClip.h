#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A sound's samples: 16-bit signed PCM, interleaved by channel. A clip may carry no samples and only a
// length, which is all the silent backend needs to know when a sound ends.
class AudioClip {
 public:
  AudioClip(std::string name, int sample_rate, int channels, std::vector<std::int16_t> samples);
  // A clip of `seconds` without samples, for headless runs.
  static std::shared_ptr<const AudioClip> Silent(std::string name, double seconds);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sample_rate_; }
  int Channels() const { return channels_; }
  const std::vector<std::int16_t>& Samples() const { return samples_; }
  double LengthSeconds() const { return length_seconds_; }

 private:
  AudioClip(std::string name, double seconds);

  std::string name_;
  int sample_rate_ = 0;
  int channels_ = 0;
  std::vector<std::int16_t> samples_;
  double length_seconds_ = 0;
};

}  // namespace platform
