/*
 * Turns document names, or a level's configuration row, into validated records. The row overload
 * finds the shape and goal rows and hands their paths to the name overload, which reads map,
 * station and goal and then validates them together. A LevelDocumentError ends up as text in the
 * Result and one log line, so callers test Documents instead of catching it.
 */
#include "puzzle/document/EscapeLevelDocumentLoader.h"

#include "framework/ConfigManager.h"
#include "platform/core/Log.h"
#include "puzzle/document/EscapeLevelValidator.h"
#include "puzzle/document/EscapeResLoader.h"
#include "puzzle/document/LevelDocumentError.h"

namespace escape {

EscapeLevelDocumentLoader::Result EscapeLevelDocumentLoader::Load(ITextAssetSource& source,
                                                                  const EscapeLevelDocumentNames& names) {
  Result result;
  try {
    // Filled locally and moved into the result only after validation, so a failure halfway never
    // leaves partial records in Documents.
    EscapeLevelDocuments documents;
    documents.Map = EscapeResLoader::LoadMap(source, names.Map);
    documents.Station = EscapeResLoader::LoadStation(source, names.Station);
    documents.Goal = EscapeResLoader::LoadGoal(source, names.Goal);
    // The initialisers follow the member order Map, Goal, Station, not the reading order above.
    const EscapeLevelDocumentNames paths{EscapeResLoader::ResolveDocumentPath(names.Map).Path(),
                                         EscapeResLoader::ResolveDocumentPath(names.Goal).Path(),
                                         EscapeResLoader::ResolveDocumentPath(names.Station).Path()};
    EscapeLevelValidator::Validate(documents, paths);
    result.Documents = std::move(documents);
  } catch (const LevelDocumentError& error) {
    result.Error = error.what();
    platform::Log::Error("level refused: ", result.Error);
  }
  return result;
}

EscapeLevelDocumentLoader::Result EscapeLevelDocumentLoader::Load(ITextAssetSource& source,
                                                                  const GameLevelData& level_row) {
  const GameShapeData* shape = ConfigManager::GameShapeData().Find(level_row.ShapeId);
  const GameGoalData* goal = ConfigManager::GameGoalData().Find(level_row.GoalId);
  if (shape == nullptr || goal == nullptr) {
    Result result;
    // When both rows are missing, only the shape is reported.
    result.Error = shape == nullptr ? "GameShapeData has no row " + std::to_string(level_row.ShapeId)
                                    : "GameGoalData has no row " + std::to_string(level_row.GoalId);
    platform::Log::Error("level refused: ", result.Error);
    return result;
  }
  Result result = Load(source, {shape->JsonFilePath, goal->JsonFilePath, level_row.StationName});
  // Set even when the load was refused, so these values say nothing about success.
  result.CameraAngleFix = shape->CameraAngleFix;
  result.MapScaleFix = shape->MapScaleFix;
  return result;
}

}  // namespace escape
