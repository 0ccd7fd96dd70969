#pragma once

#include "playerdata/PropType.h"

namespace escape {

class EscapeDataManager;

// The preparation of one board prop (Rainbow or UFO): prepared only while the level runs with no prop
// prepared, and cancelled by the player only when it was prepared as cancelable.
class EscapePropPreparation {
 public:
  explicit EscapePropPreparation(PropType prop) : prop_(prop) {}

  bool Prepare(EscapeDataManager& data, bool manual_cancel_enable);
  void CancelPrepare(EscapeDataManager& data, bool is_manual);

 private:
  PropType prop_;
  bool manual_cancel_enable_ = true;
};

}  // namespace escape
