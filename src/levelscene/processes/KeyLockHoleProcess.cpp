/*
 * Builds the tween sequence that joins two hole views, one carrying the key and one the lock.
 * Build finds both by id on the map, then chains three animations made by the views themselves.
 * The base class gets the finished sequence, or null when either view is missing.
 */
#include "levelscene/processes/KeyLockHoleProcess.h"

#include "levelscene/EscapeGameController.h"
#include "levelscene/views/EscapeMapMono.h"
#include "levelscene/views/EscapeNormalHoleMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace escape {

std::shared_ptr<platform::Sequence> KeyLockHoleProcess::Build() {
  EscapeMapMono* map = scene_.World.Map;
  // The cast also gives null when the id belongs to content of another kind, so that case is
  // logged as a missing view too.
  auto* key = map != nullptr ? dynamic_cast<EscapeNormalHoleMono*>(map->FindContent(key_hole_id_)) : nullptr;
  auto* lock =
      map != nullptr ? dynamic_cast<EscapeNormalHoleMono*>(map->FindContent(lock_hole_id_)) : nullptr;
  if (key == nullptr || lock == nullptr) {
    platform::Log::Error("KeyLockHoleProcess: key hole ", key_hole_id_, " or locked hole ", lock_hole_id_,
                         " has no view");
    return nullptr;
  }
  auto sequence = scene_.Tweens.CreateSequence();
  sequence->SetId(EscapeGameController::kBoardTweenId);
  // Append puts each part after the one before it, so the lock is ready before the key sets off
  // and opens only after the key's flight.
  sequence->Append(lock->PlayPrepareUnlock(scene_.Tweens));
  sequence->Append(key->PlayKeyMoveToLock(scene_.Tweens, *lock));
  sequence->Append(lock->PlayUnlockByKey(scene_.Tweens));
  return sequence;
}

}  // namespace escape
