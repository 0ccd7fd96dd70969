/*
 * Pairs locked holes with the holes that carry their keys, and opens a lock when a man has entered
 * the key hole. Init builds two tables from the map, lock colour to hole and key hole to key
 * colour, and an arrival is looked up through both. Opening removes the pair from the tables,
 * updates the model and then starts the key's flight. IsLocked reads the model, not the tables, so
 * it changes at once.
 */
#include "puzzle/services/EscapeHoleLockService.h"

#include <utility>

#include "platform/core/Log.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"

namespace escape {

using platform::Log;

void EscapeHoleLockService::Init(EscapeService& parent) {
  EscapeSubServiceBase::Init(parent);
  lock_color_id_hole_id_dict_.clear();
  key_hole_id_key_color_id_dict_.clear();
  processes_.clear();
  for (const IEscapeTileContentData* content :
       parent.Data().MapData().GetContentsByType(MapElementType::NormalHole)) {
    const auto& hole = static_cast<const EscapeTileContent_NormalHole&>(*content);
    if (hole.IsLocked()) {
      int lock_color = hole.ColorId();
      int layer_need = 0;
      int layer_color = 0;
      // An active second layer decides the lock's colour: a hole of colour 3 under a layer of
      // colour 5 opens with the key of colour 5.
      if (hole.IsSecondLayerActive(layer_color, layer_need)) {
        lock_color = layer_color;
      }
      // One lock per colour: a second one would take the first one's key and leave it shut for good.
      if (!lock_color_id_hole_id_dict_.emplace(lock_color, hole.GetContentId()).second) {
        Log::Error("hole ", hole.GetContentId(), " is a second lock of colour ", lock_color, "; only hole ",
                   lock_color_id_hole_id_dict_[lock_color], " opens with that key");
      }
    }
    // Tested apart from the lock, because one hole can be locked and carry a key for another.
    if (hole.HasKey()) {
      key_hole_id_key_color_id_dict_[hole.GetContentId()] = hole.KeyColorId();
    }
  }
  parent.Data().Listener().HoleListeners.Add(this);
}

void EscapeHoleLockService::Release() {
  if (!IsInitialised()) {
    return;
  }
  Parent().Data().Listener().HoleListeners.Remove(this);
  // Moved to a local first: OnKeyUnlockProcessEnd erases from processes_, and an end raised by a
  // kill would otherwise change the map while it is being walked.
  const auto running = std::move(processes_);
  processes_.clear();
  for (const auto& [key, process] : running) {
    process->Kill();
  }
}

bool EscapeHoleLockService::IsLocked(int content_id) const {
  // Before Init there is no parent to ask, so the answer is false.
  if (!IsInitialised()) {
    return false;
  }
  const IEscapeTileContentData* content = Parent().Data().MapData().FindContent(content_id);
  return content != nullptr && content->GetContentType() == MapElementType::NormalHole &&
         static_cast<const EscapeTileContent_NormalHole&>(*content).IsLocked();
}

void EscapeHoleLockService::OnHoleCollectManAnimEnd(int, int hole_id, int, IEscapeTileContentData&) {
  TryUnlockByManEnterHole(hole_id);
}

void EscapeHoleLockService::TryUnlockByManEnterHole(int hole_id) {
  const auto key = key_hole_id_key_color_id_dict_.find(hole_id);
  if (key == key_hole_id_key_color_id_dict_.end()) {
    return;
  }
  const auto lock = lock_color_id_hole_id_dict_.find(key->second);
  // A key with no matching lock does nothing and keeps its entry, so the next man to enter looks
  // again.
  if (lock != lock_color_id_hole_id_dict_.end()) {
    PostKeyUnlock(hole_id, lock->second);
  }
}

void EscapeHoleLockService::PostKeyUnlock(int key_hole_id, int lock_hole_id) {
  const EscapeMapData& map = Parent().Data().MapData();
  const IEscapeTileContentData* key_content = map.FindContent(key_hole_id);
  const IEscapeTileContentData* lock_content = map.FindContent(lock_hole_id);
  // The types are checked before the casts below, since this method is public and may be given any
  // two ids.
  if (key_content == nullptr || key_content->GetContentType() != MapElementType::NormalHole ||
      lock_content == nullptr || lock_content->GetContentType() != MapElementType::NormalHole) {
    return;
  }
  const auto& key_hole = static_cast<const EscapeTileContent_NormalHole&>(*key_content);
  const auto& lock_hole = static_cast<const EscapeTileContent_NormalHole&>(*lock_content);
  // The model has the last word here: a key already used or a lock already open leaves everything
  // as it is.
  if (!key_hole.HasKey() || !lock_hole.IsLocked()) {
    return;
  }
  // Both entries go before the flight starts, so later men entering the key hole find no key and
  // cannot start a second flight. The key's colour is read before the model is told of the
  // unlocking.
  lock_color_id_hole_id_dict_.erase(key_hole.KeyColorId());
  key_hole_id_key_color_id_dict_.erase(key_hole_id);
  Parent().Data().SetLockHoleUnlocked(key_hole_id, lock_hole_id);
  const int key = next_process_key_++;
  // Registered before it starts: the flight may end inside its own start.
  const std::shared_ptr<IEscapeOneShotProcess> process =
      Parent().Seam().Processes->CreateKeyLockHole(key_hole_id, lock_hole_id);
  processes_[key] = process;
  process->Start([this, key] { OnKeyUnlockProcessEnd(key); });
}

void EscapeHoleLockService::OnKeyUnlockProcessEnd(int process_key) {
  processes_.erase(process_key);
}

}  // namespace escape
