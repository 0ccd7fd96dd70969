#pragma once

#include "LevelDraft.h"
#include "puzzle/model/TileCoord.h"

namespace escape::test {

// A busy 64 x 64 level with every content kind. The board is 20 regions of 6 x 8 cells, each a 4 x 4 hole
// ringed by 48 men of its colour, with empty corridors along the regions' left and top edges and, around the
// ring, men of other colours, hidden men, a wood man block, multi-men, wood, a barrier guarding men, an
// entrance and men under ice and under a man bomb. The holes take turns at being limited, second-layered,
// locked or holding a key, bombs, iced or two-coloured. Five lanes of eight boxes (some iced, two pairs
// linked) and a station of 16 sub-stations; the bombs wait out more taps than there are holes.
class EveryKindLevel {
 public:
  static constexpr int Side = 64;
  static constexpr int HoleCount = 20;

  static LevelDraft Draft();
  // The lower-left tile of the first region's hole, a plain one.
  static TileCoord PlainHole();
};

}  // namespace escape::test
