#pragma once

#include <vector>

#include "levelscene/processes/EscapeCarrierSceneParts.h"
#include "platform/core/WeakHandle.h"
#include "puzzle/model/TileCoord.h"
#include "puzzle/seam/IManWoodProcess.h"

namespace escape {

class EscapeWoodMono;

// The wood view under one man-wood block: pressed flat while its men stand there, grown once they are gone.
class ManWoodProcess final : public IManWoodProcess {
 public:
  ManWoodProcess(const EscapeCarrierSceneParts& scene, std::vector<TileCoord> covers,
                 std::vector<int> man_ids)
      : scene_(scene), covers_(std::move(covers)), man_ids_(std::move(man_ids)) {}

  void InitShow() override;
  void OnAllManRemoved() override;

  // Null before InitShow or once the world is gone.
  EscapeWoodMono* Wood() const { return wood_.Get(); }

 private:
  EscapeCarrierSceneParts scene_;
  std::vector<TileCoord> covers_;
  std::vector<int> man_ids_;
  platform::WeakHandle<EscapeWoodMono> wood_;
};

}  // namespace escape
