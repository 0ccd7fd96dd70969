/*
 * Searches the board in 2 x 2 cells from a hole's first cover cell, in two ways that share the
 * same marks. QueryEscapes walks the floor with BFS, floods the wanted blocks of men it meets and
 * turns their cells back into tiles. AnyCanTake answers yes or no, first by a short walk per hole,
 * then from labelled regions for the holes left open. BeginQuery or BeginAsk has to run before a
 * walk, because they advance the stamps that make old marks stale.
 */
#include "puzzle/search/EscapeManSearchAlg.h"

#include <algorithm>

#include "puzzle/model/EscapeTileContent_Entrance.h"
#include "puzzle/model/PuzzleError.h"
#include "puzzle/model/TileCoordEx.h"

namespace escape {

namespace {

// Tiles (4, 2), (5, 2), (4, 3) and (5, 3) all give cell (2, 1), so the covers of one block share a
// cell.
TileCoord CellOf(const TileCoord& tile) {
  return {tile.X() / 2, tile.Y() / 2};
}

// A cell stands for four tiles: a limit of 32 allows 8 cells, 10 allows 2, and anything below 4
// gives 0, which takes nobody.
int CapOf(int limit_count) {
  return limit_count / 4;
}

bool AnyAboveZero(const std::vector<int>& values) {
  return std::any_of(values.begin(), values.end(), [](int value) { return value > 0; });
}

bool AllReached(const std::vector<int>& limits, const std::vector<int>& counts) {
  for (std::size_t i = 0; i < limits.size(); ++i) {
    if (counts[i] < limits[i]) {
      return false;
    }
  }
  return true;
}

}  // namespace

EscapeManSearchAlg::EscapeManSearchAlg(const EscapeMapData& map_data)
    : map_data_(map_data), grid_(map_data, 2) {
  if (map_data.MapWidth() % 2 != 0 || map_data.MapHeight() % 2 != 0) {
    throw PuzzleError("logic err");
  }
  // Zero is never a current stamp, since NextQuery and NextPass raise theirs to at least 1 before
  // a mark is read, so fresh marks count as unset.
  visited_.assign(grid_.Size(), 0);
  cover_.assign(grid_.Size(), 0);
  taken_.assign(grid_.Size(), 0);
  will_spawn_.assign(grid_.Size(), 0);
  walk_queue_.reserve(grid_.Size() * 4 + 1);
  flood_queue_.reserve(grid_.Size() * 4 + 1);
}

std::vector<ManGroup> EscapeManSearchAlg::QueryEscapes(const std::vector<int>& color_ids,
                                                       const std::vector<TileCoord>& covers, int limit_count,
                                                       bool recursive, QueryExtraOption op) {
  SetTargetColors(color_ids);
  covers_ = covers;
  is_recursive_ = recursive;
  option_ = op;
  const std::int32_t start = covers_.empty() ? EscapeNavGrid::kNone : grid_.IndexOf(CellOf(covers_.front()));
  if (start == EscapeNavGrid::kNone) {
    return {};
  }
  BeginQuery();

  const std::vector<int> caps(target_colors_.size(), CapOf(limit_count));
  std::vector<CellGroup> groups;
  std::vector<int> find_counts;
  if (!is_recursive_) {
    BFS(start, caps, find_counts, groups);
    return ToTileGroups(groups);
  }

  // remaining holds what each colour may still take. With a limit of 32 and 3 cells found in the
  // first pass, the second can walk through those 3 and take up to 5 more. Each productive pass
  // lowers a cap, so the loop ends.
  std::vector<int> remaining = caps;
  std::vector<CellGroup> pass_groups;
  while (AnyAboveZero(remaining)) {
    pass_groups.clear();
    BFS(start, remaining, find_counts, pass_groups);
    bool productive = false;
    for (std::size_t i = 0; i < target_colors_.size(); ++i) {
      if (find_counts[i] > 0) {
        remaining[i] -= find_counts[i];
        productive = true;
      }
    }
    // A pass that found nobody leaves nothing new to mark as taken, so another walk would find
    // nobody either and the loop would never end.
    if (!productive) {
      break;
    }
    groups.insert(groups.end(), pass_groups.begin(), pass_groups.end());
    if (AnyAboveZero(remaining)) {
      PrepareNextLoopQuery(pass_groups);
    }
  }
  return ToTileGroups(groups);
}

void EscapeManSearchAlg::SetTargetColors(const std::vector<int>& color_ids) {
  // A repeated colour would be subtracted twice per pass and end a tap short of its cap.
  target_colors_.clear();
  for (const int color : color_ids) {
    if (std::find(target_colors_.begin(), target_colors_.end(), color) == target_colors_.end()) {
      target_colors_.push_back(color);
    }
  }
}

void EscapeManSearchAlg::MarkCovers() {
  for (const TileCoord& cover : covers_) {
    if (const std::int32_t index = grid_.IndexOf(CellOf(cover)); index != EscapeNavGrid::kNone) {
      Mark(cover_, index);
    }
  }
}

void EscapeManSearchAlg::BeginQuery() {
  NextQuery();
  NextPass();
  MarkCovers();
  if (!is_recursive_) {
    return;
  }
  // An entrance with men still to come fills the block in front of it again.
  for (const IEscapeTileContentData* content : map_data_.GetContentsByType(MapElementType::Entrance)) {
    const auto& entrance = static_cast<const EscapeTileContent_Entrance&>(*content);
    if (entrance.Queue().empty() || entrance.Covers().empty()) {
      continue;
    }
    const TileCoord popout = entrance.WillPopoutCoordOf(entrance.Covers().front());
    if (const std::int32_t index = grid_.IndexOf(CellOf(popout)); index != EscapeNavGrid::kNone) {
      Mark(will_spawn_, index);
    }
  }
}

// After a wrap, a mark of an old stamp could pass for current: the marks start again from zero.
void EscapeManSearchAlg::NextQuery() {
  if (++query_stamp_ == 0) {
    for (auto* marks : {&cover_, &taken_, &will_spawn_, &region_seen_}) {
      std::fill(marks->begin(), marks->end(), 0u);
    }
    query_stamp_ = 1;
  }
}

// visited_ has a stamp of its own so that a recursive query can walk afresh while its cover and
// taken marks stay valid.
void EscapeManSearchAlg::NextPass() {
  if (++pass_stamp_ == 0) {
    std::fill(visited_.begin(), visited_.end(), 0u);
    pass_stamp_ = 1;
  }
}

bool EscapeManSearchAlg::IsWanted(std::int32_t cell, int& color) const {
  return !Marked(taken_, cell) && grid_.CollectableColor(cell, color) &&
         std::find(target_colors_.begin(), target_colors_.end(), color) != target_colors_.end();
}

bool EscapeManSearchAlg::IsWalkable(std::int32_t cell) const {
  // A taken cell is floor now, unless an entrance is about to fill it again.
  return (Marked(taken_, cell) && !Marked(will_spawn_, cell)) || Marked(cover_, cell) ||
         grid_.WalkEnable(cell, option_ == QueryExtraOption::IgnoreBarrier);
}

// color_limits and find_counts run parallel to target_colors_. A cell is judged when it leaves the
// queue, not when it enters, so several neighbours can queue it; the visited test drops the
// repeats.
void EscapeManSearchAlg::BFS(std::int32_t start, const std::vector<int>& color_limits,
                             std::vector<int>& find_counts, std::vector<CellGroup>& groups) {
  find_counts.assign(target_colors_.size(), 0);
  if (AllReached(color_limits, find_counts)) {
    return;
  }
  walk_queue_.clear();
  walk_queue_.push_back(start);
  for (std::size_t head = 0; head < walk_queue_.size(); ++head) {
    const std::int32_t cell = walk_queue_[head];
    if (IsVisited(cell)) {
      continue;
    }
    int color = 0;
    if (IsWanted(cell, color)) {
      // Men are walls to the walk; only the flood takes their block.
      const std::size_t index = ColorIndex(color);
      // With a cap of 8 and 5 cells already found, the flood may add 3. At 0 the block stays
      // untaken and still bars the way.
      const int want = color_limits[index] - find_counts[index];
      if (want > 0) {
        groups.push_back(DfsManGroupWithColorLimit(cell, want, color));
        find_counts[index] += static_cast<int>(groups.back().Cells.size());
        if (AllReached(color_limits, find_counts)) {
          return;
        }
      }
      continue;
    }
    if (!IsWalkable(cell)) {
      continue;
    }
    SetVisited(cell);
    for (const std::int32_t next :
         {grid_.Left(cell), grid_.Top(cell), grid_.Right(cell), grid_.Bottom(cell)}) {
      if (next != EscapeNavGrid::kNone && !IsVisited(next)) {
        walk_queue_.push_back(next);
      }
    }
  }
}

// Spreads through adjacent wanted cells of color_id, nearest first since a queue drives it, so
// want_count cuts off the farthest ones. It needs flood_queue_ because BFS is still reading
// walk_queue_ when it calls.
EscapeManSearchAlg::CellGroup EscapeManSearchAlg::DfsManGroupWithColorLimit(std::int32_t start,
                                                                            int want_count, int color_id) {
  CellGroup group{color_id, {}};
  flood_queue_.clear();
  flood_queue_.push_back(start);
  for (std::size_t head = 0; head < flood_queue_.size(); ++head) {
    const std::int32_t cell = flood_queue_[head];
    if (IsVisited(cell)) {
      continue;
    }
    SetVisited(cell);
    // With want_count 3, a fourth cell is marked visited but not added. Nothing is lost, because
    // the colour has then reached its limit for this pass.
    if (static_cast<int>(group.Cells.size()) >= want_count) {
      break;
    }
    group.Cells.push_back(cell);
    // The entrance refills this cell, so men behind it cannot follow through it; the cell itself
    // is still taken.
    if (Marked(will_spawn_, cell)) {
      continue;
    }
    for (const std::int32_t next :
         {grid_.Left(cell), grid_.Top(cell), grid_.Right(cell), grid_.Bottom(cell)}) {
      int color = 0;
      if (next != EscapeNavGrid::kNone && !IsVisited(next) && IsWanted(next, color) && color == color_id) {
        flood_queue_.push_back(next);
      }
    }
  }
  return group;
}

bool EscapeManSearchAlg::AnyCanTake(std::span<const HoleAsk> holes, QueryExtraOption op) {
  BeginAnyCanTake(op);
  for (const HoleAsk& hole : holes) {
    if (TakesNearby(hole)) {
      return true;
    }
  }
  return AnyUndecidedCanTake();
}

void EscapeManSearchAlg::BeginAnyCanTake(QueryExtraOption op) {
  option_ = op;
  is_recursive_ = false;
  // Most boards answer within a few steps of some hole; only the holes left open need the regions.
  undecided_holes_.clear();
}

bool EscapeManSearchAlg::TakesNearby(const HoleAsk& hole) {
  const Answer answer = CanTakeNearby(hole);
  if (answer == Answer::Unknown) {
    // The pointer refers to the caller's ask, which must stay in place and unchanged until
    // AnyUndecidedCanTake has read it.
    undecided_holes_.push_back(&hole);
  }
  return answer == Answer::Yes;
}

bool EscapeManSearchAlg::AnyUndecidedCanTake() {
  if (undecided_holes_.empty()) {
    return false;
  }
  LabelRegions();
  return std::any_of(undecided_holes_.begin(), undecided_holes_.end(),
                     [this](const HoleAsk* hole) { return CanTake(*hole); });
}

// Does for a yes-or-no ask what BeginQuery does for a plain query. Nothing is marked as taken or
// refilling under the new stamp, so men and floor are judged as they stand on the board.
std::int32_t EscapeManSearchAlg::BeginAsk(const HoleAsk& hole) {
  if (CapOf(hole.LimitCount) < 1 || hole.Covers == nullptr || hole.Covers->empty()) {
    return EscapeNavGrid::kNone;
  }
  const std::int32_t start = grid_.IndexOf(CellOf(hole.Covers->front()));
  if (start == EscapeNavGrid::kNone) {
    return start;
  }
  SetTargetColors(hole.ColorIds);
  covers_ = *hole.Covers;
  NextQuery();
  NextPass();
  MarkCovers();
  return start;
}

EscapeManSearchAlg::Answer EscapeManSearchAlg::CanTakeNearby(const HoleAsk& hole) {
  const std::int32_t start = BeginAsk(hole);
  if (start == EscapeNavGrid::kNone) {
    return Answer::No;
  }
  walk_queue_.clear();
  walk_queue_.push_back(start);
  int opened = 0;
  for (std::size_t head = 0; head < walk_queue_.size(); ++head) {
    const std::int32_t cell = walk_queue_[head];
    if (IsVisited(cell)) {
      continue;
    }
    int color = 0;
    if (IsWanted(cell, color)) {
      return Answer::Yes;
    }
    if (!IsWalkable(cell)) {
      continue;
    }
    // The 33rd walkable cell gives up with Unknown, whereas a queue that runs dry within 32 cells
    // has seen all the hole can reach and is a firm No.
    if (++opened > kNearbyCells) {
      return Answer::Unknown;
    }
    SetVisited(cell);
    for (const std::int32_t next :
         {grid_.Left(cell), grid_.Top(cell), grid_.Right(cell), grid_.Bottom(cell)}) {
      if (next != EscapeNavGrid::kNone && !IsVisited(next)) {
        walk_queue_.push_back(next);
      }
    }
  }
  return Answer::No;
}

// The rims store cells, not men, and ReachCell reads the men anew, so a change of colour alone
// needs no new labelling. The tables are just emptied here; RegionOf fills them on demand.
void EscapeManSearchAlg::LabelRegions() {
  EscapeNavGrid::WalkState walk_state = grid_.CurrentWalkState();
  if (has_regions_ && regions_option_ == option_ && regions_walk_state_ == walk_state) {
    return;
  }
  has_regions_ = true;
  regions_option_ = option_;
  regions_walk_state_ = std::move(walk_state);
  region_of_.assign(grid_.Size(), kUnlabelled);
  region_rim_begin_.clear();
  region_rim_end_.clear();
  region_rims_.clear();
  region_seen_.clear();
}

// Floods one region and gives it the next free number, the index of its rim and seen entries.
// Cells are labelled when queued, so none enters twice. It uses walk_queue_ because CanTake is
// still reading flood_queue_.
std::int32_t EscapeManSearchAlg::RegionOf(std::int32_t cell) {
  std::int32_t& label = region_of_[static_cast<std::size_t>(cell)];
  if (label != kUnlabelled) {
    return label;
  }
  const bool ignore_barrier = option_ == QueryExtraOption::IgnoreBarrier;
  if (!grid_.WalkEnable(cell, ignore_barrier)) {
    label = EscapeNavGrid::kNone;
    return label;
  }
  const auto region = static_cast<std::int32_t>(region_rim_begin_.size());
  // The rims of all regions lie end to end in region_rims_: with 7 entries there already, a region
  // that adds 4 owns indexes 7 to 10 and its end is 11.
  region_rim_begin_.push_back(static_cast<std::int32_t>(region_rims_.size()));
  region_seen_.push_back(0);
  label = region;
  walk_queue_.clear();
  walk_queue_.push_back(cell);
  for (std::size_t head = 0; head < walk_queue_.size(); ++head) {
    const std::int32_t current = walk_queue_[head];
    for (const std::int32_t next :
         {grid_.Left(current), grid_.Top(current), grid_.Right(current), grid_.Bottom(current)}) {
      if (next == EscapeNavGrid::kNone) {
        continue;
      }
      std::int32_t& next_label = region_of_[static_cast<std::size_t>(next)];
      if (next_label == kUnlabelled) {
        next_label = grid_.WalkEnable(next, ignore_barrier) ? region : EscapeNavGrid::kNone;
        if (next_label == region) {
          walk_queue_.push_back(next);
          continue;
        }
      }
      // A closed neighbour can be on the rim of several regions. One that touches two cells of
      // this region is listed twice, which changes no answer.
      if (next_label == EscapeNavGrid::kNone) {
        region_rims_.push_back(next);
      }
    }
  }
  region_rim_end_.push_back(static_cast<std::int32_t>(region_rims_.size()));
  return region;
}

// Needs LabelRegions to have run, since RegionOf reads its table. The queue holds just cover
// cells; ReachCell deals with a region whole and does not queue its floor.
bool EscapeManSearchAlg::CanTake(const HoleAsk& hole) {
  const std::int32_t start = BeginAsk(hole);
  if (start == EscapeNavGrid::kNone) {
    return false;
  }
  // The walk of a plain query, with every walkable region taken in one step: its cover cells, walkable
  // whatever lies on them, and the regions and men around them.
  flood_queue_.clear();
  flood_queue_.push_back(start);
  for (std::size_t head = 0; head < flood_queue_.size(); ++head) {
    const std::int32_t cell = flood_queue_[head];
    if (IsVisited(cell)) {
      continue;
    }
    int color = 0;
    if (IsWanted(cell, color)) {
      return true;
    }
    SetVisited(cell);
    for (const std::int32_t next :
         {grid_.Left(cell), grid_.Top(cell), grid_.Right(cell), grid_.Bottom(cell)}) {
      if (next != EscapeNavGrid::kNone && ReachCell(next)) {
        return true;
      }
    }
  }
  return false;
}

bool EscapeManSearchAlg::ReachCell(std::int32_t cell) {
  int color = 0;
  if (IsVisited(cell)) {
    return false;
  }
  if (IsWanted(cell, color)) {
    return true;
  }
  // Tested before the region, because a cover cell is walkable for this hole alone while the
  // regions are shared by all holes.
  if (Marked(cover_, cell)) {
    flood_queue_.push_back(cell);
    return false;
  }
  const std::int32_t region = RegionOf(cell);
  if (region == EscapeNavGrid::kNone || region_seen_[static_cast<std::size_t>(region)] == query_stamp_) {
    return false;
  }
  region_seen_[static_cast<std::size_t>(region)] = query_stamp_;
  const auto begin = static_cast<std::size_t>(region_rim_begin_[static_cast<std::size_t>(region)]);
  const auto end = static_cast<std::size_t>(region_rim_end_[static_cast<std::size_t>(region)]);
  for (std::size_t i = begin; i < end; ++i) {
    const std::int32_t rim = region_rims_[i];
    if (IsWanted(rim, color)) {
      return true;
    }
    // A cover cell on the rim is closed in the labelling but open to this hole, so the walk
    // continues from it into whatever lies beyond.
    if (Marked(cover_, rim) && !IsVisited(rim)) {
      flood_queue_.push_back(rim);
    }
  }
  return false;
}

// Restarts just the pass stamp: the marks of the covers and of blocks taken in earlier passes stay
// current, and this round's blocks join them.
void EscapeManSearchAlg::PrepareNextLoopQuery(const std::vector<CellGroup>& man_groups_round) {
  NextPass();
  for (const CellGroup& group : man_groups_round) {
    for (const std::int32_t cell : group.Cells) {
      Mark(taken_, cell);
    }
  }
}

std::size_t EscapeManSearchAlg::ColorIndex(int color_id) const {
  return static_cast<std::size_t>(std::find(target_colors_.begin(), target_colors_.end(), color_id) -
                                  target_colors_.begin());
}

std::vector<ManGroup> EscapeManSearchAlg::ToTileGroups(const std::vector<CellGroup>& groups) const {
  // A cell is judged by its lower-left tile; a tile of the block that holds no takeable man of the group's
  // colour (a level breaking the block rule) stays behind rather than sending the wrong content into the
  // hole.
  const auto& tiles = map_data_.TileDict();
  std::vector<ManGroup> result;
  result.reserve(groups.size());
  for (const CellGroup& group : groups) {
    ManGroup& tile_group = result.emplace_back();
    tile_group.ManList.reserve(group.Cells.size() * 4);
    for (const std::int32_t index : group.Cells) {
      const TileCoord cell = grid_.CoordOf(index);
      // Cell (2, 1) is expanded from its lower-left tile (4, 2), the reverse of CellOf.
      for (const TileCoord& coord : TileCoordEx::UnAlign2({cell.X() * 2, cell.Y() * 2})) {
        const EscapeTileData* tile = tiles.TryGetValue(coord);
        if (tile != nullptr && tile->ContentData() != nullptr &&
            tile->ContentData()->IsCollectableOnMap(group.ColorId, false)) {
          tile_group.ManList.push_back(coord);
        }
      }
    }
  }
  return result;
}

}  // namespace escape
