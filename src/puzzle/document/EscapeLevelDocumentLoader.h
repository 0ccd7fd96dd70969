#pragma once

#include <optional>
#include <string>

#include "framework/ITextAssetSource.h"
#include "framework/LevelConfigRecords.h"
#include "puzzle/document/EscapeLevelDocuments.h"

namespace escape {

// Reads a level's three documents (map, station, goal) and validates them. A level whose documents are
// missing, unreadable or break a rule gets no records and one error line naming the document, the field and
// the tile; it must not be started.
class EscapeLevelDocumentLoader {
 public:
  struct Result {
    std::optional<EscapeLevelDocuments> Documents;
    // Empty on success.
    std::string Error;
    // The map's shape row: the camera's angle fix and the board's scale fix for the level scene.
    float CameraAngleFix = 0.0f;
    float MapScaleFix = 0.0f;
  };

  static Result Load(ITextAssetSource& source, const EscapeLevelDocumentNames& names);
  // The documents a level row names: the GameShapeData row ShapeId and the GameGoalData row GoalId of the
  // loaded configuration give the map and the goal lanes, StationName the station.
  static Result Load(ITextAssetSource& source, const GameLevelData& level_row);
};

}  // namespace escape
