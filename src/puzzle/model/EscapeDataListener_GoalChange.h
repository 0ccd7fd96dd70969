#pragma once

#include "puzzle/model/PuzzleTypes.h"

namespace escape {

class EscapeDataListener_GoalChange {
 public:
  virtual ~EscapeDataListener_GoalChange() = default;
  virtual void OnGoalChanged_Data(GoalChangeFrom /*from*/, int /*goal_id*/, int /*count*/) {}
  virtual void OnGoalChanged_AnimEnd(GoalChangeFrom /*from*/, int /*goal_id*/, int /*count*/) {}
};

}  // namespace escape
