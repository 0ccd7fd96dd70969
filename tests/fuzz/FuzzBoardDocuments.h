#pragma once

#include <optional>

#include "fuzz/FuzzBytes.h"
#include "puzzle/document/EscapeLevelDocuments.h"

namespace escape::fuzz {

// A small level made from fuzz bytes: a board of 2 to 5 by 2 to 5 cells of 2 x 2 tiles holding men (some
// hidden, multi-men or wood men, some under ice or a man bomb), wood, barriers, entrances (each releasing
// zero to three rounds onto a block of the board in front of it) and 4 x 4 holes (with limits, layers, second
// colours, bombs, ice, keys and locks), one to three goal lanes and a station. The documents are written as
// text and go through the real reader and validator; a level they refuse comes back empty.
class FuzzBoardDocuments {
 public:
  static std::optional<EscapeLevelDocuments> Make(FuzzBytes& bytes);
};

}  // namespace escape::fuzz
