#pragma once

namespace escape {

class EscapeGoalItemData;

// Told by the goal model when a turn-out moves or removes a box.
class EscapeDataListener_BoxLayoutChanged {
 public:
  virtual ~EscapeDataListener_BoxLayoutChanged() = default;
  virtual void OnGoalItemLayoutIndexChanged(EscapeGoalItemData& /*item*/) {}
  virtual void OnGoalItemRemoved(EscapeGoalItemData& /*item*/) {}
};

}  // namespace escape
