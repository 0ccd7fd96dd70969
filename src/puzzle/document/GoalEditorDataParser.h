#pragma once

#include <memory>

#include "puzzle/document/EscapeGoalEditorData.h"
#include "puzzle/model/EscapeGoalData.h"

namespace escape {

class GoalEditorDataParser {
 public:
  // Throws for repeated box ids and links naming unknown or repeated boxes.
  static std::unique_ptr<EscapeGoalData> Parse(const EscapeGoalEditorData& editor_data);
};

}  // namespace escape
