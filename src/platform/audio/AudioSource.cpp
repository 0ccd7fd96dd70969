/*
 * Moves one sound between stopped, waiting, playing and paused. The play position is counted from
 * frame time and not read back from the output, so timing is the same with sound or without. Voice
 * number 0 means that no voice was started; each start on an output takes a new number.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace platform {
namespace {

IAudioOutput* OutputOf(const Component& component) {
  return component.GetEngine().GetDevice().GetAudio().Output();
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (IAudioOutput* output = OutputOf(*this); output != nullptr && voice_ != 0) {
    output->SetVolume(voice_, volume_);
  }
}

void AudioSource::SetTime(double seconds) {
  time_ = std::max(seconds, 0.0);
}

void AudioSource::PlayDelayed(double delay_seconds) {
  // The play position set beforehand stays: it is where the clip starts.
  StopVoice();
  state_ = State::Stopped;
  if (!clip_) {
    return;
  }
  ++play_count_;
  if (delay_seconds > 0) {
    delay_left_ = delay_seconds;
    state_ = State::Waiting;
    return;
  }
  Begin(time_);
}

void AudioSource::Begin(double start_seconds) {
  state_ = State::Playing;
  time_ = start_seconds;
  if (IAudioOutput* output = OutputOf(*this)) {
    voice_ = GetEngine().GetDevice().GetAudio().NextVoice();
    output->Start(voice_, clip_, time_, volume_, loop_);
  }
}

void AudioSource::Stop() {
  StopVoice();
  state_ = State::Stopped;
  time_ = 0;
}

void AudioSource::StopVoice() {
  if (IAudioOutput* output = OutputOf(*this); output != nullptr && voice_ != 0) {
    output->Stop(voice_);
  }
  voice_ = 0;
}

void AudioSource::Pause() {
  if (!IsPlaying()) {
    return;
  }
  paused_from_ = state_;
  state_ = State::Paused;
  if (IAudioOutput* output = OutputOf(*this); output != nullptr && voice_ != 0) {
    output->Pause(voice_);
  }
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) {
    return;
  }
  // Goes back to waiting or playing, so a delay interrupted by the pause runs on with what was
  // left of it.
  state_ = paused_from_;
  if (IAudioOutput* output = OutputOf(*this); output != nullptr && voice_ != 0) {
    output->Resume(voice_);
  }
}

void AudioSource::OnUpdate() {
  const double step = GetEngine().GetClock().UnscaledDeltaTime();
  if (state_ == State::Waiting) {
    delay_left_ -= step;
    if (delay_left_ <= 0) {
      // delay_left_ is zero or negative here, so subtracting it adds the overshoot: 0.05 s left
      // and a 0.08 s frame start the clip 0.03 s further in.
      Begin(time_ - delay_left_);
    }
  } else if (state_ == State::Playing) {
    time_ += step;
  } else {
    return;
  }
  // A clip is set in both states, since PlayDelayed needs one and SetClip stops first. A delay
  // that has just ended is checked too.
  const double length = clip_->LengthSeconds();
  if (state_ == State::Playing && time_ >= length) {
    if (loop_ && length > 0) {
      // Keeps the remainder so that loops do not drift: 2.1 s into a 2 s clip becomes 0.1 s.
      time_ = std::fmod(time_, length);
    } else {
      Stop();
    }
  }
}

void AudioSource::OnDestroy() {
  StopVoice();
}

}  // namespace platform
