/*
 * Turns a board drawn as text into an EscapeMapData for the puzzle tests, and offers lookups into
 * the result. The text is split into rows, then Build creates the tiles, scans them from the
 * bottom row up and places a man, hole, wood, entrance or barrier wherever a new one starts.
 * Properties and entrance rounds have to be given before Build, which reads them during that scan.
 * Mistakes in the drawing throw std::invalid_argument, so a test does not run on a board other
 * than the one drawn.
 */
#include "puzzle/BoardBuilder.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "puzzle/model/EscapeGameDefine.h"
#include "puzzle/model/EscapeTileContent_Barrier.h"
#include "puzzle/model/EscapeTileContent_Wood.h"

namespace escape::test {

namespace {

// Empty lines are dropped, so a raw string may begin with a line break. A line of spaces is kept
// and counts as a row without tiles.
std::vector<std::string> SplitRows(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) {
    if (!line.empty()) {
      rows.push_back(line);
    }
  }
  return rows;
}

bool IsBlockChar(char c) {
  return c == '#' || c == '@' || c == '^' || c == '_' || (c >= 'A' && c <= 'I');
}

// Expects a character that passed IsBlockChar; anything that is not a hole letter gets size 2.
int BlockSize(char c) {
  return c >= 'A' && c <= 'I' ? 4 : 2;
}

}  // namespace

// The row "1." becomes "11.." written twice. A hole is 4 x 4 tiles, so at cell resolution it is
// drawn as a 2 x 2 square of its letter.
std::string BoardBuilder::Cells(const std::string& cell_text) {
  std::string out;
  for (const std::string& row : SplitRows(cell_text)) {
    std::string doubled;
    for (const char c : row) {
      doubled += std::string(2, c);
    }
    out += doubled + "\n" + doubled + "\n";
  }
  return out;
}

// The longest row sets the width. Shorter rows are not padded here; char_at in Build reads their
// missing end as spaces.
BoardBuilder::BoardBuilder(const std::string& tile_text) : rows_(SplitRows(tile_text)) {
  for (const std::string& row : rows_) {
    width_ = std::max(width_, static_cast<int>(row.size()));
  }
}

BoardBuilder& BoardBuilder::WithHoleProperty(char letter, const MapElementProperty& property) {
  hole_properties_.emplace_back(letter, property);
  return *this;
}

BoardBuilder& BoardBuilder::WithEntrance(MapDirection direction, std::vector<std::vector<int>> rounds) {
  EscapeEntranceEditorData record;
  record.ColorIds = std::move(rounds);
  record.Direction = static_cast<int>(direction);
  record.Width = 2;
  record.Height = 2;
  entrances_.push_back(std::move(record));
  return *this;
}

