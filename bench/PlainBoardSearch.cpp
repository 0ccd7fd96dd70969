/*
 * Answers two questions about a board by breadth-first search: how many men can be collected, and
 * how long the men's shortest walks are. Both searches use the member buffers and refill them at
 * the start, so one instance can run only one search at a time. The queue is never popped; a head
 * index moves along it while new tiles are added at the back.
 */
#include "PlainBoardSearch.h"

#include <algorithm>

namespace escape::bench {

PlainBoardSearch::PlainBoardSearch(const EscapeMapData& map_data) : map_data_(map_data) {
  // A tile is queued at most once per search, so this capacity is enough while the map keeps its
  // size.
  queue_.reserve(static_cast<std::size_t>(map_data.MapWidth() * map_data.MapHeight()));
}

std::size_t PlainBoardSearch::CollectMen(const std::vector<TileCoord>& covers, int color_id,
                                         std::size_t max_men) {
  return Walk(covers, color_id, max_men);
}

std::size_t PlainBoardSearch::PathTilesOfMen(const std::vector<TileCoord>& starts,
                                             const std::vector<TileCoord>& men) {
  const auto& tiles = map_data_.TileDict();
  const std::size_t size = static_cast<std::size_t>(map_data_.MapWidth() * map_data_.MapHeight());
  // A step count of -1 means not reached yet, so this array also serves as the visited mark; seen_
  // marks the men's tiles here instead.
  steps_.assign(size, -1);
  seen_.assign(size, false);
  for (const TileCoord& man : men) {
    seen_[IndexOf(man)] = true;
  }
  queue_.clear();
  for (const TileCoord& start : starts) {
    if (tiles.Contains(start) && steps_[IndexOf(start)] < 0) {
      steps_[IndexOf(start)] = 0;
      queue_.push_back(start);
    }
  }
  std::size_t met = 0;
  std::size_t path_tiles = 0;
  // Only walkable tiles are queued after the starts, so the men must have left their tiles before
  // the call; a man who is not reached adds nothing.
  for (std::size_t head = 0; head < queue_.size() && met < men.size(); ++head) {
    const TileCoord coord = queue_[head];
    const int steps = steps_[IndexOf(coord)];
    if (seen_[IndexOf(coord)]) {
      ++met;
      path_tiles += static_cast<std::size_t>(steps) + 1;
    }
    for (const TileCoord& next : {coord.AddX(-1), coord.AddY(1), coord.AddX(1), coord.AddY(-1)}) {
      const EscapeTileData* tile = tiles.TryGetValue(next);
      if (tile != nullptr && tile->WalkEnable() && steps_[IndexOf(next)] < 0) {
        steps_[IndexOf(next)] = steps + 1;
        queue_.push_back(next);
      }
    }
  }
  return path_tiles;
}

std::size_t PlainBoardSearch::IndexOf(const TileCoord& coord) const {
  // Row by row: on a board 64 wide, (3, 2) becomes 2 * 64 + 3 = 131.
  return static_cast<std::size_t>(coord.Y() * map_data_.MapWidth() + coord.X());
}

std::size_t PlainBoardSearch::Walk(const std::vector<TileCoord>& starts, int color_id, std::size_t max_men) {
  const auto& tiles = map_data_.TileDict();
  const auto index = [this](const TileCoord& coord) { return IndexOf(coord); };
  seen_.assign(static_cast<std::size_t>(map_data_.MapWidth() * map_data_.MapHeight()), false);
  queue_.clear();
  for (const TileCoord& start : starts) {
    // A start has to exist but need not be walkable, since a hole's covers are occupied by the
    // hole.
    if (tiles.Contains(start) && !seen_[index(start)]) {
      seen_[index(start)] = true;
      queue_.push_back(start);
    }
  }
  std::size_t men = 0;
  for (std::size_t head = 0; head < queue_.size() && (max_men == 0 || men < max_men); ++head) {
    const TileCoord coord = queue_[head];
    for (const TileCoord& next : {coord.AddX(-1), coord.AddY(1), coord.AddX(1), coord.AddY(-1)}) {
      const EscapeTileData* tile = tiles.TryGetValue(next);
      if (tile == nullptr || seen_[index(next)]) {
        continue;
      }
      // Marked before the tile is examined, so a man or an obstacle with several reached
      // neighbours is looked at once.
      seen_[index(next)] = true;
      if (tile->WalkEnable()) {
        queue_.push_back(next);
      } else if (tile->ContentData() != nullptr && tile->ContentData()->IsCollectableOnMap(color_id, false)) {
        // A man taken opens his tile, as the rules' passes do.
        ++men;
        queue_.push_back(next);
      }
    }
  }
  // The limit is checked between queue entries, so one entry can overshoot it: with a limit of 4
  // and 3 men found, two more around the same tile make 5, cut back to 4.
  return max_men == 0 ? men : std::min(men, max_men);
}

}  // namespace escape::bench
