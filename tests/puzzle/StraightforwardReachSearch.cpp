/*
 * Answers which men can reach a hole, working on cells of 2 x 2 tiles. A query resets every cell's
 * flags from the map, walks breadth-first from the hole over walkable cells, and floods each block
 * of wanted men it touches up to the colour's cap. A recursive query turns the taken cells into
 * floor and walks again until the caps are used up or a walk finds nothing. The cell groups are
 * finally turned back into board tiles. The flags and queues are shared members, so one object
 * handles one query at a time.
 */
#include "puzzle/StraightforwardReachSearch.h"

#include <algorithm>

#include "puzzle/model/EscapeMapUtil.h"
#include "puzzle/model/PuzzleError.h"
#include "puzzle/model/TileCoordEx.h"

namespace escape::test {

namespace {

// Integer division maps the four tiles of a block to one cell: (5,3) becomes (2,1).
TileCoord CellOf(const TileCoord& tile) {
  return {tile.X() / 2, tile.Y() / 2};
}

// Four men fill a cell, and a remainder is dropped: 7 gives one cell, 3 gives none.
int CapOf(int limit_count) {
  return limit_count / 4;
}

bool AnyAboveZero(const std::vector<int>& values) {
  return std::any_of(values.begin(), values.end(), [](int value) { return value > 0; });
}

}  // namespace

void StraightforwardReachSearch::MapNavFloor::ResetFlags(const std::vector<int>& wanted_colors) {
  WalkEnable = Tile->WalkEnable();
  ResetWanted(wanted_colors);
}

void StraightforwardReachSearch::MapNavFloor::ResetFlags_IgnoreBarrier(
    const std::vector<int>& wanted_colors) {
  WalkEnable = Tile->WalkEnable_IgnoreBarrier();
  ResetWanted(wanted_colors);
}

// Also clears WillSpawnMan, so entrances must be marked after the reset. If the content could be
// taken as several wanted colours, the first in the list wins.
void StraightforwardReachSearch::MapNavFloor::ResetWanted(const std::vector<int>& wanted_colors) {
  Visited = false;
  IsWantedColor = false;
  WillSpawnMan = false;
  CurrentColorId = -1;
  if (Tile->State() != EscapeTileState::HasObject) {
    return;
  }
  for (const int color : wanted_colors) {
    if (Tile->ContentData()->IsCollectableOnMap(color, false)) {
      IsWantedColor = true;
      CurrentColorId = color;
      return;
    }
  }
}

// A cell that an entrance will refill keeps its old walkability, so the next walk does not gain a
// way through it. It still stops being wanted, so it is not taken twice.
void StraightforwardReachSearch::MapNavFloor::ResetFlags_AfterTakeout() {
  if (!WillSpawnMan) {
    WalkEnable = true;
  }
  IsWantedColor = false;
  CurrentColorId = -1;
}

StraightforwardReachSearch::StraightforwardReachSearch(const EscapeMapData& map_data)
    : map_data_(map_data), fixed_tile_dict_(map_data.MapWidth() / 2, map_data.MapHeight() / 2) {
  if (map_data.MapWidth() % 2 != 0 || map_data.MapHeight() % 2 != 0) {
    throw PuzzleError("logic err");
  }
  const auto& tiles = map_data.TileDict();
  for (int y = 0; y < map_data.MapHeight(); y += 2) {
    for (int x = 0; x < map_data.MapWidth(); x += 2) {
      // The lower-left tile stands for its whole block. Where it is missing no cell is made, and
      // walks stop there as at the board's edge.
      const EscapeTileData* tile = tiles.TryGetValue({x, y});
      if (tile != nullptr) {
        const TileCoord cell{x / 2, y / 2};
        fixed_tile_dict_.Add(cell, std::make_unique<MapNavFloor>(tile));
        floors_.push_back(fixed_tile_dict_.TryGetValue(cell));
      }
    }
  }
  // Each cell queues at most four neighbours once, plus the start, so neither queue has to grow
  // during a query.
  walk_queue_.reserve(floors_.size() * 4 + 1);
  flood_queue_.reserve(floors_.size() * 4 + 1);
}

std::vector<ManGroup> StraightforwardReachSearch::QueryEscapes(const std::vector<int>& color_ids,
                                                               const std::vector<TileCoord>& covers,
                                                               int limit_count, bool recursive,
                                                               QueryExtraOption op) {
  // A repeated colour would be subtracted twice per pass and end a tap short of its cap.
  target_colors_.clear();
  // Keeps the order of first appearance; caps, counts and ColorIndex all use positions in this
  // list.
  for (const int color : color_ids) {
    if (std::find(target_colors_.begin(), target_colors_.end(), color) == target_colors_.end()) {
      target_colors_.push_back(color);
    }
  }
  covers_ = covers;
  is_recursive_ = recursive;
  option_ = op;
  // The first cover alone decides where the walk starts; without one on the board there is nothing
  // to reach.
  if (covers_.empty() || !fixed_tile_dict_.Contains(CellOf(covers_.front()))) {
    return {};
  }
  BeginQuery();

  const std::vector<int> caps(target_colors_.size(), CapOf(limit_count));
  NavNode* start_node = &fixed_tile_dict_[CellOf(covers_.front())];
  std::vector<CellGroup> groups;
  std::vector<int> find_counts;
  if (!is_recursive_) {
    BFS(start_node, caps, find_counts, groups);
    return ToTileGroups(groups);
  }

  std::vector<int> remaining = caps;
  std::vector<CellGroup> pass_groups;
  // With a limit of 12 the cap is 3 cells: a first walk taking 2 leaves 1 for the next. Every
  // further walk needs a productive one before it, which lowers at least one remainder, so the
  // loop ends.
  while (AnyAboveZero(remaining)) {
    pass_groups.clear();
    BFS(start_node, remaining, find_counts, pass_groups);
    bool productive = false;
    for (std::size_t i = 0; i < target_colors_.size(); ++i) {
      if (find_counts[i] > 0) {
        remaining[i] -= find_counts[i];
        productive = true;
      }
    }
    // A walk that took nothing changed no cell, so another would find the same.
    if (!productive) {
      break;
    }
    groups.insert(groups.end(), pass_groups.begin(), pass_groups.end());
    // After the last walk the flags are not needed, since the next query resets them.
    if (AnyAboveZero(remaining)) {
      PrepareNextLoopQuery(pass_groups);
    }
  }
  return ToTileGroups(groups);
}

void StraightforwardReachSearch::BeginQuery() {
  for (MapNavFloor* floor : floors_) {
    if (option_ == QueryExtraOption::IgnoreBarrier) {
      floor->ResetFlags_IgnoreBarrier(target_colors_);
    } else {
      floor->ResetFlags(target_colors_);
    }
  }
  // Must follow the reset, which would overwrite it. The hole's cells are forced walkable because
  // the walk begins on one and would otherwise end there.
  for (const TileCoord& cover : covers_) {
    if (MapNavFloor* floor = fixed_tile_dict_.TryGetValue(CellOf(cover))) {
      floor->WalkEnable = true;
    }
  }
  // A single walk takes no account of refills, so it leaves WillSpawnMan false and floods straight
  // through such cells.
  if (!is_recursive_) {
    return;
  }
  for (const auto& popout : EscapeMapUtil::RuntimeGetAllEntranceWillPopoutCoords(map_data_)) {
    if (popout.empty()) {
      continue;
    }
    if (MapNavFloor* floor = fixed_tile_dict_.TryGetValue(CellOf(popout.front()))) {
      floor->WillSpawnMan = true;
    }
  }
}

void StraightforwardReachSearch::BFS(NavNode* start_node, const std::vector<int>& color_limits,
                                     std::vector<int>& find_counts, std::vector<CellGroup>& groups) {
  find_counts.assign(target_colors_.size(), 0);
  walk_queue_.clear();
  walk_queue_.push_back(start_node);
  for (std::size_t head = 0; head < walk_queue_.size(); ++head) {
    NavNode* node = walk_queue_[head];
    MapNavFloor* floor = node->Value();
    if (floor == nullptr || floor->Visited) {
      continue;
    }
    // Tested before walkability, so that a block of men is flooded rather than skipped as an
    // obstacle.
    if (floor->IsWantedColor) {
      // Men are walls to the walk; only the flood takes their block.
      const std::size_t index = ColorIndex(floor->CurrentColorId);
      // What is left of this walk's cap after earlier blocks of the colour. With a cap of 3 and 2
      // cells found, the next block may give one. At 0 the block stays untouched.
      const int want = color_limits[index] - find_counts[index];
      if (want > 0) {
        groups.push_back(DfsManGroupWithColorLimit(node, want, floor->CurrentColorId));
        find_counts[index] += static_cast<int>(groups.back().Cells.size());
      }
      continue;
    }
    if (!floor->WalkEnable) {
      continue;
    }
    floor->Visited = true;
    // This order fixes the order in which blocks are found, and so which ones are taken when the
    // cap is short.
    for (NavNode* next : {node->Left(), node->Top(), node->Right(), node->Bottom()}) {
      if (next != nullptr && next->Value() != nullptr && !next->Value()->Visited) {
        walk_queue_.push_back(next);
      }
    }
  }
}

// Spreads breadth-first, since the queue is read from its head, so the cells nearest to where the
// walk touched the block are taken first. Requires a want_count above 0, which BFS ensures.
StraightforwardReachSearch::CellGroup StraightforwardReachSearch::DfsManGroupWithColorLimit(
    NavNode* start_node, int want_count, int color_id) {
  CellGroup group{color_id, {}};
  flood_queue_.clear();
  flood_queue_.push_back(start_node);
  for (std::size_t head = 0; head < flood_queue_.size(); ++head) {
    NavNode* node = flood_queue_[head];
    MapNavFloor* floor = node->Value();
    if (floor->Visited) {
      continue;
    }
    floor->Visited = true;
    // Checked after the cell is marked visited: in a row of three cells with want_count 2, the
    // third is marked but not taken. The colour's cap for this walk is then used up, so nothing is
    // lost.
    if (static_cast<int>(group.Cells.size()) >= want_count) {
      break;
    }
    group.Cells.push_back(node->Coord());
    // The men here are taken, but the cell will be refilled, so the flood does not pass through it
    // to the men behind.
    if (floor->WillSpawnMan) {
      continue;
    }
    for (NavNode* next : {node->Left(), node->Top(), node->Right(), node->Bottom()}) {
      if (next == nullptr || next->Value() == nullptr) {
        continue;
      }
      const MapNavFloor& next_floor = *next->Value();
      if (next_floor.IsWantedColor && !next_floor.Visited && next_floor.CurrentColorId == color_id) {
        flood_queue_.push_back(next);
      }
    }
  }
  return group;
}

// Clears the visited marks on all cells, since the next walk starts again at the hole, but turns
// only the taken cells into floor. Wanted cells that were not taken keep their flags and can be
// found next time.
void StraightforwardReachSearch::PrepareNextLoopQuery(const std::vector<CellGroup>& man_groups_round) {
  for (MapNavFloor* floor : floors_) {
    floor->Visited = false;
  }
  for (const CellGroup& group : man_groups_round) {
    for (const TileCoord& cell : group.Cells) {
      fixed_tile_dict_[cell].Value()->ResetFlags_AfterTakeout();
    }
  }
}

// The colour must be in target_colors_; otherwise the result is the list's size, which is no valid
// index.
std::size_t StraightforwardReachSearch::ColorIndex(int color_id) const {
  return static_cast<std::size_t>(std::find(target_colors_.begin(), target_colors_.end(), color_id) -
                                  target_colors_.begin());
}

std::vector<ManGroup> StraightforwardReachSearch::ToTileGroups(const std::vector<CellGroup>& groups) const {
  // A cell is judged by its lower-left tile; a tile of the block that holds no takeable man of the group's
  // colour (a level breaking the block rule) stays behind rather than sending the wrong content into the
  // hole.
  const auto& tiles = map_data_.TileDict();
  std::vector<ManGroup> result;
  result.reserve(groups.size());
  for (const CellGroup& group : groups) {
    // Every cell group gives one tile group, even if some of its tiles are left out, so the order
    // found is kept.
    ManGroup& tile_group = result.emplace_back();
    tile_group.ManList.reserve(group.Cells.size() * 4);
    for (const TileCoord& cell : group.Cells) {
      for (const TileCoord& coord : TileCoordEx::UnAlign2({cell.X() * 2, cell.Y() * 2})) {
        const EscapeTileData* tile = tiles.TryGetValue(coord);
        // Asks the content again for each tile, because the flags describe only the lower-left
        // one. A block with three red men and a free tile adds three tiles to a red group.
        if (tile != nullptr && tile->ContentData() != nullptr &&
            tile->ContentData()->IsCollectableOnMap(group.ColorId, false)) {
          tile_group.ManList.push_back(coord);
        }
      }
    }
  }
  return result;
}

}  // namespace escape::test
