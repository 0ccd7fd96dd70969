#pragma once

#include "puzzle/model/TileCoord.h"

namespace escape {

// The marker lights on the tiles of the multi-man groups still waiting to come back.
class IMultiManLightProcess {
 public:
  virtual ~IMultiManLightProcess() = default;
  virtual void CreateMultiLight(const TileCoord& coord, int man_id, int group_id) = 0;
  virtual void RemoveMultiLightsByGroup(int group_id) = 0;
  virtual void ClearAll() = 0;
};

}  // namespace escape
