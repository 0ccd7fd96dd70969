#pragma once

#include "puzzle/seam/IEscapeAudio.h"

namespace escape {

// The board's sounds through the game's sound manager; nothing plays while there is none.
class EscapeBoardAudio final : public IEscapeAudio {
 public:
  void PlaySound(const std::string& key) override;
};

}  // namespace escape
