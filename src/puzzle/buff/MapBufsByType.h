#pragma once

#include <vector>

#include "puzzle/buff/EscapeScoredBufData.h"

namespace escape {

// Buffs grouped by kind, kinds in the buff manager's order (Ice, then ManBomb); a kind is present only with
// at least one buff, each buff once, in the order found. The buffs belong to the buff manager.
struct MapBufsByType {
  struct Entry {
    MapBufType Type = MapBufType::None;
    std::vector<EscapeScoredBufData*> Bufs;
  };

  std::vector<Entry> Entries;

  bool Empty() const { return Entries.empty(); }
};

}  // namespace escape
