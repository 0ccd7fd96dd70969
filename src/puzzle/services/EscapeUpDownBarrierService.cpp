/*
 * Raises and lowers barrier groups and tracks which men each group still guards. Init reads the
 * guarded men from the map into two matching tables, group to men and man to group, and collects
 * the barrier views; reported content removals then shrink both tables. A group without guarded
 * men no longer toggles, though it can still be forced down. The toggles and the forced lowering
 * all go through SetGroupUp, which keeps the model's flag and the views in step.
 */
#include "puzzle/services/EscapeUpDownBarrierService.h"

#include "puzzle/model/EscapeBarrierGroupData.h"
#include "puzzle/model/EscapeTileContent_Barrier.h"

namespace escape {

void EscapeUpDownBarrierService::Init(EscapeService& parent) {
  EscapeSubServiceBase::Init(parent);
  group_id_locked_content_id_set_dict_.clear();
  content_id_lock_group_id_dict_.clear();
  mono_group_dict_.clear();
  const EscapeMapData& map = parent.Data().MapData();
  IEscapeMapView* map_view = parent.Seam().MapView;
  for (const auto& group : map.EscapeBarrierGroupDict()) {
    // The set is created even when no man stands on the group's tiles; such a group counts as
    // empty from the start and is not toggled.
    std::set<int>& guarded = group_id_locked_content_id_set_dict_[group->GroupId];
    for (const TileCoord& coord : group->LockCoords) {
      const EscapeTileData* tile = map.TileDict().TryGetValue(coord);
      if (tile != nullptr && tile->ContentData() != nullptr &&
          tile->ContentData()->GetContentType() == MapElementType::Man) {
        guarded.insert(tile->ContentData()->GetContentId());
        content_id_lock_group_id_dict_[tile->ContentData()->GetContentId()] = group->GroupId;
      }
    }
    std::vector<IEscapeBarrierView*>& views = mono_group_dict_[group->GroupId];
    for (const EscapeTileContent_Barrier* barrier : group->Barriers) {
      // Without a map view, or for a barrier it has no view of, only the model's flag changes.
      if (IEscapeBarrierView* view =
              map_view != nullptr ? map_view->FindBarrierView(barrier->Id()) : nullptr) {
        views.push_back(view);
      }
    }
  }
  parent.Data().Listener().MapTileContentChangeListeners.Add(this);
}

void EscapeUpDownBarrierService::Release() {
  if (!IsInitialised()) {
    return;
  }
  Parent().Data().Listener().MapTileContentChangeListeners.Remove(this);
  group_id_locked_content_id_set_dict_.clear();
  content_id_lock_group_id_dict_.clear();
  mono_group_dict_.clear();
}

void EscapeUpDownBarrierService::SetGroupUp(EscapeBarrierGroupData& group, bool up) {
  group.IsUp = up;
  for (IEscapeBarrierView* view : mono_group_dict_[group.GroupId]) {
    view->SetBarrierUp(up, true);
  }
}

void EscapeUpDownBarrierService::ToggleUpDown() {
  if (!IsInitialised()) {
    return;
  }
  for (const auto& group : Parent().Data().MapData().EscapeBarrierGroupDict()) {
    // With group 1 up and guarding two men and group 2 down and guarding none, a toggle lowers
    // group 1 and leaves group 2 as it is.
    if (!IsGroupContentEmpty(group->GroupId)) {
      SetGroupUp(*group, !group->IsUp);
    }
  }
}

bool EscapeUpDownBarrierService::ToggleUpDown_TargetBarrierOnly(int group_id) {
  EscapeBarrierGroupData* group = Parent().Data().MapData().FindBarrierGroup(group_id);
  if (group == nullptr || IsGroupContentEmpty(group_id)) {
    return false;
  }
  SetGroupUp(*group, !group->IsUp);
  return true;
}

bool EscapeUpDownBarrierService::ForceToggleDown_TargetBarrierOnly(int group_id) {
  EscapeBarrierGroupData* group = Parent().Data().MapData().FindBarrierGroup(group_id);
  // Guarded men play no part here: false means an unknown group or one already down, so true tells
  // the caller that the group really was lowered.
  if (group == nullptr || !group->IsUp) {
    return false;
  }
  SetGroupUp(*group, false);
  return true;
}

std::optional<int> EscapeUpDownBarrierService::GetBarrierGroupIdByContentId(int content_id) const {
  const auto found = content_id_lock_group_id_dict_.find(content_id);
  return found != content_id_lock_group_id_dict_.end() ? std::optional<int>(found->second) : std::nullopt;
}

bool EscapeUpDownBarrierService::IsGroupContentEmpty(int group_id) const {
  const auto found = group_id_locked_content_id_set_dict_.find(group_id);
  return found == group_id_locked_content_id_set_dict_.end() || found->second.empty();
}

void EscapeUpDownBarrierService::TryRemoveContentId(int content_id) {
  const std::optional<int> found_group = GetBarrierGroupIdByContentId(content_id);
  if (!found_group) {
    return;
  }
  const int group_id = *found_group;
  // Erasing the man's own entry first makes a repeated removal of the same id return above.
  content_id_lock_group_id_dict_.erase(content_id);
  const auto guarded = group_id_locked_content_id_set_dict_.find(group_id);
  if (guarded == group_id_locked_content_id_set_dict_.end()) {
    return;
  }
  guarded->second.erase(content_id);
  if (guarded->second.empty()) {
    // With men 4 and 9 guarded, removing 4 only shrinks the set and removing 9 empties it. The
    // entry goes before the call, so IsGroupContentEmpty already answers true inside it.
    group_id_locked_content_id_set_dict_.erase(guarded);
    OnBarrierGroupAllRemoved(group_id);
  }
}

void EscapeUpDownBarrierService::OnTileContentsWillRemoved(const std::vector<std::vector<int>>& content_ids) {
  for (const std::vector<int>& group : content_ids) {
    for (const int content_id : group) {
      TryRemoveContentId(content_id);
    }
  }
}

}  // namespace escape
