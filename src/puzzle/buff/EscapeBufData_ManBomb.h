#pragma once

#include "puzzle/buff/EscapeScoredBufData.h"

namespace escape {

// A man bomb: counts down at every productive plain tap.
class EscapeBufData_ManBomb final : public EscapeScoredBufData {
 public:
  explicit EscapeBufData_ManBomb(int id) : EscapeScoredBufData(id) {}
  MapBufType GetBufType() const override { return MapBufType::ManBomb; }
};

}  // namespace escape
