#pragma once

#include <vector>

#include "puzzle/model/EscapeMapData.h"
#include "puzzle/model/ManGroup.h"
#include "puzzle/model/OptimizedTileCoordDict.h"
#include "puzzle/search/EscapeManSearchAlg.h"

namespace escape::test {

// The reach search as first written: every query re-reads every cell through the contents and every pass
// walks again from the hole. The yardstick of the optimised search in tests and benchmarks.
class StraightforwardReachSearch {
 public:
  using QueryExtraOption = EscapeManSearchAlg::QueryExtraOption;

  // One navigation cell; the flags belong to the query in progress.
  struct MapNavFloor {
    explicit MapNavFloor(const EscapeTileData* tile) : Tile(tile) {}

    void ResetFlags(const std::vector<int>& wanted_colors);
    // As ResetFlags, but every up-down barrier counts as walkable.
    void ResetFlags_IgnoreBarrier(const std::vector<int>& wanted_colors);
    // The men of this cell have been taken: the cell becomes floor unless an entrance will fill it again.
    void ResetFlags_AfterTakeout();

    const EscapeTileData* Tile;
    bool Visited = false;
    bool WalkEnable = false;
    bool IsWantedColor = false;
    bool WillSpawnMan = false;
    int CurrentColorId = -1;

   private:
    void ResetWanted(const std::vector<int>& wanted_colors);
  };

  // Throws "logic err" when the board's width or height is odd. The map must outlive the search.
  explicit StraightforwardReachSearch(const EscapeMapData& map_data);

  // The men of color_ids that can reach the hole covering covers, at most limit_count / 4 cells per colour,
  // as groups of board tiles in the order found. A recursive query walks again through the blocks it took.
  // A colour listed twice counts once.
  std::vector<ManGroup> QueryEscapes(const std::vector<int>& color_ids, const std::vector<TileCoord>& covers,
                                     int limit_count, bool recursive, QueryExtraOption op);

 private:
  using NavNode = OptimizedTileCoordDict<MapNavFloor>::Node;

  // Cells of one colour found by one flood.
  struct CellGroup {
    int ColorId;
    std::vector<TileCoord> Cells;
  };

  void BeginQuery();
  // One walk from the hole; appends the groups it floods and counts their cells per colour.
  void BFS(NavNode* start_node, const std::vector<int>& color_limits, std::vector<int>& find_counts,
           std::vector<CellGroup>& groups);
  CellGroup DfsManGroupWithColorLimit(NavNode* start_node, int want_count, int color_id);
  void PrepareNextLoopQuery(const std::vector<CellGroup>& man_groups_round);
  std::size_t ColorIndex(int color_id) const;
  // The tiles of each cell that hold a man the query may take.
  std::vector<ManGroup> ToTileGroups(const std::vector<CellGroup>& groups) const;

  const EscapeMapData& map_data_;
  OptimizedTileCoordDict<MapNavFloor> fixed_tile_dict_;
  // Floors in the order they were made; every reset walks them in this order.
  std::vector<MapNavFloor*> floors_;
  std::vector<int> target_colors_;
  std::vector<TileCoord> covers_;
  bool is_recursive_ = false;
  QueryExtraOption option_ = QueryExtraOption::None;
  std::vector<NavNode*> walk_queue_;
  std::vector<NavNode*> flood_queue_;
};

}  // namespace escape::test
