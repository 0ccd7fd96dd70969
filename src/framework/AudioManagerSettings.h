#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "framework/AudioInfo.h"

namespace platform {
class AudioClipLibrary;
}

namespace escape {

// The shipped data of the audio manager: how many pooled sound sources it makes and the sound table.
struct AudioManagerSettings {
  int pool_count = 0;
  AudioInfoDictionary sound_table;

  // {"poolCount": 6, "sounds": {"HoleClick": {"tip": "...", "clip": "HoleClick", "interval": 0.05,
  // "volume": 1}}}. A bad entry is logged, naming `source`, and left out; a missing clip keeps the entry
  // without one, which plays nothing.
  static AudioManagerSettings FromJson(const nlohmann::ordered_json& json, platform::AudioClipLibrary& clips,
                                       std::string_view source);
  // The shipped settings asset "Settings/AudioManager" with its clips from the folder "Audio", both under the
  // built-in resources; no pool and no sounds, logged, when the asset is missing.
  static AudioManagerSettings LoadShipped(const std::filesystem::path& resources_root);
};

}  // namespace escape
