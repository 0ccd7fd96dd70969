/*
 * Checks whether a callback can still run before calling it, and logs the reason when it cannot.
 */
#include "framework/ExtendAction.h"

#include "platform/core/Log.h"

namespace escape {

void ExtendAction::InvokeSafe(const SafeCallback<>& act) {
  if (CanInvoke(act.IsEmpty(), act.IsTargetDestroyed())) {
    act();
  }
}

bool ExtendAction::CanInvoke(bool is_empty, bool is_target_destroyed) {
  // Emptiness is tested first, so an empty callback gives only the warning, whatever its target
  // state.
  if (is_empty) {
    platform::Log::Warning("InvokeSafe: act is 'null'");
    return false;
  }
  if (is_target_destroyed) {
    platform::Log::Error(
        "InvokeSafe: act is 'null', please check logic, is need function (addDelayForceExecute)?");
    return false;
  }
  return true;
}

}  // namespace escape
