/*
 * Builds a column of boxes from a lane's record and places them by slot index, slot 0 in front and
 * higher slots further along local z. A turn-out first takes the leaving boxes out of the list,
 * then slides the others to their new slots and finally snaps them there. The list holds the boxes
 * that still take part in the layout; a box that leaves destroys its own object.
 */
#include "levelscene/views/EscapeGoalGroupMono.h"

#include <map>

#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/ManJumpAniParam.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "puzzle/model/EscapeGoalGroupData.h"
#include "puzzle/model/EscapeGoalItemData.h"

namespace escape {

void EscapeGoalGroupMono::OnCreate(const EscapeGoalGroupData& data, EscapeSceneResLoader& loader,
                                   platform::TweenManager& tweens, const ManJumpAniParam& param) {
  tweens_ = &tweens;
  param_ = &param;
  platform::GameObject* root = GetGameObject().FindChild("ItemRoot");
  platform::GameObject& parent = root != nullptr ? *root : GetGameObject();
  int index = 0;
  EscapeComponentFactory factory(loader);
  for (const auto& record : data.Items()) {
    EscapeGoalItemMono* item = factory.CreateGoalItem(parent);
    if (item == nullptr) {
      // A box that can't be made ends the loop; the boxes built so far are still laid out.
      break;
    }
    item->OnCreate(*this, *record, index++, loader, tweens, param);
    items_.push_back(item);
  }
  // Extents are half sizes, so an x extent of 0.8 gives a width of 1.6.
  bounds_width_ = items_.empty() ? 0 : 2 * items_.front()->Bounds().extents.x;
  ReLayoutItems();
}

double EscapeGoalGroupMono::BoxDepth() const {
  return items_.empty() ? 0 : 2 * items_.front()->Bounds().extents.z;
}

platform::Vector3 EscapeGoalGroupMono::SlotPosition(int index) const {
  const double h = BoxDepth();
  // With a depth of 1.6 and a gap of 0.3, slot 0 is centred at 1.1 and slot 1 at 3.0.
  return {0, 0, h / 2 + EscapeGoalItemMono::kLayoutGap + (h + EscapeGoalItemMono::kLayoutGap) * index};
}

void EscapeGoalGroupMono::ReLayoutItems() {
  for (EscapeGoalItemMono* item : items_) {
    item->OnLayout(SlotPosition(item->LayoutIndex()));
  }
}

void EscapeGoalGroupMono::AdaptScreen(double scale) {
  GetTransform().SetLocalScale({scale, scale, scale});
  bounds_width_ *= scale;
}

EscapeGoalItemMono* EscapeGoalGroupMono::GetItemById(int box_id) const {
  for (EscapeGoalItemMono* item : items_) {
    if (item->GoalId() == box_id) {
      return item;
    }
  }
  return nullptr;
}

void EscapeGoalGroupMono::RemoveItem(EscapeGoalItemMono& item) {
  items_.remove(&item);
}

void EscapeGoalGroupMono::OnWillDestroy() {
  for (EscapeGoalItemMono* item : items_) {
    item->OnWillDestroy();
  }
  items_.clear();
  if (tweens_ != nullptr) {
    tweens_->KillTarget(&GetTransform());
  }
}

std::shared_ptr<platform::Sequence> EscapeGoalGroupMono::PlayTurnOut(
    const std::vector<ItemTurnOutCalculateInfo>& plans, bool ignore_removal) {
  // Drops a turn-out still running on this lane, so its closing snap can't cut into the new one.
  tweens_->KillTarget(&GetTransform());
  auto sequence = tweens_->CreateSequence();
  sequence->SetId(platform::TweenId("EscapeAnim"));
  sequence->SetTarget(platform::TweenTarget::Of(GetTransform()));
  if (!ignore_removal) {
    bool removed = false;
    for (const ItemTurnOutCalculateInfo& plan : plans) {
      if (plan.State != ItemTurnState::Remove) {
        continue;
      }
      if (EscapeGoalItemMono* item = GetItemById(plan.ItemData->Id())) {
        // Out of the list before the slide is built, so neither the slide nor the closing snap
        // moves the leaving box.
        RemoveItem(*item);
        item->PlayTurnOutAndDestroy();
        removed = true;
      }
    }
    if (removed) {
      sequence->AppendInterval(param_->GoalGroupTurnOut_Delay_After_BoxFull);
    }
  }
  // The slide is built now, not when the delay ends, so the boxes already carry their new layout
  // indices when the callback below reads them.
  sequence->Append(ReLayoutItemsAnim(plans));
  sequence->AppendCallback([this] { ReLayoutItems(); });
  return sequence;
}

std::shared_ptr<platform::Sequence> EscapeGoalGroupMono::ReLayoutItemsAnim(
    const std::vector<ItemTurnOutCalculateInfo>& plans) {
  auto sequence = tweens_->CreateSequence();
  sequence->SetTarget(platform::TweenTarget::Of(GetTransform()));
  std::map<int, const ItemTurnOutCalculateInfo*> by_id;
  for (const ItemTurnOutCalculateInfo& plan : plans) {
    if (plan.State != ItemTurnState::Remove) {
      by_id[plan.ItemData->Id()] = &plan;
    }
  }
  for (EscapeGoalItemMono* item : items_) {
    const auto found = by_id.find(item->GoalId());
    if (found == by_id.end() || found->second->TurnStepCount <= 0) {
      continue;
    }
    // The record's index counts as the place before the move: index 3 with 2 steps goes to slot 1.
    const int index = found->second->ItemData->LayoutIndex() - found->second->TurnStepCount;
    sequence->Join(item->DoLayoutAnim(SlotPosition(index), index));
  }
  return sequence;
}

}  // namespace escape
