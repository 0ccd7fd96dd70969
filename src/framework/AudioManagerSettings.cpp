/*
 * Builds the audio manager's settings from JSON. LoadShipped reads the asset and hands it to
 * FromJson with a clip library for the "Audio" folder. FromJson checks the pool count and each
 * sound separately, so one bad value costs only itself, while a wrong root or a missing "sounds"
 * object ends the reading early with what has been gathered so far.
 */
#include "framework/AudioManagerSettings.h"

#include <algorithm>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/core/Log.h"
#include "platform/template/Resources.h"

namespace escape {
namespace {

// A member of the wrong type counts as missing, so "volume": "loud" gives the fallback without a
// log entry.
double NumberMember(const nlohmann::ordered_json& object, const char* name, double fallback) {
  const auto found = object.find(name);
  return found != object.end() && found->is_number() ? found->get<double>() : fallback;
}

std::string TextMember(const nlohmann::ordered_json& object, const char* name) {
  const auto found = object.find(name);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

AudioManagerSettings AudioManagerSettings::FromJson(const nlohmann::ordered_json& json,
                                                    platform::AudioClipLibrary& clips,
                                                    std::string_view source) {
  AudioManagerSettings settings;
  if (!json.is_object()) {
    platform::Log::Error("audio settings ", source, ": not a JSON object; no sounds");
    return settings;
  }
  // A rejected count leaves the pool at 0, and the sounds are still read.
  if (const auto pool = json.find("poolCount");
      pool != json.end() && pool->is_number_integer() && pool->get<int>() >= 0 && pool->get<int>() <= 64) {
    settings.pool_count = pool->get<int>();
  } else {
    platform::Log::Error("audio settings ", source, ": \"poolCount\" must be a whole number from 0 to 64");
  }
  const auto sounds = json.find("sounds");
  if (sounds == json.end() || !sounds->is_object()) {
    platform::Log::Error("audio settings ", source, ": no \"sounds\" object");
    return settings;
  }
  for (const auto& [key, entry] : sounds->items()) {
    const std::string clip = entry.is_object() ? TextMember(entry, "clip") : std::string();
    if (clip.empty()) {
      platform::Log::Warning("audio settings ", source, ": sound \"", key,
                             "\" has no text \"clip\"; left out");
      continue;
    }
    AudioInfo info;
    info.tip = TextMember(entry, "tip");
    info.Clip = clips.Load(clip);
    // Several entries may name the same clip; the key, not the clip name, identifies a sound.
    info.interval = std::max(NumberMember(entry, "interval", 0), 0.0);
    // Out-of-range numbers are pulled in rather than rejected: a volume of 1.5 becomes 1, and an
    // interval of -2 becomes 0, which means no replay block.
    info.Volume = std::clamp(NumberMember(entry, "volume", 1), 0.0, 1.0);
    settings.sound_table.insert_or_assign(key, std::move(info));
  }
  return settings;
}

AudioManagerSettings AudioManagerSettings::LoadShipped(const std::filesystem::path& resources_root) {
  constexpr std::string_view kAsset = "Settings/AudioManager";
  const std::optional<nlohmann::ordered_json> json = platform::Resources(resources_root).LoadSettings(kAsset);
  if (!json) {
    platform::Log::Error("audio settings ", kAsset, ": missing; the game stays silent");
    return {};
  }
  // The library lives only for this call; the returned entries keep shared ownership of their
  // clips.
  platform::AudioClipLibrary clips(resources_root / "Audio");
  return FromJson(*json, clips, kAsset);
}

}  // namespace escape
