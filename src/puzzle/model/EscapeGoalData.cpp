/*
 * Builds the goal lanes, picks the box a man goes to and applies turn-out plans to the lanes. A
 * box is held both by its lane and by goal_item_dict_, so a removal has to touch both. The
 * constructor fills the dictionary first, resolves links through it and then hands each box its
 * link state. Plans come from EscapeGoalTurnOutPlanner, which reads this object; ApplyEntry later
 * carries them out one entry at a time and tells the listeners.
 */
#include "puzzle/model/EscapeGoalData.h"

#include <string>
#include <tuple>

#include "puzzle/model/EscapeGoalTurnOutPlanner.h"
#include "puzzle/model/PuzzleError.h"

namespace escape {

namespace {

// A box whose list position reaches this bound is never chosen by the forced choice.
constexpr int kForcedChoiceBound = 100;

// Compared field by field in declaration order: a box that still needs 1 in lane 2 beats one that
// needs 3 in lane 0.
struct QueryValidGoalCandidate {
  int goal_remain_need;
  int group_id;
  int goal_id;

  bool operator<(const QueryValidGoalCandidate& other) const {
    return std::tie(goal_remain_need, group_id, goal_id) <
           std::tie(other.goal_remain_need, other.group_id, other.goal_id);
  }
};

}  // namespace

EscapeGoalData::EscapeGoalData(std::vector<std::vector<std::shared_ptr<EscapeGoalItemData>>> lanes,
                               EscapeGoalLinksData link_data)
    : link_data_(std::move(link_data)) {
  for (auto& boxes : lanes) {
    // The id is the size of goals_ before the push, which keeps a lane's id equal to its index;
    // Item() relies on that.
    auto lane = std::make_unique<EscapeGoalGroupData>(static_cast<int>(goals_.size()));
    for (auto& box : boxes) {
      if (!goal_item_dict_.emplace(box->Id(), box).second) {
        throw PuzzleError("goal box id " + std::to_string(box->Id()) + " is repeated");
      }
      box->AttachGroup(lane->Id());
      total_score_ += box->GoalCount();
      lane->AddItem(std::move(box));
    }
    total_item_count_ += lane->Count();
    goals_.push_back(std::move(lane));
  }
  // Link states depend on the lane of each box, so they are worked out only after all lanes are
  // built. An id that no box has is answered with -1.
  link_data_.CalculateLinkStates([this](int item_id) {
    const auto found = goal_item_dict_.find(item_id);
    return found == goal_item_dict_.end() ? -1 : found->second->GroupId();
  });
  for (auto& [id, box] : goal_item_dict_) {
    const ItemLinkState* state = link_data_.FindLinkState(id);
    box->InitLinkState(state != nullptr ? *state : ItemLinkState::Non(id, box->GroupId()));
  }
}

EscapeGoalItemData* EscapeGoalData::GoalItem(int goal_id) const {
  const auto found = goal_item_dict_.find(goal_id);
  return found == goal_item_dict_.end() ? nullptr : found->second.get();
}

std::vector<int> EscapeGoalData::GetGroupIntend() const {
  std::vector<int> indents;
  for (const auto& lane : goals_) {
    indents.push_back(lane->GetFontIntend());
  }
  return indents;
}

bool EscapeGoalData::TryGetFirstValidGoalItem(int goal_color, const std::set<int>& already_picked_groups,
                                              int& group_idx, int& goal_id) const {
  bool found = false;
  QueryValidGoalCandidate best{};
  for (const auto& lane : goals_) {
    EscapeGoalItemData* first = nullptr;
    // The colour test must stay last: first is known to be non-null only once
    // IsFirstItemCollectEnable has returned true.
    if (lane->Count() == 0 || lane->State() == EscapeGoalGroupState::Empty ||
        !lane->IsFirstItemCollectEnable(first) || first->ColorId() != goal_color) {
      continue;
    }
    const QueryValidGoalCandidate candidate{first->RemainNeedCount(), lane->Id(), first->Id()};
    if (!found || candidate < best) {
      best = candidate;
      found = true;
    }
  }
  if (found) {
    group_idx = best.group_id;
    goal_id = best.goal_id;
    return true;
  }
  // No front box fits, so a lane already picked in this tap may offer its second box before the
  // full front one has turned out. A full, unlinked Idle front box is passed over by the indent
  // walk, so an open second box at layout index 1 gives an indent of 1 and is accepted, while one
  // at 2 is refused. The first matching lane wins without comparing remaining need. Hiding and ice
  // are tested here because GetNextItem_AfterFirstLineFull does not look at them.
  for (const auto& lane : goals_) {
    if (!already_picked_groups.contains(lane->Id()) || lane->GetFontIntend() > 1 || lane->Count() == 0 ||
        lane->State() == EscapeGoalGroupState::Empty) {
      continue;
    }
    EscapeGoalItemData* next = nullptr;
    if (lane->GetNextItem_AfterFirstLineFull(next) && next->ColorId() == goal_color && !next->IsHidden() &&
        next->IceRemainLockNum() <= 0) {
      group_idx = lane->Id();
      goal_id = next->Id();
      return true;
    }
  }
  group_idx = 0;
  goal_id = 0;
  return false;
}

template <typename Predicate>
EscapeGoalItemData* EscapeGoalData::FindNearestFront(Predicate&& first_of_lane) const {
  EscapeGoalItemData* best = nullptr;
  // Starting at the bound lets one strict comparison do two jobs: index 99 can win but 100 cannot,
  // and an equal index in a later lane does not replace the earlier one.
  int best_index = kForcedChoiceBound;
  for (const auto& lane : goals_) {
    int index = -1;
    EscapeGoalItemData* item = first_of_lane(*lane, index);
    if (item != nullptr && index < best_index) {
      best = item;
      best_index = index;
    }
  }
  return best;
}

EscapeGoalItemData* EscapeGoalData::FindFirstValidColorItem(int color) const {
  return FindNearestFront([color](const EscapeGoalGroupData& lane, int& index) {
    return lane.GetFirstValidItemByColor(color, index);
  });
}

EscapeGoalItemData* EscapeGoalData::FindFirstIceLockedItem() const {
  return FindNearestFront(
      [](const EscapeGoalGroupData& lane, int& index) { return lane.GetFirstIceLockedItem(index); });
}

std::set<int> EscapeGoalData::GetTargetLineValidColors(int line_index) const {
  std::set<int> colors;
  for (const auto& lane : goals_) {
    // A negative line_index would slip past the count test and become a huge subscript after the
    // cast, so it is refused first.
    if (line_index < 0 || lane->Count() <= line_index) {
      continue;
    }
    const EscapeGoalItemData& item = *lane->Items()[static_cast<std::size_t>(line_index)];
    if (item.State() == EscapeGoalItemState::Idle && !item.IsFull()) {
      colors.insert(item.ColorId());
    }
  }
  return colors;
}

CalculateTurnInfoResult EscapeGoalData::CalculateWillTurnInfo(CalculateWillTurnInfoFlag flag) const {
  return EscapeGoalTurnOutPlanner(*this).Calculate(flag);
}

CalculateTurnInfoResult EscapeGoalData::CalculateLinkWillTurnInfo(int link_id) const {
  return EscapeGoalTurnOutPlanner(*this).Calculate(CalculateWillTurnInfoFlag::LinkedOnly, link_id);
}

void EscapeGoalData::RemoveItem(EscapeGoalGroupData& lane, int item_id, const BoxLayoutListeners& listeners) {
  // This pointer keeps the box alive after the lane and the dictionary have let go of it, so
  // listeners can still read it. When they are told, the box is already released and
  // ExistsItemsCount() no longer counts it.
  std::shared_ptr<EscapeGoalItemData> removed = lane.PopOutItem(item_id);
  goal_item_dict_.erase(item_id);
  if (removed) {
    listeners.ForEach(
        [&](EscapeDataListener_BoxLayoutChanged& listener) { listener.OnGoalItemRemoved(*removed); });
  }
}

void EscapeGoalData::ApplyEntry(const ItemTurnOutCalculateInfo& entry, const BoxLayoutListeners& listeners) {
  EscapeGoalItemData& item = *entry.ItemData;
  switch (entry.State) {
    case ItemTurnState::Remove:
    case ItemTurnState::Remove_linked:
      RemoveItem(Item(item.GroupId()), item.Id(), listeners);
      break;
    case ItemTurnState::None:
      // The box moves forward by its turned steps: layout index 3 with a step count of 2 becomes
      // 1.
      item.SetIndexMoved(item.LayoutIndex() - entry.TurnStepCount);
      listeners.ForEach([&](EscapeDataListener_BoxLayoutChanged& listener) {
        listener.OnGoalItemLayoutIndexChanged(item);
      });
      break;
    case ItemTurnState::Stay:
      break;
  }
}

void EscapeGoalData::UpdateTurnoutData(int, int, const std::vector<ItemTurnOutCalculateInfo>& entries,
                                       const BoxLayoutListeners& listeners) {
  // Entries are applied in the order given and each is announced before the next, so a listener
  // may see a lane that is only partly updated.
  for (const ItemTurnOutCalculateInfo& entry : entries) {
    ApplyEntry(entry, listeners);
  }
}

void EscapeGoalData::UpdateLinkedTurnoutData(int, const LinkGroup&, const CalculateTurnInfoResult& result,
                                             const BoxLayoutListeners& listeners) {
  for (const ItemTurnOutCalculateInfo& entry : result.Detail) {
    ApplyEntry(entry, listeners);
  }
}

void EscapeGoalData::Release() {
  for (const auto& lane : goals_) {
    lane->Release();
  }
  goals_.clear();
}

}  // namespace escape
