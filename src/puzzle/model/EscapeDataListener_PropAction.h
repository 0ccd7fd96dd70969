/*
 * Callbacks for preparing, cancelling, using and gaining a prop; the empty bodies let a listener
 * override just what it needs.
 */
#pragma once

#include "playerdata/PropType.h"

namespace escape {

class EscapeDataListener_PropAction {
 public:
  virtual ~EscapeDataListener_PropAction() = default;
  virtual void OnPropPrepared(PropType /*type*/) {}
  virtual void OnPropManualCancelPrepare(PropType /*type*/) {}
  virtual void OnPropUsed(PropType /*type*/) {}
  virtual void OnAddProp(PropType /*type*/, int /*count*/) {}
};

}  // namespace escape
