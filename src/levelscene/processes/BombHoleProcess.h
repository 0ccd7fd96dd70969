#pragma once

#include "levelscene/processes/HoleCounterProcess.h"

namespace escape {

// The bomb counters: each bomb hole shows its taps left and whether men of its colour remain.
class BombHoleProcess final : public HoleCounterProcess {
 public:
  BombHoleProcess(EscapeMapMono* map, std::vector<int> hole_ids, bool revive_mode)
      : HoleCounterProcess(map, std::move(hole_ids)), revive_mode_(revive_mode) {}

 private:
  void UpdateHole(EscapeMapMono& map, int hole_id) override;

  bool revive_mode_;
};

}  // namespace escape
