/*
 * Builds the lanes and the connectors of their link groups, centres the lanes side by side and
 * finds boxes across them. A link's turn-out runs in stages: a poll waits until the linked boxes
 * are packed or a time limit passes, the boxes fly up together, and after a pause the affected
 * lanes slide forward. The stages share one alive flag through the caller's handle and check it
 * before going on. Lanes must be built before connectors, which look up their boxes through them.
 */
#include "levelscene/views/EscapeGoalMono.h"

#include "levelscene/EscapeSceneResLoader.h"
#include "levelscene/views/EscapeComponentFactory.h"
#include "levelscene/views/EscapeGoalConnectorMono.h"
#include "levelscene/views/EscapeGoalGroupMono.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"
#include "puzzle/model/EscapeGoalData.h"
#include "puzzle/model/LinkGroup.h"

namespace escape {

void EscapeGoalMono::LoadData(EscapeGoalData& data, EscapeSceneResLoader& loader,
                              platform::TweenManager& tweens, const ManJumpAniParam& param) {
  data_ = &data;
  tweens_ = &tweens;
  groups_.clear();
  if (data.GroupCount() > kMaxLanes) {
    platform::Log::Error("logic not implement: a goal of ", data.GroupCount(), " lanes");
    return;
  }
  platform::GameObject& parent = _groupsRoot != nullptr ? *_groupsRoot : GetGameObject();
  EscapeComponentFactory factory(loader);
  for (int lane_id = 0; lane_id < data.GroupCount(); ++lane_id) {
    EscapeGoalGroupMono* lane = factory.CreateGoalGroup(parent);
    if (lane == nullptr) {
      return;
    }
    lane->OnCreate(data.Item(lane_id), loader, tweens, param);
    groups_.push_back(lane);
  }
  for (const int link_id : data.GetLinkIds()) {
    LoadLinkMono(data.GetLinkGroup(link_id), loader);
  }
  ReLayoutGroups();
}

void EscapeGoalMono::LoadLinkMono(const LinkGroup& group, EscapeSceneResLoader& loader) {
  EscapeGoalConnectorMono* connector = EscapeComponentFactory(loader).CreateGoalConnector(
      group, _groupsRoot != nullptr ? *_groupsRoot : GetGameObject());
  if (connector == nullptr) {
    return;
  }
  std::vector<EscapeGoalItemMono*> items;
  for (const int box_id : group.ItemIds()) {
    // Ids without a box are skipped. The order of the rest matters, as the connector hangs between
    // the first and the last.
    if (EscapeGoalItemMono* item = FindItem(box_id)) {
      items.push_back(item);
    }
  }
  connector->OnCreate(*this, group.Id(), items);
  // Each box learns its connector, so whichever leaves first can release it.
  for (EscapeGoalItemMono* item : items) {
    item->OnBindConnector(*connector);
  }
  connectors_[group.Id()] = connector;
}

EscapeGoalConnectorMono* EscapeGoalMono::GetConnector(int link_id) const {
  const auto found = connectors_.find(link_id);
  return found != connectors_.end() ? found->second : nullptr;
}

void EscapeGoalMono::RemoveLinkMono(const EscapeGoalConnectorMono& connector) {
  // Just forgets the entry; the connector destroys its own object in Release.
  connectors_.erase(connector.Id());
}

void EscapeGoalMono::UnloadData() {
  // Lanes stop their tweens and those of their boxes while the pointers are still at hand.
  for (EscapeGoalGroupMono* lane : groups_) {
    lane->OnWillDestroy();
  }
  groups_.clear();
  connectors_.clear();
  data_ = nullptr;
}

void EscapeGoalMono::AdaptScreen(double scale, double station_top_z,
                                 std::optional<platform::Vector3> anchor) {
  for (EscapeGoalGroupMono* lane : groups_) {
    lane->AdaptScreen(scale);
  }
  for (const auto& [id, connector] : connectors_) {
    connector->GetTransform().SetLocalScale({scale, scale, scale});
  }
  // Scaling the lanes changed their widths, so their spacing has to be worked out again.
  ReLayoutGroups();
  if (!anchor) {
    return;
  }
  // With the anchor at depth 2 and the station's top at 12, the goal stands at 2 + 10 * 0.7 = 9.
  GetTransform().SetPosition(
      {anchor->x, anchor->y, anchor->z + (station_top_z - anchor->z) * kPullTowardStation});
}

void EscapeGoalMono::ReLayoutGroups() {
  if (groups_.empty()) {
    return;
  }
  const double width = groups_.front()->BoundsWidth();
  const double count = static_cast<double>(groups_.size());
  for (std::size_t index = 0; index < groups_.size(); ++index) {
    // The first lane's width spaces them all. Four lanes of width 1.6 stand at -2.4, -0.8, 0.8 and
    // 2.4; three stand at -1.6, 0 and 1.6.
    const double x = (static_cast<double>(index) - (count - 1) / 2) * width;
    groups_[index]->GetTransform().SetLocalPosition({x, 0, 0});
  }
}

IEscapeGoalItemView* EscapeGoalMono::GetItemById(int lane_id, int box_id) {
  EscapeGoalGroupMono* lane = GetGroup(lane_id);
  return lane != nullptr ? lane->GetItemById(box_id) : nullptr;
}

// The first match wins, so box ids must be unique across lanes. A box that has left its lane is no
// longer found.
EscapeGoalItemMono* EscapeGoalMono::FindItem(int box_id) const {
  for (EscapeGoalGroupMono* lane : groups_) {
    if (EscapeGoalItemMono* item = lane->GetItemById(box_id)) {
      return item;
    }
  }
  return nullptr;
}

EscapeGoalGroupMono* EscapeGoalMono::GetGroup(int lane_id) const {
  // Lane ids are positions in groups_, which LoadData fills in id order.
  if (lane_id < 0 || lane_id >= static_cast<int>(groups_.size())) {
    return nullptr;
  }
  return groups_[static_cast<std::size_t>(lane_id)];
}

std::shared_ptr<EscapeGoalMono::LinkTurnOutHandle> EscapeGoalMono::PlayTurnOutLinkGroup(
    const LinkGroup& group, const CalculateTurnInfoResult& result, std::function<void()> on_end) {
  auto handle = std::make_shared<LinkTurnOutHandle>();
  // Ids and plans are copied because the later stages run after this call has returned, when the
  // caller's group and result may be gone.
  std::vector<int> box_ids = group.ItemIds();
  auto lanes = result.GetWillTurnGroups();
  // Shared between the deadline and the polls, which both run on after this function returns.
  auto timed_out = std::make_shared<bool>(false);
  auto deadline =
      tweens_->DelayedCall(static_cast<float>(kLinkPackTimeout), [timed_out] { *timed_out = true; });
  deadline->SetTarget(platform::TweenTarget::Of(GetTransform()));
  deadline->SetClock(platform::TweenClock::Real);
  // Boxes that are already packed start their flight inside this call, before the caller has the
  // handle.
  WaitLinkPacks(box_ids, handle, timed_out, [this, handle, box_ids, lanes, on_end = std::move(on_end)] {
    auto fly_up = tweens_->CreateSequence();
    fly_up->SetTarget(platform::TweenTarget::Of(GetTransform()));
    for (const int box_id : box_ids) {
      if (EscapeGoalItemMono* item = FindItem(box_id)) {
        // Building the flight already takes the box out of its lane, ahead of the lane slide
        // below.
        fly_up->Join(item->PlayLinkFullWillDestroy());
      }
    }
    fly_up->AppendInterval(kPauseBeforeLanesMove);
    fly_up->OnComplete([this, handle, lanes, on_end] {
      if (!*handle->alive_) {
        return;
      }
      auto move = tweens_->CreateSequence();
      move->SetTarget(platform::TweenTarget::Of(GetTransform()));
      for (const auto& [lane_id, plans] : lanes) {
        if (EscapeGoalGroupMono* lane = GetGroup(lane_id)) {
          // Passes true because the linked boxes have removed themselves; the lanes just close the
          // gaps.
          move->Join(lane->PlayTurnOut(plans, true));
        }
      }
      move->OnComplete([handle, on_end] {
        if (*handle->alive_) {
          *handle->alive_ = false;
          on_end();
        }
      });
    });
  });
  return handle;
}

void EscapeGoalMono::WaitLinkPacks(std::vector<int> box_ids, std::shared_ptr<LinkTurnOutHandle> handle,
                                   std::shared_ptr<bool> timed_out, std::function<void()> next) {
  if (!*handle->alive_) {
    return;
  }
  bool packed = true;
  for (const int box_id : box_ids) {
    const EscapeGoalItemMono* item = FindItem(box_id);
    // A box that can't be found counts as packed; otherwise one that is already gone would hold up
    // the link.
    packed = packed && (item == nullptr || item->IsLinkedFullCloseAnimEnd());
  }
  if (!packed && *timed_out) {
    platform::Log::Error("EscapeGoalMono: a linked box never packed; the link turns out without it");
    packed = true;
  }
  if (packed) {
    next();
    return;
  }
  // An empty zero-length call brings the check back on a later tween update. A plain loop would
  // block the very animations it waits for.
  auto poll = tweens_->DelayedCall(0, [] {});
  poll->SetTarget(platform::TweenTarget::Of(GetTransform()));
  poll->OnComplete([this, box_ids = std::move(box_ids), handle, timed_out, next = std::move(next)] {
    WaitLinkPacks(box_ids, handle, timed_out, next);
  });
}

}  // namespace escape
