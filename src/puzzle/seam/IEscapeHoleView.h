#pragma once

#include "puzzle/seam/IEscapeContentView.h"

namespace escape {

// The view of a hole: its counters and its disappearance.
class IEscapeHoleView : public IEscapeContentView {
 public:
  virtual void UpdateLimitUI() = 0;
  virtual void UpdateSecondLayerHoleUI() = 0;
  virtual void PlayLimitOverHidden() = 0;
  virtual void PlaySecondLayerHoleHidden() = 0;
  virtual void PlayRainbowEff() = 0;
  virtual void DecreaseIceLimit(int count) = 0;
  virtual void UpdateBombLimitUI(bool init_mode, bool has_man_of_color) = 0;
};

}  // namespace escape
