#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace platform {

// Plays one clip at a time through the device's audio output, or silently without one; either way it keeps
// the play position, so a sound ends when its clip would. Delays and positions are real seconds.
class AudioSource final : public Component {
 public:
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  // Stops what plays.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  double Volume() const { return volume_; }
  // Clamped to [0, 1].
  void SetVolume(double volume);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Seconds into the clip.
  double Time() const { return time_; }
  void SetTime(double seconds);

  // Without a clip nothing plays.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(double delay_seconds);
  void Stop();
  void Pause();
  void UnPause();
  // True from Play until the clip ends or is stopped, also while a delay runs; false while paused.
  bool IsPlaying() const { return state_ == State::Waiting || state_ == State::Playing; }
  // How often this source has started to play, for checks.
  int PlayCount() const { return play_count_; }

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  enum class State { Stopped, Waiting, Playing, Paused };

  void Begin(double start_seconds);
  void StopVoice();

  std::shared_ptr<const AudioClip> clip_;
  double volume_ = 1;
  bool loop_ = false;
  double time_ = 0;
  double delay_left_ = 0;
  State state_ = State::Stopped;
  State paused_from_ = State::Stopped;
  std::uint64_t voice_ = 0;
  int play_count_ = 0;
};

}  // namespace platform
