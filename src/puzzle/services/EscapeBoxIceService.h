#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "puzzle/model/EscapeDataListener_BoxLayoutChanged.h"
#include "puzzle/model/EscapeDataListener_GoalChange.h"
#include "puzzle/model/EscapeDataListener_Hole.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

class EscapeGoalItemData;
class IEscapeGoalItemView;

// The ice on goal boxes. Every man's walk into a hole takes a point off every iced box at the front of its
// lane; a walk of a prop or revive action takes one off the front-most iced box instead. Men counted into an
// iced box behind the front break its ice at once. An unlocked box gets a chance at the station's men.
class EscapeBoxIceService final : public EscapeSubServiceBase,
                                  private EscapeDataListener_Hole,
                                  private EscapeDataListener_GoalChange,
                                  private EscapeDataListener_BoxLayoutChanged {
 public:
  void Init(EscapeService& parent) override;
  void Release() override;

 private:
  void OnHoleCollectManAnimEnd(int man_id, int hole_id, int action_id, IEscapeTileContentData& man) override;
  void OnGoalChanged_Data(GoalChangeFrom from, int goal_id, int count) override;
  void OnGoalItemLayoutIndexChanged(EscapeGoalItemData& item) override;
  void OnGoalItemRemoved(EscapeGoalItemData& item) override;

  // Whether the walk belongs to a prop or revive action. A hole's walk carries the escape action id, which
  // is no click id: the click is looked up through the escape; a carrier-prop lift (hole 0) carries its
  // click.
  bool IsPropUse(int hole_id, int action_id) const;
  void ProcessIceUpdate_Normal(int action_id);
  void ProcessIceUpdate_Force(int action_id);
  // Holds its own share of the box: unlocking forgets the tracked one.
  void Melt(std::shared_ptr<EscapeGoalItemData> box, int action_id);
  void Forget(int box_id);
  void OnBoxIceUnlocked(const EscapeGoalItemData& box, int action_id);
  IEscapeGoalItemView* BoxView(const EscapeGoalItemData& box) const;

  std::unordered_map<int, std::shared_ptr<EscapeGoalItemData>> ice_lock_dict_;
  std::vector<std::shared_ptr<EscapeGoalItemData>> in_head_locked_list_;
  bool is_listening_ = false;
};

}  // namespace escape
