#pragma once

#include <functional>
#include <vector>

#include "puzzle/seam/IEscapeOneShotProcess.h"

namespace escape {

class EscapeMapMono;

// A counter change on a set of holes, shown at once: the process ends inside its own Start. Holes without a
// view are skipped.
class HoleCounterProcess : public IEscapeOneShotProcess {
 public:
  void Start(std::function<void()> on_end) final;
  void Kill() final { killed_ = true; }

 protected:
  HoleCounterProcess(EscapeMapMono* map, std::vector<int> hole_ids)
      : map_(map), hole_ids_(std::move(hole_ids)) {}

  // What one hole shows; its view exists.
  virtual void UpdateHole(EscapeMapMono& map, int hole_id) = 0;

 private:
  EscapeMapMono* map_;
  std::vector<int> hole_ids_;
  bool killed_ = false;
  bool ended_ = false;
};

}  // namespace escape
