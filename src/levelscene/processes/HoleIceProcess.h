#pragma once

#include "levelscene/processes/HoleCounterProcess.h"

namespace escape {

// One man more has entered a hole: every listed hole's ice loses one.
class HoleIceProcess final : public HoleCounterProcess {
 public:
  HoleIceProcess(EscapeMapMono* map, std::vector<int> hole_ids)
      : HoleCounterProcess(map, std::move(hole_ids)) {}

 private:
  void UpdateHole(EscapeMapMono& map, int hole_id) override;
};

}  // namespace escape
