#pragma once

#include <functional>
#include <vector>

#include "puzzle/seam/IEscapeOneShotProcess.h"

namespace escape {

class EscapeMapMono;

// A counter change on a set of holes, shown at once: the process ends inside its own Start. Holes without a
// view are skipped.
class BoardCounterProcess final : public IEscapeOneShotProcess {
 public:
  // What one hole shows; the view exists.
  using Update = std::function<void(EscapeMapMono& map, int hole_id)>;

  BoardCounterProcess(EscapeMapMono* map, std::vector<int> hole_ids, Update update)
      : map_(map), hole_ids_(std::move(hole_ids)), update_(std::move(update)) {}

  void Start(std::function<void()> on_end) override;
  void Kill() override { killed_ = true; }

  // The bomb counters: each bomb hole shows its taps left and whether men of its colour remain.
  static Update BombLimit(bool revive_mode);
  // One man more has entered a hole: every listed hole's ice loses one.
  static Update IceLimit();

 private:
  EscapeMapMono* map_;
  std::vector<int> hole_ids_;
  Update update_;
  bool killed_ = false;
  bool ended_ = false;
};

}  // namespace escape
