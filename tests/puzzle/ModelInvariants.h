#pragma once

#include <string>
#include <vector>

#include "RuleLevel.h"

namespace escape::test {

// The rules a level's model keeps after every step of play: a tile holds a content exactly when the content
// is on the board there; no box holds more men than it needs; every man is on the board, on his way into a
// hole, on a seat, in a box (which may have turned out) or in the dead pool, and in one of them only; once
// the board is at rest (no process end pending) no rule service reports a running animation, no man is still
// on his way and the level is Running, won or failed.
class ModelInvariants {
 public:
  // One line per broken rule; empty when the model is sound.
  static std::vector<std::string> Check(RuleLevel& level);
  // The same for a model run by other processes; at_rest when none of them has an end to come.
  static std::vector<std::string> Check(EscapeDataManager& data, EscapeService& rules, bool at_rest);

 private:
  static void CheckTiles(EscapeDataManager& data, std::vector<std::string>& broken);
  static void CheckBoxes(EscapeDataManager& data, std::vector<std::string>& broken);
  static void CheckMen(EscapeDataManager& data, bool at_rest, std::vector<std::string>& broken);
  static void CheckRest(EscapeDataManager& data, EscapeService& rules, std::vector<std::string>& broken);
};

}  // namespace escape::test
