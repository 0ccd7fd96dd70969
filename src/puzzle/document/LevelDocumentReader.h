#pragma once

#include <string>

#include "puzzle/document/EscapeGoalEditorData.h"
#include "puzzle/document/EscapeMapEditorData.h"
#include "puzzle/document/EscapeStationEditorData.h"

namespace escape {

// Maps the text of a level document onto its record. Absent keys give the defaults; unknown keys are ignored;
// text that is not JSON, a value of the wrong type or a size out of bounds throws LevelDocumentError naming
// the document (its name as given) and the field.
class LevelDocumentReader {
 public:
  static EscapeMapEditorData ReadMap(const std::string& document, const std::string& text);
  static EscapeGoalEditorData ReadGoal(const std::string& document, const std::string& text);
  static EscapeStationEditorData ReadStation(const std::string& document, const std::string& text);
};

}  // namespace escape
