/*
 * Turns sound and music requests into calls on platform audio sources, which Init and
 * GetLoopAudioSource create on child objects. PlaySound checks the switch, the table and the
 * entry's replay block before it takes the next pooled source. PlayMusic reads the same table but
 * uses the single music source, and both go through PlayInfo to set up and start a source. Sources
 * are held by weak handles, so the methods check that one still lives before using it. The stored
 * music key keeps a repeated request from restarting the track.
 */
#include "framework/AudioManager.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace escape {

void AudioManager::Init() {
  // A filled pool means the sources exist; a second run would add another set of child objects.
  if (!pool_.empty()) {
    return;
  }
  music_source_ = AddSourceObject("music");
  for (int i = 0; i < settings_.pool_count; ++i) {
    pool_.push_back(AddSourceObject("sound_" + std::to_string(i)));
  }
}

platform::WeakHandle<platform::AudioSource> AudioManager::AddSourceObject(std::string name) {
  platform::GameObject& object = GetEngine().CreateObject(std::move(name), &GetGameObject());
  return platform::WeakHandle<platform::AudioSource>(object.AddComponent<platform::AudioSource>());
}

double AudioManager::Now() const {
  return GetEngine().GetClock().RealTimeSinceStartup();
}

platform::AudioSource* AudioManager::PooledSource(std::size_t index) const {
  return index < pool_.size() ? pool_[index].Get() : nullptr;
}

void AudioManager::PlaySound(std::string_view key, double delay_seconds) {
  if (!is_sound_open_) {
    return;
  }
  const auto found = settings_.sound_table.find(key);
  // Without a pool there is nowhere to play; a table shipped with a pool count of 0 must not stop the caller.
  if (found == settings_.sound_table.end() || pool_.empty()) {
    return;
  }
  AudioInfo& info = found->second;
  const double now = Now();
  if (!info.IsReady(now)) {
    return;
  }
  // The index starts at -1, so the first sound takes source 0; with a pool of 6, index 5 is
  // followed by 0.
  current_playing_index_ = (current_playing_index_ + 1) % static_cast<int>(pool_.size());
  platform::AudioSource* source = pool_[static_cast<std::size_t>(current_playing_index_)].Get();
  // The index has already moved on and no replay block starts, so the next request for this key
  // tries the following source.
  if (source == nullptr) {
    return;
  }
  if (source->IsPlaying()) {
    source->Stop();
  }
  PlayInfo(info.Clip, *source, info.Volume, false, delay_seconds);
  // The block counts from the request, not from the delayed start: with an interval of 0.05, a
  // sound asked for at 10.0 is refused until 10.05.
  info.Waiting(now);
}

void AudioManager::PlayInfo(std::shared_ptr<const platform::AudioClip> clip, platform::AudioSource& source,
                            double volume, bool is_loop, double delay_seconds) {
  source.SetClip(std::move(clip));
  source.SetLoop(is_loop);
  source.SetTime(0);
  source.SetVolume(volume);
  if (delay_seconds > 0) {
    source.PlayDelayed(delay_seconds);
  } else {
    source.Play();
  }
}

void AudioManager::InitData(bool music_and_sound) {
  is_music_play_ = music_and_sound;
  is_sound_open_ = music_and_sound;
}

bool AudioManager::SetMusic(bool is_open, bool is_play) {
  if (is_music_play_ == is_open) {
    return false;
  }
  is_music_play_ = is_open;
  // The switch is stored even when nothing else is to happen; opening it without a music key
  // leaves nothing to resume.
  if (!is_play || (is_open && music_key_.empty())) {
    return false;
  }
  if (is_open) {
    // Works only because the switch was set above, since ResumeCurrentMusic checks it.
    ResumeCurrentMusic();
  } else {
    SetMusicPause();
  }
  return true;
}

void AudioManager::PlayMusic(std::string_view key) {
  if (key == music_key_ || !is_music_play_) {
    return;
  }
  music_key_ = std::string(key);
  const auto found = settings_.sound_table.find(key);
  platform::AudioSource* source = music_source_.Get();
  if (found != settings_.sound_table.end() && source != nullptr) {
    PlayInfo(found->second.Clip, *source, found->second.Volume, true, 0);
  }
}

void AudioManager::StopPlayMusic() {
  // Without clearing the key, PlayMusic would ignore a later request for the same track.
  music_key_.clear();
  if (platform::AudioSource* source = music_source_.Get(); source != nullptr && source->IsPlaying()) {
    source->Stop();
  }
}

void AudioManager::SetMusicPause() {
  if (platform::AudioSource* source = music_source_.Get()) {
    source->Pause();
  }
}

void AudioManager::ResumeCurrentMusic() {
  if (platform::AudioSource* source = music_source_.Get(); source != nullptr && is_music_play_) {
    source->UnPause();
  }
}

platform::AudioSource& AudioManager::GetLoopAudioSource(std::string_view key) {
  auto found = loops_.find(key);
  if (found == loops_.end() || !found->second.IsAlive()) {
    // Replaces a dead handle under the same key as well as adding a new one.
    found = loops_.insert_or_assign(std::string(key), AddSourceObject(std::string(key))).first;
  }
  return *found->second.Get();
}

void AudioManager::StopAllSound() {
  for (const auto& pooled : pool_) {
    if (platform::AudioSource* source = pooled.Get(); source != nullptr && source->IsPlaying()) {
      source->Stop();
    }
  }
  for (const auto& [key, loop] : loops_) {
    if (platform::AudioSource* source = loop.Get(); source != nullptr && source->IsPlaying()) {
      source->Stop();
    }
  }
}

}  // namespace escape
