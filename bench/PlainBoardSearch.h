#pragma once

#include <cstddef>
#include <vector>

#include "puzzle/model/EscapeMapData.h"

namespace escape::bench {

// The yardstick of the rules' searches: one breadth-first search over the board's tiles from a hole's covers,
// reading each tile as it comes, collecting up to max_men idle men of the colour and walking on through them.
class PlainBoardSearch {
 public:
  explicit PlainBoardSearch(const EscapeMapData& map_data);

  std::size_t CollectMen(const std::vector<TileCoord>& covers, int color_id, std::size_t max_men);
  // The tiles of each man's shortest walk to one of the starts, start and man included, summed: the question
  // the paths of a tap answer, with one walk from the starts that ends once every man is met.
  std::size_t PathTilesOfMen(const std::vector<TileCoord>& starts, const std::vector<TileCoord>& men);

 private:
  std::size_t Walk(const std::vector<TileCoord>& starts, int color_id, std::size_t max_men);
  std::size_t IndexOf(const TileCoord& coord) const;

  const EscapeMapData& map_data_;
  std::vector<bool> seen_;
  std::vector<int> steps_;
  std::vector<TileCoord> queue_;
};

}  // namespace escape::bench
