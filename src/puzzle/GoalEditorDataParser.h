#pragma once

#include <memory>

#include "puzzle/EscapeGoalData.h"
#include "puzzle/EscapeGoalEditorData.h"

namespace escape {

class GoalEditorDataParser {
public:
  // Throws for repeated box ids and links naming unknown or repeated boxes.
  static std::unique_ptr<EscapeGoalData> Parse(const EscapeGoalEditorData& editor_data);
};

}  // namespace escape
