/*
 * Grants and withdraws the prepared state of one prop in the level's data, and remembers at the
 * grant whether the player may withdraw it.
 */
#include "puzzle/services/EscapePropPreparation.h"

#include "puzzle/model/EscapeDataManager.h"

namespace escape {

bool EscapePropPreparation::Prepare(EscapeDataManager& data, bool manual_cancel_enable) {
  if (data.GameStateData().State() != EscapeGameState::Running || data.GameStateData().TryGetPreparedProp()) {
    return false;
  }
  manual_cancel_enable_ = manual_cancel_enable;
  data.SetPreparedProp(prop_);
  return true;
}

void EscapePropPreparation::CancelPrepare(EscapeDataManager& data, bool is_manual) {
  // A cancel also does nothing when another prop, or none, is prepared.
  if ((is_manual && !manual_cancel_enable_) || data.GameStateData().TryGetPreparedProp() != prop_) {
    return;
  }
  data.UnsetPreparedProp(is_manual);
}

}  // namespace escape
