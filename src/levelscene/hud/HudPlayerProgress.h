#pragma once

#include "puzzle/seam/IEscapePlayerProgress.h"

namespace escape {

// The player as the rules see him while the in-level HUD runs: the level as the base keeps it, and the prop
// tutorial's state from the tutorial itself.
class HudPlayerProgress final : public IEscapePlayerProgress {
 public:
  explicit HudPlayerProgress(IEscapePlayerProgress& base) : base_(base) {}

  int Level() const override { return base_.Level(); }
  void SetLevel(int level) override { base_.SetLevel(level); }
  bool IsPropGuiding() const override;

 private:
  IEscapePlayerProgress& base_;
};

}  // namespace escape
