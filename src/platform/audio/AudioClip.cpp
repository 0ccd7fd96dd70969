/*
 * Fills in a clip's fields, taking its length from the samples or, when there are none, from the
 * caller.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>

namespace platform {

// The length is worked out from the members, whose minimum of 1 rules out a division by zero:
// 88200 samples, 2 channels and 44100 Hz give 1 second.
AudioClip::AudioClip(std::string name, int sample_rate, int channels, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sample_rate_(std::max(sample_rate, 1)),
      channels_(std::max(channels, 1)),
      samples_(std::move(samples)),
      length_seconds_(static_cast<double>(samples_.size()) / channels_ / sample_rate_) {}

AudioClip::AudioClip(std::string name, double seconds)
    : name_(std::move(name)), length_seconds_(std::max(seconds, 0.0)) {}

std::shared_ptr<const AudioClip> AudioClip::Silent(std::string name, double seconds) {
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), seconds));
}

}  // namespace platform