std::unique_ptr<EscapeMapData> BoardBuilder::Build() const {
  const int height = static_cast<int>(rows_.size());
  // Text runs from the top down but y grows upward, so the row is flipped: with 4 rows, y = 0
  // reads rows_[3]. Positions outside the board read as a space, which lets the block check below
  // look past the edge.
  auto char_at = [&](int x, int y) -> char {
    if (x < 0 || y < 0 || x >= width_ || y >= height) {
      return ' ';
    }
    const std::string& row = rows_[static_cast<std::size_t>(height - 1 - y)];
    return x < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(x)] : ' ';
  };

  auto map = std::make_unique<EscapeMapData>(width_, height);
  auto& tiles = map->TileDict();
  // The tiles are made in a pass of their own, because a block placed from its lower-left corner
  // also needs the tiles to the right and above.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (char_at(x, y) != ' ') {
        tiles.Add({x, y}, std::make_unique<EscapeTileData>(TileCoord(x, y)));
      }
    }
  }

  auto up_group = std::make_unique<EscapeBarrierGroupData>();
  up_group->GroupId = 1;
  up_group->IsUp = true;
  auto down_group = std::make_unique<EscapeBarrierGroupData>();
  down_group->GroupId = 2;
  std::size_t entrance_count = 0;

  auto tile_at = [&](const TileCoord& coord) -> EscapeTileData& {
    EscapeTileData* tile = tiles.TryGetValue(coord);
    if (tile == nullptr) {
      throw std::invalid_argument("no tile at " + coord.ToString());
    }
    return *tile;
  };
  // The tiles get a plain pointer and the map takes the shared pointer, so the map has to keep the
  // content alive for them. The pointer is handed over last, since the move empties it.
  auto place = [&](std::shared_ptr<IEscapeTileContentData> content) {
    for (const TileCoord& cover : content->Covers()) {
      tile_at(cover).InitContent(content.get());
    }
    map->AddTileContent(std::move(content));
  };

  // Scanning bottom to top and left to right means that the first tile met of a block is its
  // lower-left corner. This order also decides which entrance gets which record.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width_; ++x) {
      const char c = char_at(x, y);
      // The rest of a placed block is skipped because its tiles already hold content. The space is
      // tested first, since tile_at throws where there is no tile.
      if (c == ' ' || c == '.' || tile_at({x, y}).ContentData() != nullptr) {
        continue;
      }
      const int id = EscapeGameDefine::MapContentIdGenerate();
      if ((c >= '1' && c <= '9') || (c >= 'a' && c <= 'i')) {
        MapElementProperty property;
        // '7' gives colour 7 in plain sight, and 'c' gives colour 3 hidden. Digits sort before
        // letters in ASCII, so comparing with '9' is enough to tell them apart.
        property.Value = c <= '9' ? c - '0' : c - 'a' + 1;
        property.Hidden = c >= 'a';
        auto man = std::make_shared<EscapeTileContent_Man>(id);
        man->Init({x, y}, property);
        place(std::move(man));
        continue;
      }
      if (!IsBlockChar(c)) {
        throw std::invalid_argument(std::string("unknown board character '") + c + "'");
      }
      const int size = BlockSize(c);
      // Collects the covers row by row from the lower-left corner: a 2 x 2 block at (4, 6) gives
      // (4, 6), (5, 6), (4, 7), (5, 7). A single differing character throws, also when the block
      // runs over the edge. Two blocks of the same letter side by side are split from the left, so
      // eight columns of 'A' become two holes.
      std::vector<TileCoord> covers;
      for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
          if (char_at(x + dx, y + dy) != c) {
            throw std::invalid_argument("incomplete block '" + std::string(1, c) + "' at " +
                                        TileCoord(x, y).ToString());
          }
          covers.emplace_back(x + dx, y + dy);
        }
      }
      if (c >= 'A' && c <= 'I') {
        MapElementProperty property;
        // The loop has no break, so if a letter was given properties twice, the later ones count.
        // Without an entry the hole gets default properties.
        for (const auto& [letter, value] : hole_properties_) {
          if (letter == c) {
            property = value;
          }
        }
        auto hole = std::make_shared<EscapeTileContent_NormalHole>(id);
        // The colour comes from the letter, so 'C' is colour 3 whatever Value the property
        // carries.
        hole->Init(c - 'A' + 1, property, std::move(covers));
        place(std::move(hole));
      } else if (c == '#') {
        auto wood = std::make_shared<EscapeTileContent_Wood>(id);
        wood->Init(std::move(covers));
        place(std::move(wood));
      } else if (c == '@') {
        if (entrance_count >= entrances_.size()) {
          throw std::invalid_argument("entrance without WithEntrance");
        }
        auto entrance = std::make_shared<EscapeTileContent_Entrance>(id);
        // The n-th entrance met in the scan takes the n-th record, and the counter moves on with
        // it.
        entrance->Init(std::move(covers), entrances_[entrance_count++]);
        place(std::move(entrance));
      } else {
        // The group and its barriers point at each other with plain pointers. The groups are held
        // in unique_ptrs, and moving those into the map below does not move the groups themselves,
        // so the pointers stay valid.
        EscapeBarrierGroupData* group = c == '^' ? up_group.get() : down_group.get();
        auto barrier = std::make_shared<EscapeTileContent_Barrier>(id);
        barrier->Init(std::move(covers), group->GroupId, group);
        group->Barriers.push_back(barrier.get());
        place(std::move(barrier));
      }
    }
  }
  // Both groups are added even if the board has no barrier of that kind, with the raised one
  // first.
  map->EscapeBarrierGroupDict().push_back(std::move(up_group));
  map->EscapeBarrierGroupDict().push_back(std::move(down_group));
  return map;
}

// The type is checked before the static_cast, so a wrong coordinate in a test ends in an exception
// instead of a bad cast. The reference is to content the map owns, so the map must outlive it.
EscapeTileContent_Man& ManAt(const EscapeMapData& map, const TileCoord& coord) {
  const EscapeTileData* tile = map.TileDict().TryGetValue(coord);
  IEscapeTileContentData* content = tile == nullptr ? nullptr : tile->ContentData();
  if (content == nullptr || content->GetContentType() != MapElementType::Man) {
    throw std::invalid_argument("no man at " + coord.ToString());
  }
  return static_cast<EscapeTileContent_Man&>(*content);
}

// n counts from 0. The cast relies on the lookup having filtered by type, and at() throws when
// there are fewer holes.
EscapeTileContent_NormalHole& HoleNo(const EscapeMapData& map, std::size_t n) {
  return static_cast<EscapeTileContent_NormalHole&>(*map.GetContentsByType(MapElementType::NormalHole).at(n));
}

EscapeTileContent_Entrance& EntranceNo(const EscapeMapData& map, std::size_t n) {
  return static_cast<EscapeTileContent_Entrance&>(*map.GetContentsByType(MapElementType::Entrance).at(n));
}

// The cell (3, 1) covers (6, 2), (7, 2), (6, 3) and (7, 3), in the same row-by-row order that
// Build uses for covers.
std::vector<TileCoord> CellTiles(int cx, int cy) {
  return {{2 * cx, 2 * cy}, {2 * cx + 1, 2 * cy}, {2 * cx, 2 * cy + 1}, {2 * cx + 1, 2 * cy + 1}};
}

std::vector<std::vector<TileCoord>> TilesOfCells(const std::vector<std::vector<std::pair<int, int>>>& lists) {
  std::vector<std::vector<TileCoord>> out;
  for (const auto& cells : lists) {
    // A list without cells still adds an empty entry, so the result lines up with the input index
    // by index.
    std::vector<TileCoord>& tiles = out.emplace_back();
    for (const auto& [cx, cy] : cells) {
      for (const TileCoord& tile : CellTiles(cx, cy)) {
        tiles.push_back(tile);
      }
    }
  }
  return out;
}

std::vector<std::vector<TileCoord>> ManLists(const std::vector<ManGroup>& groups) {
  std::vector<std::vector<TileCoord>> out;
  for (const ManGroup& group : groups) {
    out.push_back(group.ManList);
  }
  return out;
}

}  // namespace escape::test
