#pragma once

#include <functional>
#include <vector>

#include "puzzle/model/TileCoord.h"

namespace escape {

// The level scene's man-bomb explosion over a set of tiles.
class IManBombProcess {
 public:
  virtual ~IManBombProcess() = default;
  virtual void Init(const std::vector<TileCoord>& coords_to_check) = 0;
  // Plays the failure of every man view standing on the tiles and returns their tiles; on_end comes once when
  // all have ended (possibly inside Start when there is none), never after Kill.
  virtual std::vector<TileCoord> Start(std::function<void()> on_end) = 0;
  // Harmless when repeated or after the end.
  virtual void Kill() = 0;
};

}  // namespace escape
