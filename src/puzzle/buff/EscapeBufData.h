#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "puzzle/buff/EscapeScoredBufData.h"

namespace escape {

// The buffs of a level by id, in parse order.
struct EscapeBufData {
  std::vector<std::pair<int, std::shared_ptr<EscapeScoredBufData>>> BufDict;
};

}  // namespace escape
