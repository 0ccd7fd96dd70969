#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/AudioManagerSettings.h"
#include "framework/SingletonMono.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/WeakHandle.h"

namespace escape {

// Plays the game's short sounds by key on a pool of sources taken in turn, one music track on a source of its
// own, and looping sounds on a source per key. The shipped manager is made with its settings and registers as
// the instance at once; one made on demand has no pool and no table, so it plays nothing. The music and sound
// switches stay off until InitData. Main thread only.
class AudioManager final : public SingletonMono<AudioManager> {
 public:
  AudioManager() = default;
  explicit AudioManager(AudioManagerSettings settings) : settings_(std::move(settings)) {}

  // A sound switched off, an unknown key or an entry inside its replay interval is ignored. Otherwise the
  // next pooled source (round robin; the newest request takes over the oldest source) plays it after
  // `delay_seconds` of real time.
  void PlaySound(std::string_view key, double delay_seconds = 0);
  // Both switches from the player's music-and-sound setting (the UserSetting record must exist).
  // The player's music-and-sound setting, read by the caller from the user settings.
  void InitData(bool music_and_sound);
  void SetSound(bool is_open) { is_sound_open_ = is_open; }
  // Whether the music was resumed or paused by this call.
  bool SetMusic(bool is_open, bool is_play);

  void PlayMusic(std::string_view key);
  void StopPlayMusic();
  void SetMusicPause();
  void ResumeCurrentMusic();
  const std::string& MusicKey() const { return music_key_; }

  // Made on first request as a child object named after the key.
  platform::AudioSource& GetLoopAudioSource(std::string_view key);
  // Pooled and looping sources; the music goes on.
  void StopAllSound();
  // A missing clip plays nothing.
  void PlayInfo(std::shared_ptr<const platform::AudioClip> clip, platform::AudioSource& source, double volume,
                bool is_loop, double delay_seconds);

  bool IsMusicPlay() const { return is_music_play_; }
  void SetIsMusicPlay(bool is_play) { is_music_play_ = is_play; }
  bool IsSoundOpen() const { return is_sound_open_; }
  void SetIsSoundOpen(bool is_open) { is_sound_open_ = is_open; }

  // The pool index used last, -1 before the first sound.
  int CurrentPlayingIndex() const { return current_playing_index_; }
  // Null past the pool or once the source is gone.
  platform::AudioSource* PooledSource(std::size_t index) const;
  platform::AudioSource* MusicSource() const { return music_source_.Get(); }

 protected:
  void Init() override;

 private:
  platform::WeakHandle<platform::AudioSource> AddSourceObject(std::string name);
  double Now() const;

  AudioManagerSettings settings_;
  std::string music_key_;
  int current_playing_index_ = -1;
  platform::WeakHandle<platform::AudioSource> music_source_;
  std::vector<platform::WeakHandle<platform::AudioSource>> pool_;
  std::map<std::string, platform::WeakHandle<platform::AudioSource>, std::less<>> loops_;
  bool is_music_play_ = false;
  bool is_sound_open_ = false;
};

}  // namespace escape
