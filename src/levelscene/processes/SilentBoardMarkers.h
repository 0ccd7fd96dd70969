#pragma once

#include "puzzle/seam/IManWoodProcess.h"
#include "puzzle/seam/IMultiManLightProcess.h"

namespace escape {

// The marker lights and the man-wood views, not drawn yet: they show nothing.
class SilentBoardMarkers final : public IMultiManLightProcess, public IManWoodProcess {
 public:
  void CreateMultiLight(const TileCoord& /*coord*/, int /*man_id*/, int /*group_id*/) override {}
  void RemoveMultiLightsByGroup(int /*group_id*/) override {}
  void ClearAll() override {}
  void InitShow() override {}
  void OnAllManRemoved() override {}
};

}  // namespace escape
