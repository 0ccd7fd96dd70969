#pragma once

#include <memory>
#include <vector>

#include "puzzle/document/EscapeMapEditorData.h"
#include "puzzle/model/EscapeMapData.h"

namespace escape {

// Turns a map record into the board. Broken invariants (an unknown entrance, a footprint leaving the board,
// two contents on one tile, missing tile records) throw; levels are validated before they get here.
class MapEditorDataParser {
 public:
  static std::unique_ptr<EscapeMapData> Parse(const EscapeMapEditorData& editor_data);

 private:
  explicit MapEditorDataParser(const EscapeMapEditorData& editor_data);
  std::unique_ptr<EscapeMapData> Run();

  void ParseTile(const TileCoord& coord, const MapEditorElement& element);
  void ParseMan(const TileCoord& coord, const MapEditorElement& element);
  void ParseWood(const TileCoord& coord);
  void ParseEntrance(const TileCoord& coord, const MapEditorElement& element);
  void ParseBarrier(const TileCoord& coord, const MapEditorElement& element);
  void ParseHole(const TileCoord& coord, const MapEditorElement& element);
  void FindManWoodRegions();

  // Creates the tiles of covers holding content and marks them visited.
  void Claim(const std::vector<TileCoord>& covers, IEscapeTileContentData& content);
  std::vector<TileCoord> Footprint(const TileCoord& anchor, int width, int height) const;
  const MapEditorElement& ElementAt(const TileCoord& coord) const;
  std::size_t Index(const TileCoord& coord) const;

  const EscapeMapEditorData& editor_data_;
  int w_;
  int h_;
  // Per tile, row by row: claimed by a content, claimed by a man-wood region.
  std::vector<bool> visited_set_;
  std::vector<bool> man_wood_visited_set_;
  std::vector<EscapeMapData::MultiGroupInfo> multi_group_data_;
  std::unique_ptr<EscapeMapData> map_data_;
};

}  // namespace escape
