#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "puzzle/model/EscapeMapData.h"
#include "puzzle/model/ManGroup.h"
#include "puzzle/search/EscapeNavGrid.h"

namespace escape {

// Which men of given colours can walk to a hole now. Works on navigation cells, one per 2 x 2 block of tiles,
// each judged by its lower-left tile. One instance per level; the grid is built once and notices every change
// of the board. Queries are never nested.
class EscapeManSearchAlg {
 public:
  enum class QueryExtraOption { None = 0, IgnoreBarrier = 1 };

  // What one hole would be asked: the colours it takes, its cover tiles and its limit.
  struct HoleAsk {
    std::vector<int> ColorIds;
    const std::vector<TileCoord>* Covers = nullptr;
    int LimitCount = 0;
  };

  // Throws "logic err" when the board's width or height is odd. The map must outlive the search.
  explicit EscapeManSearchAlg(const EscapeMapData& map_data);

  // The men of color_ids that can reach the hole covering covers, at most limit_count / 4 cells per colour,
  // as groups of board tiles in the order found. A recursive query walks again through the blocks it took.
  // A colour listed twice counts once.
  std::vector<ManGroup> QueryEscapes(const std::vector<int>& color_ids, const std::vector<TileCoord>& covers,
                                     int limit_count, bool recursive, QueryExtraOption op);
  // True when a plain query of some of the holes would find anyone, answered from one labelling of the
  // board's walkable regions instead of one walk per hole.
  bool AnyCanTake(std::span<const HoleAsk> holes, QueryExtraOption op);
  // The same answer, with each hole's ask written only when the check comes to it: fill_ask(index, ask)
  // writes the ask of hole index into room[index], or is false for a hole that asks nothing. Most boards
  // answer at the first hole, which spares the asks of the others.
  template <typename FillAsk>
  bool AnyCanTake(std::span<HoleAsk> room, FillAsk&& fill_ask, QueryExtraOption op) {
    BeginAnyCanTake(op);
    for (std::size_t index = 0; index < room.size(); ++index) {
      if (fill_ask(index, room[index]) && TakesNearby(room[index])) {
        return true;
      }
    }
    return AnyUndecidedCanTake();
  }

 private:
  // Cells of one colour found by one flood.
  struct CellGroup {
    int ColorId;
    std::vector<std::int32_t> Cells;
  };

  void BeginQuery();
  // One walk from the hole; appends the groups it floods and counts their cells per colour. It stops once
  // every colour has its count, since nothing it could still meet would be taken.
  void BFS(std::int32_t start, const std::vector<int>& color_limits, std::vector<int>& find_counts,
           std::vector<CellGroup>& groups);
  CellGroup DfsManGroupWithColorLimit(std::int32_t start, int want_count, int color_id);
  // Forgets the regions unless the board's walkable cells are the same as when they were numbered, so the
  // checks of one tap share one labelling.
  void LabelRegions();
  // The connected region of walkable cells holding the cell, numbered with the cells around it when first
  // asked for, or kNone for a cell that is not walkable.
  std::int32_t RegionOf(std::int32_t cell);
  enum class Answer { No, Yes, Unknown };
  void BeginAnyCanTake(QueryExtraOption op);
  // True when the hole's short walk finds a man; a hole the walk cannot settle is kept for the regions.
  bool TakesNearby(const HoleAsk& hole);
  // The holes the short walks left open, settled from the regions.
  bool AnyUndecidedCanTake();
  // The hole's query set up: its colours, covers and marks. The cell the walk starts from, or kNone when the
  // hole takes nobody.
  std::int32_t BeginAsk(const HoleAsk& hole);
  // The walk of a plain query, given up after kNearbyCells walkable cells.
  Answer CanTakeNearby(const HoleAsk& hole);
  bool CanTake(const HoleAsk& hole);
  // One step of CanTake's walk into cell: true when it holds a wanted man.
  bool ReachCell(std::int32_t cell);
  void PrepareNextLoopQuery(const std::vector<CellGroup>& man_groups_round);
  // The cell holds an idle, shown man of a queried colour, not yet taken by this query.
  bool IsWanted(std::int32_t cell, int& color) const;
  bool IsWalkable(std::int32_t cell) const;
  bool IsVisited(std::int32_t cell) const { return visited_[static_cast<std::size_t>(cell)] == pass_stamp_; }
  void SetVisited(std::int32_t cell) { visited_[static_cast<std::size_t>(cell)] = pass_stamp_; }
  bool Marked(const std::vector<std::uint32_t>& marks, std::int32_t cell) const {
    return marks[static_cast<std::size_t>(cell)] == query_stamp_;
  }
  void Mark(std::vector<std::uint32_t>& marks, std::int32_t cell) const {
    marks[static_cast<std::size_t>(cell)] = query_stamp_;
  }
  void SetTargetColors(const std::vector<int>& color_ids);
  void MarkCovers();
  void NextQuery();
  void NextPass();
  std::size_t ColorIndex(int color_id) const;
  // The tiles of each cell that hold a man the query may take.
  std::vector<ManGroup> ToTileGroups(const std::vector<CellGroup>& groups) const;

  const EscapeMapData& map_data_;
  EscapeNavGrid grid_;
  std::vector<int> target_colors_;
  std::vector<TileCoord> covers_;
  bool is_recursive_ = false;
  QueryExtraOption option_ = QueryExtraOption::None;
  // Per-cell marks, current when equal to the stamp of their query or pass.
  std::uint32_t query_stamp_ = 0;
  std::uint32_t pass_stamp_ = 0;
  std::vector<std::uint32_t> visited_;
  std::vector<std::uint32_t> cover_;
  std::vector<std::uint32_t> taken_;
  std::vector<std::uint32_t> will_spawn_;
  std::vector<std::int32_t> walk_queue_;
  std::vector<std::int32_t> flood_queue_;
  // Per cell its region, kNone or kUnlabelled; per region its entries in region_rims_.
  static constexpr std::int32_t kUnlabelled = -2;
  static constexpr int kNearbyCells = 32;
  bool has_regions_ = false;
  QueryExtraOption regions_option_ = QueryExtraOption::None;
  EscapeNavGrid::WalkState regions_walk_state_;
  std::vector<std::int32_t> region_of_;
  std::vector<std::uint32_t> region_seen_;
  std::vector<std::int32_t> region_rim_begin_;
  std::vector<std::int32_t> region_rim_end_;
  std::vector<std::int32_t> region_rims_;
  std::vector<const HoleAsk*> undecided_holes_;
};

}  // namespace escape
