#pragma once

#include "levelscene/hud/IEscapeHudServices.h"
#include "puzzle/seam/IEscapePlayerProgress.h"

namespace escape {

// The player as the rules see him while the in-level HUD runs: the level through the HUD's services (the
// player's records), the prop tutorial's state from the tutorial itself.
class HudPlayerProgress final : public IEscapePlayerProgress {
 public:
  explicit HudPlayerProgress(IEscapeHudServices& services) : services_(services) {}

  int Level() const override { return services_.PlayerLevel(); }
  void WinLevel(int won_level) override { services_.WinPlayerLevel(won_level); }
  bool IsPropGuiding() const override;

 private:
  IEscapeHudServices& services_;
};

}  // namespace escape
