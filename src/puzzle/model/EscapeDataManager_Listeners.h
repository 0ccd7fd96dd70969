#pragma once

#include "puzzle/model/EscapeDataListener_BoxLayoutChanged.h"
#include "puzzle/model/EscapeDataListener_GoalChange.h"
#include "puzzle/model/EscapeDataListener_Hole.h"
#include "puzzle/model/EscapeDataListener_ManEscapeProcess.h"
#include "puzzle/model/EscapeDataListener_MapTileContentChange.h"
#include "puzzle/model/EscapeDataListener_PropAction.h"
#include "puzzle/model/RemoveOnCopyList.h"

namespace escape {

// The six listener lists of a level's model. Listeners register when their owner is initialised and remove
// themselves when it is released.
struct EscapeDataManager_Listeners {
  RemoveOnCopyList<EscapeDataListener_MapTileContentChange> MapTileContentChangeListeners;
  RemoveOnCopyList<EscapeDataListener_GoalChange> GoalChangeListeners;
  RemoveOnCopyList<EscapeDataListener_PropAction> PropActionListeners;
  RemoveOnCopyList<EscapeDataListener_Hole> HoleListeners;
  RemoveOnCopyList<EscapeDataListener_ManEscapeProcess> ManEscapeProcessListener;
  RemoveOnCopyList<EscapeDataListener_BoxLayoutChanged> BoxLayoutChangeListener;

  void Clear() {
    MapTileContentChangeListeners.Clear();
    GoalChangeListeners.Clear();
    PropActionListeners.Clear();
    HoleListeners.Clear();
    ManEscapeProcessListener.Clear();
    BoxLayoutChangeListener.Clear();
  }
};

}  // namespace escape
