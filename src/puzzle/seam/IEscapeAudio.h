#pragma once

#include <string>

namespace escape {

// The sounds of the board, by clip key ("HoleClick", "HoleClickInvalid", "HoleClear", "GloveItem").
class IEscapeAudio {
 public:
  virtual ~IEscapeAudio() = default;
  virtual void PlaySound(const std::string& key) = 0;
};

}  // namespace escape
