#pragma once

namespace escape {

// The view of one goal box; one-way calls.
class IEscapeGoalItemView {
 public:
  virtual ~IEscapeGoalItemView() = default;
  // Shows the box's ice with its remaining count.
  virtual void InitializeIce(int remain) = 0;
  virtual void PlayIceScoreUpdate(int remain) = 0;
  // The ice breaks.
  virtual void PlayIceUnlock() = 0;
};

// The goal lanes' view.
class IEscapeGoalView {
 public:
  virtual ~IEscapeGoalView() = default;
  // Null when the box has no view.
  virtual IEscapeGoalItemView* GetItemById(int lane_id, int box_id) = 0;
};

}  // namespace escape
