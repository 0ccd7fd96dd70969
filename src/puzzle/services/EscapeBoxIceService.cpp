/*
 * Melts the ice on goal boxes as men are collected, and starts claims from the station once a box
 * is free. ice_lock_dict_ holds the tracked boxes that still have ice, by id, and
 * in_head_locked_list_ those of them that reached layout index 0. A collect takes one layer off
 * every box in that list, or, for a prop, off the first locked box the goal data finds. A box
 * without ice leaves both containers before its unlocking is announced.
 */
#include "puzzle/services/EscapeBoxIceService.h"

#include <algorithm>

#include "puzzle/services/EscapeGoalCollectStationService.h"
#include "puzzle/services/EscapeManOnMapService.h"

namespace escape {

void EscapeBoxIceService::Init(EscapeService& parent) {
  EscapeSubServiceBase::Init(parent);
  ice_lock_dict_.clear();
  in_head_locked_list_.clear();
  EscapeDataManager& data = parent.Data();
  const EscapeGoalData& goal = data.GoalData();
  for (int lane_id = 0; lane_id < goal.GroupCount(); ++lane_id) {
    for (const auto& box : goal.Item(lane_id).Items()) {
      // Boxes without ice are never tracked, so the later lookups by id pass over them.
      if (box->IceRemainLockNum() <= 0) {
        continue;
      }
      ice_lock_dict_[box->Id()] = box;
      if (box->LayoutIndex() == 0) {
        in_head_locked_list_.push_back(box);
      }
      if (IEscapeGoalItemView* view = BoxView(*box)) {
        view->InitializeIce(box->IceRemainLockNum());
      }
    }
  }
  data.Listener().BoxLayoutChangeListener.Add(this);
  data.Listener().HoleListeners.Add(this);
  data.Listener().GoalChangeListeners.Add(this);
  is_listening_ = true;
}

void EscapeBoxIceService::Release() {
  // The flag makes a second Release, or one without Init, skip the listeners.
  if (is_listening_) {
    EscapeDataManager& data = Parent().Data();
    data.Listener().BoxLayoutChangeListener.Remove(this);
    data.Listener().HoleListeners.Remove(this);
    data.Listener().GoalChangeListeners.Remove(this);
    is_listening_ = false;
  }
  ice_lock_dict_.clear();
  in_head_locked_list_.clear();
}

void EscapeBoxIceService::OnHoleCollectManAnimEnd(int, int hole_id, int action_id, IEscapeTileContentData&) {
  // A walk already being announced still reaches a listener that was just taken off.
  if (!is_listening_) {
    return;
  }
  if (IsPropUse(hole_id, action_id)) {
    ProcessIceUpdate_Force(action_id);
  } else {
    ProcessIceUpdate_Normal(action_id);
  }
}

bool EscapeBoxIceService::IsPropUse(int hole_id, int action_id) const {
  // With hole id 0 the action id is already that of the click; otherwise ManOnMap translates the
  // man's action to the click that caused it.
  const int click_id = hole_id == 0 ? action_id : Parent().ManOnMap().ClickActionIdOf(action_id);
  return Parent().Seam().Controller->ActionRecorder().IsActionConsiderPropUse(click_id);
}

void EscapeBoxIceService::ProcessIceUpdate_Normal(int action_id) {
  // Melt can remove boxes from the list, so the loop runs over a copy. It also means that a box
  // moving to the front meanwhile is not melted by this same action. Front boxes with 2 and 1
  // layers end at 1 and 0, and the second unlocks.
  const auto front_boxes = in_head_locked_list_;
  for (const auto& box : front_boxes) {
    // Melting may set off a claim, so the loop stops if the service was released in the meantime.
    if (!is_listening_) {
      return;
    }
    Melt(box, action_id);
  }
}

void EscapeBoxIceService::ProcessIceUpdate_Force(int action_id) {
  if (ice_lock_dict_.empty()) {
    return;
  }
  EscapeGoalItemData* found = Parent().Data().GoalData().FindFirstIceLockedItem();
  if (found == nullptr) {
    return;
  }
  const auto tracked = ice_lock_dict_.find(found->Id());
  // A box found by the goal data but not tracked here is left alone.
  if (tracked != ice_lock_dict_.end()) {
    Melt(tracked->second, action_id);
  }
}

// The box is taken by value because Forget drops the references in both containers, including the
// one the caller may have passed from the dictionary.
void EscapeBoxIceService::Melt(std::shared_ptr<EscapeGoalItemData> box, int action_id) {
  box->BreakIce(1);
  if (IEscapeGoalItemView* view = BoxView(*box)) {
    view->PlayIceScoreUpdate(box->IceRemainLockNum());
  }
  if (box->IceRemainLockNum() < 1) {
    // Forgetting comes first, so that goal changes caused by the claim no longer find this box and
    // unlock it twice.
    Forget(box->Id());
    OnBoxIceUnlocked(*box, action_id);
  }
}

void EscapeBoxIceService::Forget(int box_id) {
  std::erase_if(in_head_locked_list_, [box_id](const auto& box) { return box->Id() == box_id; });
  ice_lock_dict_.erase(box_id);
}

void EscapeBoxIceService::OnBoxIceUnlocked(const EscapeGoalItemData& box, int action_id) {
  if (IEscapeGoalItemView* view = BoxView(box)) {
    view->PlayIceUnlock();
  }
  EscapeGoalCollectStationService& claims = Parent().GoalCollectStation();
  // A freed box may be able to take men at once, so the claim is tried here instead of waiting for
  // another collect.
  if (claims.IsCurrentGoalCanClaimStation()) {
    claims.StartCollectStationToGoal(action_id);
  }
}

void EscapeBoxIceService::OnGoalChanged_Data(GoalChangeFrom, int goal_id, int) {
  const auto found = ice_lock_dict_.find(goal_id);
  if (!is_listening_ || found == ice_lock_dict_.end()) {
    return;
  }
  // A copy, since Forget erases the entry that found points to.
  const std::shared_ptr<EscapeGoalItemData> box = found->second;
  if (std::find(in_head_locked_list_.begin(), in_head_locked_list_.end(), box) !=
      in_head_locked_list_.end()) {
    return;
  }
  // A locked box behind the front whose goal changes loses all its ice at once: with 3 layers
  // left, BreakIce(3). Boxes in the front list returned above and go on melting layer by layer.
  box->BreakIce(box->IceRemainLockNum());
  Forget(goal_id);
  // No collect action caused this unlock, so the claim gets action id 0.
  OnBoxIceUnlocked(*box, 0);
}

void EscapeBoxIceService::OnGoalItemLayoutIndexChanged(EscapeGoalItemData& item) {
  const auto found = ice_lock_dict_.find(item.Id());
  if (!is_listening_ || found == ice_lock_dict_.end() || item.LayoutIndex() != 0) {
    return;
  }
  // A second entry would make ProcessIceUpdate_Normal melt the box twice for one collect.
  if (std::find(in_head_locked_list_.begin(), in_head_locked_list_.end(), found->second) ==
      in_head_locked_list_.end()) {
    in_head_locked_list_.push_back(found->second);
  }
}

void EscapeBoxIceService::OnGoalItemRemoved(EscapeGoalItemData& item) {
  if (is_listening_) {
    // Called for boxes with and without ice; an id that is not tracked changes nothing.
    Forget(item.Id());
  }
}

IEscapeGoalItemView* EscapeBoxIceService::BoxView(const EscapeGoalItemData& box) const {
  // Without a goal view the callers skip the animations, while the ice data still changes.
  IEscapeGoalView* view = Parent().Seam().GoalView;
  return view != nullptr ? view->GetItemById(box.GroupId(), box.Id()) : nullptr;
}

}  // namespace escape
