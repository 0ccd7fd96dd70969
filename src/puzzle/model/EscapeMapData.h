#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "puzzle/model/EscapeBarrierGroupData.h"
#include "puzzle/model/EscapeTileContent_Wood.h"
#include "puzzle/model/EscapeTileData.h"
#include "puzzle/model/OptimizedTileCoordDict.h"

namespace escape {

// The board of one level: the tile grid, every content by id and by kind, barrier groups, multi-man groups
// and man-wood regions. Contents stay registered for the whole level; only the tiles forget them.
class EscapeMapData {
 public:
  struct MultiGroupInfo {
    int MultiGroupId = 0;
    // Parallel lists, one entry per man of the group in scan order.
    std::vector<int> ManColors;
    std::vector<int> ManIds;
    std::vector<TileCoord> ManCoords;
  };

  struct ManWoodRegion {
    std::vector<int> ManIds;
    // Replaces the four men once they are gone; not on the board until then.
    std::shared_ptr<EscapeTileContent_Wood> Wood;
    std::vector<TileCoord> Covers;
  };

  EscapeMapData(int map_width, int map_height);

  int MapWidth() const { return map_width_; }
  int MapHeight() const { return map_height_; }
  OptimizedTileCoordDict<EscapeTileData>& TileDict() { return tile_dict_; }
  const OptimizedTileCoordDict<EscapeTileData>& TileDict() const { return tile_dict_; }

  // Registers the content under its id and kind; an id already present throws and changes nothing.
  // The tiles are not touched.
  void AddTileContent(std::shared_ptr<IEscapeTileContentData> content);
  // Every content in the order added.
  const std::vector<std::shared_ptr<IEscapeTileContentData>>& TileContents() const { return tile_contents_; }
  // The content with that id, or null.
  IEscapeTileContentData* FindContent(int content_id) const;
  // The live list of that kind, in the order added.
  const std::vector<IEscapeTileContentData*>& GetContentsByType(MapElementType type) const;

  // Groups in the order first met.
  std::vector<std::unique_ptr<EscapeBarrierGroupData>>& EscapeBarrierGroupDict() { return barrier_groups_; }
  const std::vector<std::unique_ptr<EscapeBarrierGroupData>>& EscapeBarrierGroupDict() const {
    return barrier_groups_;
  }
  EscapeBarrierGroupData* FindBarrierGroup(int group_id) const;

  // None when the level has no multi-man group.
  std::optional<std::vector<MultiGroupInfo>>& MultiGroupData() { return multi_group_data_; }
  const std::optional<std::vector<MultiGroupInfo>>& MultiGroupData() const { return multi_group_data_; }
  std::vector<ManWoodRegion>& ManWoodRegions() { return man_wood_regions_; }
  const std::vector<ManWoodRegion>& ManWoodRegions() const { return man_wood_regions_; }

 private:
  static std::size_t KindIndex(MapElementType type);

  int map_width_;
  int map_height_;
  OptimizedTileCoordDict<EscapeTileData> tile_dict_;
  std::vector<std::shared_ptr<IEscapeTileContentData>> tile_contents_;
  std::unordered_map<int, IEscapeTileContentData*> content_by_id_;
  std::array<std::vector<IEscapeTileContentData*>, 7> contents_by_kind_;
  std::vector<std::unique_ptr<EscapeBarrierGroupData>> barrier_groups_;
  std::optional<std::vector<MultiGroupInfo>> multi_group_data_;
  std::vector<ManWoodRegion> man_wood_regions_;
};

}  // namespace escape
