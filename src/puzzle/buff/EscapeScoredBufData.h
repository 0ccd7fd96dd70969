#pragma once

#include "puzzle/buff/IEscapeBufData.h"

namespace escape {

// The part both buff kinds share: an id, sorted covers and a score that counts down to 0.
class EscapeScoredBufData : public IEscapeBufData {
 public:
  int GetBufId() const { return id_; }
  const std::vector<TileCoord>& Covers() const override { return covers_; }
  int OriginScore() const { return origin_score_; }
  int RemainScore() const { return remain_score_; }

  void Init(std::vector<TileCoord> covers, int score);
  // Never below 0.
  void DecreaseScore(int count);

 protected:
  explicit EscapeScoredBufData(int id) : id_(id) {}

 private:
  int id_;
  std::vector<TileCoord> covers_;
  int origin_score_ = 0;
  int remain_score_ = 0;
};

}  // namespace escape
