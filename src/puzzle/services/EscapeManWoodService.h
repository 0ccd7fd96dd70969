#pragma once

#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "puzzle/model/EscapeDataListener_Hole.h"
#include "puzzle/model/EscapeDataListener_MapTileContentChange.h"
#include "puzzle/model/EscapeMapData.h"
#include "puzzle/seam/IManWoodProcess.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Man-wood blocks: once the four men of a block have left, the block becomes wood for the rest of the level.
// Its wood growth is never a board animation.
class EscapeManWoodService final : public EscapeSubServiceBase,
                                   public EscapeService::IHasMapContentProcessService,
                                   public EscapeDataListener_MapTileContentChange,
                                   public EscapeDataListener_Hole {
 public:
  void Init(EscapeService& parent) override;
  void Release() override;
  bool HasMapContentProcessRunning() const override { return false; }

  // Every block's starting look, once the board is laid out.
  void InitShow();
  // Turns every emptied block into wood; repeating it changes nothing.
  void PostManWoodUpdate();
  // The wood placed so far, in placing order.
  const std::vector<std::shared_ptr<EscapeTileContent_Wood>>& GeneratedWoods() const {
    return generated_woods_;
  }

  void OnTileContentRemoved(const TileCoord& coord, IEscapeTileContentData& content) override;

  void OnHoleClicked(int, std::optional<PropType>) override { PostManWoodUpdate(); }

 private:
  bool CheckRegionTilesEmpty(const EscapeMapData::ManWoodRegion& region) const;
  void GenerateWood(std::size_t region_index);

  // Copies of the map's blocks; their man lists shrink as the men leave.
  std::vector<EscapeMapData::ManWoodRegion> man_wood_regions_data_;
  // Per man the blocks that list him, as indexes into man_wood_regions_data_.
  std::unordered_map<int, std::vector<std::size_t>> regions_by_man_;
  std::vector<std::shared_ptr<IManWoodProcess>> man_wood_processes_;
  std::set<std::size_t> generated_wood_idx_;
  std::vector<std::shared_ptr<EscapeTileContent_Wood>> generated_woods_;
};

}  // namespace escape
