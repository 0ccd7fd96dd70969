/*
 * Sets a buff's covers and score and counts the score down, stopping at 0: 2 less 5 gives 0.
 */
#include "puzzle/buff/EscapeScoredBufData.h"

#include <algorithm>

namespace escape {

void EscapeScoredBufData::Init(std::vector<TileCoord> covers, int score) {
  covers_ = std::move(covers);
  origin_score_ = score;
  remain_score_ = score;
}

void EscapeScoredBufData::DecreaseScore(int count) {
  remain_score_ = std::max(remain_score_ - count, 0);
}

}  // namespace escape
