#pragma once

#include <vector>

namespace escape {

// Records of the goal document.
struct GoalEditorElement {
  int Id = 0;             // "i"
  int ColorId = 0;        // "x"
  int Count = 0;          // "y": men needed
  bool IsHidden = false;  // "h"
  int IceCount = 0;       // "ic"
};

struct EscapeGoalEditorData {
  std::vector<std::vector<GoalEditorElement>> Groups;  // "data": lanes, front box first
  std::vector<std::vector<int>> Links;                 // "links": box ids per link group
};

}  // namespace escape
