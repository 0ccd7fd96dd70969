/*
 * Builds level documents for tests through chained calls that all write into one set of records.
 * Callers think in cells; each coordinate is doubled here to reach tiles. Placing calls fill tiles
 * and, for barriers, buffs and entrances, add the matching entry in the map's side tables. Lanes,
 * Links and Seats replace what was set before, while Buf and Barrier append.
 */
#include "LevelDraft.h"

#include "PuzzleFixtures.h"

namespace escape::test {

// Cell (1,2) gives (2,4), (3,4), (2,5), (3,5).
std::vector<TileCoord> CellCovers(int cx, int cy) {
  return {TileCoord(2 * cx, 2 * cy), TileCoord(2 * cx + 1, 2 * cy), TileCoord(2 * cx, 2 * cy + 1),
          TileCoord(2 * cx + 1, 2 * cy + 1)};
}

// Sizes are in cells: 3 by 2 gives a map of 6 by 4 tiles. The station starts with a single entry
// of 32, which stays until Seats replaces the list.
LevelDraft::LevelDraft(int cells_wide, int cells_high) {
  documents_.Map = testing::EmptyMapRecord(2 * cells_wide, 2 * cells_high);
  documents_.Station.Blocks = {32};
}

void LevelDraft::FillCell(int cx, int cy, MapElementType type, const MapElementProperty& property) {
  testing::FillTiles(documents_.Map, 2 * cx, 2 * cy, 2, static_cast<int>(type), property);
}

// The colour argument overrides property.Value, while the other fields, such as a lock or ice
// limit, are kept. The hole also covers the next cell in x and in y, so Hole(1, 0, ...) takes
// tiles x 2 to 5 and y 0 to 3.
LevelDraft& LevelDraft::Hole(int cx, int cy, int color, MapElementProperty property) {
  property.Value = color;
  testing::FillTiles(documents_.Map, 2 * cx, 2 * cy, 4, static_cast<int>(MapElementType::NormalHole),
                     property);
  return *this;
}

LevelDraft& LevelDraft::Men(int cx, int cy, int color, bool hidden) {
  MapElementProperty property = testing::Colour(color);
  property.Hidden = hidden;
  FillCell(cx, cy, MapElementType::Man, property);
  return *this;
}

LevelDraft& LevelDraft::Men(int cx, int cy, const MapElementProperty& property) {
  FillCell(cx, cy, MapElementType::Man, property);
  return *this;
}

LevelDraft& LevelDraft::Wood(int cx, int cy) {
  FillCell(cx, cy, MapElementType::Wood, {});
  return *this;
}

LevelDraft& LevelDraft::Barrier(int cx, int cy, int group, bool up,
                                const std::vector<std::pair<int, int>>& guarded_cells) {
  // The group number is stored where men keep their colour, and a lowered barrier is marked by the
  // Hidden flag.
  MapElementProperty property = testing::Colour(group);
  property.Hidden = !up;
  FillCell(cx, cy, MapElementType::UpDownBarrier, property);
  // Indexing creates the group's entry even when no cells are guarded. A further block of the same
  // group adds its tiles to the same list, without removing duplicates.
  auto& lock_coords = documents_.Map.UpDownBarrierInfo[group];
  for (const auto& [gx, gy] : guarded_cells) {
    for (const TileCoord& tile : CellCovers(gx, gy)) {
      lock_coords.push_back(tile);
    }
  }
  return *this;
}

LevelDraft& LevelDraft::Buf(MapBufType type, int value, const std::vector<std::pair<int, int>>& cells) {
  EscapeBufEditorData buf;
  buf.BufType = static_cast<int>(type);
  buf.Value = value;
  for (const auto& [cx, cy] : cells) {
    for (const TileCoord& tile : CellCovers(cx, cy)) {
      buf.CoverCoords.push_back(tile);
    }
  }
  documents_.Map.BufList.push_back(std::move(buf));
  return *this;
}

LevelDraft& LevelDraft::Entrance(int cx, int cy, MapDirection direction,
                                 std::vector<std::vector<int>> rounds) {
  constexpr int kSide = 2;
  // Taken before the insertion, so the first entrance gets 1 and the second 2. The same number
  // goes into the tiles and the dictionary key, which ties the two together.
  const int number = static_cast<int>(documents_.Map.EntranceDic.size()) + 1;
  FillCell(cx, cy, MapElementType::Entrance, testing::Colour(number));
  documents_.Map.EntranceDic[number] = EscapeEntranceEditorData{.ColorIds = std::move(rounds),
                                                                .Direction = static_cast<int>(direction),
                                                                .Width = kSide,
                                                                .Height = kSide};
  return *this;
}

LevelDraft& LevelDraft::Lanes(std::vector<std::vector<GoalEditorElement>> lanes) {
  documents_.Goal.Groups = std::move(lanes);
  return *this;
}

LevelDraft& LevelDraft::Links(std::vector<std::vector<int>> links) {
  documents_.Goal.Links = std::move(links);
  return *this;
}

LevelDraft& LevelDraft::Seats(std::vector<int> seats) {
  documents_.Station.Blocks = std::move(seats);
  return *this;
}

}  // namespace escape::test
