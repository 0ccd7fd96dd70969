/*
 * Brings one man back onto the board: Build finds or makes his view, blocks his clicks and returns
 * his appear animation, and OnCompleted unblocks them when the base class finishes. His data
 * record must be on the map data before Start, because without it Build gives up even if a view
 * exists.
 */
#include "levelscene/processes/MultiManProcess.h"

#include "levelscene/EscapeGameController.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/services/EscapeMultiManService.h"
#include "puzzle/services/EscapeService.h"

namespace escape {

std::shared_ptr<platform::Sequence> MultiManProcess::Build() {
  EscapeMapMono* map = scene_.World.Map;
  const EscapeDataManager* data = EscapeDataManager::Instance();
  const IEscapeTileContentData* record = data != nullptr ? data->MapData().FindContent(man_id_) : nullptr;
  if (map == nullptr || record == nullptr) {
    platform::Log::Error("MultiManProcess: man ", man_id_, " has no record or no map view");
    return nullptr;
  }
  // A view already on the map is reused, so a second one is not made for the same man.
  AbsEscapeTileContentMono* view = map->FindContent(man_id_);
  if (view == nullptr) {
    view = map->RuntimeCreateContentMono(*record);
  }
  auto* man = dynamic_cast<EscapeManMono*>(view);
  if (man == nullptr) {
    // Null ends the process inside Start. OnCompleted still runs then, but man_ is empty and it
    // changes nothing.
    return nullptr;
  }
  // The block is lifted in OnCompleted under the same reason, so the two calls must keep using one
  // key.
  man->SetClickEnable(false, kDropReason);
  man_ = platform::WeakHandle<EscapeManMono>(man);
  auto sequence = scene_.Tweens.CreateSequence();
  sequence->Append(man->PlayMultiManAppear(scene_.Tweens, *map, [group = group_id_] {
    // Every man of the group asks; the group's lights go with the first.
    if (const EscapeGameController* controller = EscapeGameController::Instance();
        controller != nullptr && controller->Service() != nullptr) {
      controller->Service()->MultiMan().RemoveMultiLightsByGroup(group);
    }
  }));
  return sequence;
}

void MultiManProcess::OnCompleted() {
  if (EscapeManMono* man = man_.Get()) {
    man->SetClickEnable(true, kDropReason);
  }
}

}  // namespace escape
