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
  // Every tile that can reach one of the starts, as a path search from them would see the board.
  std::size_t ReachFrom(const std::vector<TileCoord>& starts);

 private:
  std::size_t Walk(const std::vector<TileCoord>& starts, int color_id, std::size_t max_men);

  const EscapeMapData& map_data_;
  std::vector<bool> seen_;
  std::vector<TileCoord> queue_;
};

}  // namespace escape::bench
