#pragma once

#include <string>

#include "platform/core/Component.h"

namespace escape {

// Lets an animation event play a sound of the table by key.
class AnimPlaySoundBehaviour final : public platform::Component {
 public:
  AnimPlaySoundBehaviour() = default;
  explicit AnimPlaySoundBehaviour(std::string sound_name) : soundName_(std::move(sound_name)) {}

  const std::string& SoundName() const { return soundName_; }
  void SetSoundName(std::string sound_name) { soundName_ = std::move(sound_name); }
  void PlaySound1() const;

 private:
  std::string soundName_;
};

}  // namespace escape
