#include "PlainBoardSearch.h"

#include <algorithm>

namespace escape::bench {

PlainBoardSearch::PlainBoardSearch(const EscapeMapData& map_data) : map_data_(map_data) {
  queue_.reserve(static_cast<std::size_t>(map_data.MapWidth() * map_data.MapHeight()));
}

std::size_t PlainBoardSearch::CollectMen(const std::vector<TileCoord>& covers, int color_id,
                                         std::size_t max_men) {
  return Walk(covers, color_id, max_men);
}

std::size_t PlainBoardSearch::ReachFrom(const std::vector<TileCoord>& starts) {
  Walk(starts, -1, 0);
  return queue_.size();
}

std::size_t PlainBoardSearch::Walk(const std::vector<TileCoord>& starts, int color_id, std::size_t max_men) {
  const auto& tiles = map_data_.TileDict();
  const auto index = [&](const TileCoord& coord) {
    return static_cast<std::size_t>(coord.Y() * map_data_.MapWidth() + coord.X());
  };
  seen_.assign(static_cast<std::size_t>(map_data_.MapWidth() * map_data_.MapHeight()), false);
  queue_.clear();
  for (const TileCoord& start : starts) {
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
  return max_men == 0 ? men : std::min(men, max_men);
}

}  // namespace escape::bench
