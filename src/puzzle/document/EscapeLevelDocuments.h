#pragma once

#include <string>

#include "puzzle/document/EscapeGoalEditorData.h"
#include "puzzle/document/EscapeMapEditorData.h"
#include "puzzle/document/EscapeStationEditorData.h"

namespace escape {

// The names the level's configuration rows give its documents: the map's and the goal's JsonFilePath and the
// station name ("Levels/Level_001_Map").
struct EscapeLevelDocumentNames {
  std::string Map;
  std::string Goal;
  std::string Station;
};

// The three records of one level, read and validated.
struct EscapeLevelDocuments {
  EscapeMapEditorData Map;
  EscapeGoalEditorData Goal;
  EscapeStationEditorData Station;
};

}  // namespace escape
