/*
 * Mixes the playing voices in software. The control methods change the voice map under the mutex,
 * while SDL's audio thread enters through Callback and holds the same mutex in Mix as it adds the
 * voices up. A voice stays in the map while paused and leaves it through Stop or when a clip that
 * does not loop runs out.
 */
#include "platform/sdl/SdlAudioOutput.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

namespace platform {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info("audio: no sound device (", SDL_GetError(), "); sounds stay silent");
    return nullptr;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  wanted.callback = &SdlAudioOutput::Callback;
  // The device starts paused, so the callback cannot run before the output exists.
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(0));
  wanted.userdata = output.get();
  // With no spec to receive changes and none allowed, SDL converts to the device's own format
  // itself, so Mix can rely on 16-bit mono at kSampleRate.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    Log::Info("audio: the sound device did not open (", SDL_GetError(), "); sounds stay silent");
    // The destructor skips its cleanup while device_ is 0, so the subsystem is released here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  output->device_ = device;
  SDL_PauseAudioDevice(device, 0);
  return output;
}

SdlAudioOutput::~SdlAudioOutput() {
  if (device_ != 0) {
    // Closing the device ends the callbacks before the mutex and the voices they use are
    // destroyed.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudioOutput::Start(std::uint64_t voice, std::shared_ptr<const AudioClip> clip, double start_seconds,
                           double volume, bool loop) {
  if (!clip || clip->Samples().empty()) {
    // An empty clip changes nothing, so a voice already playing under this number goes on.
    return;
  }
  // The position counts the clip's own frames, not the output's: 0.5 seconds into a 44100 Hz clip
  // is frame 22050.
  const double frame = start_seconds * clip->SampleRate();
  const std::lock_guard lock(mutex_);
  // A voice number already in use is replaced, and the new voice starts unpaused.
  voices_[voice] = Voice{std::move(clip), frame, volume, loop, false};
}

void SdlAudioOutput::Stop(std::uint64_t voice) {
  const std::lock_guard lock(mutex_);
  voices_.erase(voice);
}

void SdlAudioOutput::Pause(std::uint64_t voice) {
  const std::lock_guard lock(mutex_);
  if (const auto found = voices_.find(voice); found != voices_.end()) {
    found->second.paused = true;
  }
}

void SdlAudioOutput::Resume(std::uint64_t voice) {
  const std::lock_guard lock(mutex_);
  if (const auto found = voices_.find(voice); found != voices_.end()) {
    found->second.paused = false;
  }
}

void SdlAudioOutput::SetVolume(std::uint64_t voice, double volume) {
  const std::lock_guard lock(mutex_);
  if (const auto found = voices_.find(voice); found != voices_.end()) {
    found->second.volume = volume;
  }
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int length) {
  // SDL gives the length in bytes and a sample takes two, so 1024 bytes are 512 samples.
  static_cast<SdlAudioOutput*>(self)->Mix(reinterpret_cast<std::int16_t*>(stream), length / 2);
}

void SdlAudioOutput::Mix(std::int16_t* out, int count) {
  // Sums are kept as doubles so that loud voices can pass the 16-bit range here and are clamped
  // only once, at the end.
  std::vector<double> mixed(static_cast<std::size_t>(count), 0.0);
  const std::lock_guard lock(mutex_);
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    const AudioClip& clip = *voice.clip;
    const std::size_t frames = clip.Samples().size() / static_cast<std::size_t>(clip.Channels());
    // Clip frames per output sample: a 44100 Hz clip steps by 2 and skips every other frame, an
    // 11025 Hz clip steps by 0.5 and plays each frame twice.
    const double step = static_cast<double>(clip.SampleRate()) / kSampleRate;
    bool ended = false;
    for (int i = 0; i < count && !voice.paused && !ended; ++i) {
      auto frame = static_cast<std::size_t>(voice.frame);
      // This also catches a start beyond the clip's end, which ends at once or, when looping,
      // begins at frame 0.
      if (frame >= frames) {
        if (!voice.loop) {
          ended = true;
          break;
        }
        voice.frame = 0;
        frame = 0;
      }
      double sample = 0;
      for (int c = 0; c < clip.Channels(); ++c) {
        sample +=
            clip.Samples()[frame * static_cast<std::size_t>(clip.Channels()) + static_cast<std::size_t>(c)];
      }
      // The channels are averaged into the mono stream, then scaled by the voice's volume.
      mixed[static_cast<std::size_t>(i)] += sample / clip.Channels() * voice.volume;
      voice.frame += step;
    }
    it = ended ? voices_.erase(it) : std::next(it);
  }
  for (int i = 0; i < count; ++i) {
    out[i] = static_cast<std::int16_t>(std::clamp(mixed[static_cast<std::size_t>(i)], -32768.0, 32767.0));
  }
}

}  // namespace platform
