#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/model/EscapeMapData.h"
#include "puzzle/model/EscapeTileContent_Entrance.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/model/ManGroup.h"

namespace escape::test {

// A board written as text, one character per tile, top row first (y grows upward):
//   .        empty tile            space    no tile
//   1-9      man of that colour    a-i      hidden man of colour 1-9
//   A-I      4 x 4 hole of colour 1-9 (a square of that letter)
//   #        2 x 2 wood            @        2 x 2 entrance (see WithEntrance)
//   ^        2 x 2 raised barrier (group 1)   _   2 x 2 lowered barrier (group 2)
// Cells() writes the same at cell resolution: every character becomes a 2 x 2 square of itself.
class BoardBuilder {
 public:
  // Each text row is doubled in width and height.
  static std::string Cells(const std::string& cell_text);

  explicit BoardBuilder(const std::string& tile_text);

  // Properties of the holes of that letter (limit, lock, second colour...).
  BoardBuilder& WithHoleProperty(char letter, const MapElementProperty& property);
  // Direction and rounds of the entrances, in the order their lower-left tiles are met (bottom row first).
  BoardBuilder& WithEntrance(MapDirection direction, std::vector<std::vector<int>> rounds);

  std::unique_ptr<EscapeMapData> Build() const;

 private:
  std::vector<std::string> rows_;
  int width_ = 0;
  std::vector<std::pair<char, MapElementProperty>> hole_properties_;
  std::vector<EscapeEntranceEditorData> entrances_;
};

// Lookups into a built board.
EscapeTileContent_Man& ManAt(const EscapeMapData& map, const TileCoord& coord);
// The n-th hole of the board in build order (bottom row first).
EscapeTileContent_NormalHole& HoleNo(const EscapeMapData& map, std::size_t n);
EscapeTileContent_Entrance& EntranceNo(const EscapeMapData& map, std::size_t n);
// The four tiles of the 2 x 2 cell (cx, cy).
std::vector<TileCoord> CellTiles(int cx, int cy);
// The tiles of each list of cells, list by list.
std::vector<std::vector<TileCoord>> TilesOfCells(const std::vector<std::vector<std::pair<int, int>>>& lists);
// The men's tiles of each group, group by group.
std::vector<std::vector<TileCoord>> ManLists(const std::vector<ManGroup>& groups);

}  // namespace escape::test
