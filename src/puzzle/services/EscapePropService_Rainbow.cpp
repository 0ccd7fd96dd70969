/*
 * Carries out a rainbow use on one hole from a ring result found beforehand. Hidden men of the
 * ring are shown first, then the buffs are handled, then the men escape; only after that is the
 * prop marked used and the barriers flipped. The escape can release the service, so the steps
 * behind it run only after a release check.
 */
#include "puzzle/services/EscapePropService_Rainbow.h"

#include "puzzle/buff/EscapeBufManager.h"
#include "puzzle/services/EscapeFailService.h"
#include "puzzle/services/EscapeManOnMapService.h"
#include "puzzle/services/EscapeUpDownBarrierService.h"
#include "puzzle/services/HiddenManService.h"

namespace escape {

bool EscapePropService_Rainbow::Perform(int action_id, int hole_id,
                                        const EscapeManSearchAlg_Rainbow::RainbowEscapeInfo& info) {
  if (info.IsEmpty()) {
    return false;
  }
  EscapeDataManager& data = Parent().Data();
  for (const ManGroup& group : info.ManGroups) {
    for (const TileCoord& coord : group.ManList) {
      IEscapeTileContentData* man = nullptr;
      if (data.HasMapContent(coord, man)) {
        Parent().HiddenMan().TryShowHiddenImmediately(man->GetContentId());
      }
    }
  }
  Parent().Bufs().TryPerformRainbowHole(action_id, hole_id, info.MapBufs);
  if (!info.ManGroups.empty()) {
    Parent().ManOnMap().PostEscape(action_id, hole_id, info.ManGroups, true);
    if (Parent().IsReleased()) {
      return true;
    }
  }
  if (IEscapeMapView* map_view = Parent().Seam().MapView) {
    if (IEscapeHoleView* hole_view = map_view->FindHoleView(hole_id)) {
      hole_view->PlayRainbowEff();
    }
  }
  // Reached without men too: a ring that holds only buffs still spends the prop.
  data.SetUsedProp(PropType::Rainbow);
  Parent().UpDownBarrier().ToggleUpDown();
  // No after-tap check follows a Rainbow, yet the flipped barriers may have left nobody to take.
  Parent().Fail().TryRecheckMapBlocked();
  return true;
}

}  // namespace escape
