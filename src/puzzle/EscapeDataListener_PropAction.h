/*
 * Interface for listeners told when a prop is prepared, cancelled by hand, used or added; only
 * adding carries a count.
 */
#pragma once

#include "playerdata/PropType.h"

namespace escape {

class EscapeDataListener_PropAction {
public:
  virtual ~EscapeDataListener_PropAction() = default;
  virtual void OnPropPrepared(PropType type) = 0;
  virtual void OnPropManualCancelPrepare(PropType type) = 0;
  virtual void OnPropUsed(PropType type) = 0;
  virtual void OnAddProp(PropType type, int count) = 0;
};

}  // namespace escape
