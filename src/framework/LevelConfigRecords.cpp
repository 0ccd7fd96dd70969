/*
 * Copies the columns of the level tables into their record structs through a ConfigRecordReader.
 * One Field call pairs a column name with the member that receives its value, and the member's
 * type selects what is read. The same names stand in the Fields() lists of the header, so adding
 * or renaming a column means changing both places.
 */
#include "framework/LevelConfigRecords.h"

#include "framework/ConfigRecordReader.h"

namespace escape {

void GameLevelData::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("ShapeId", ShapeId);
  reader.Field("GoalId", GoalId);
  reader.Field("StationName", StationName);
  reader.Field("Icon", Icon);
}

void GameShapeData::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("JsonFilePath", JsonFilePath);
  reader.Field("CameraAngleFix", CameraAngleFix);
  reader.Field("MapScaleFix", MapScaleFix);
}

void GameGoalData::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("JsonFilePath", JsonFilePath);
}

void GameFixedLevelData::ReadFrom(const ConfigRecordReader& reader) {
  // Column names are plain strings that the compiler does not compare with the members, so the
  // mixed spelling, LevelSets beside is_difficult, has to be kept exactly.
  reader.Field("LevelSets", LevelSets);
  reader.Field("is_difficult", is_difficult);
  reader.Field("is_superdifficult", is_superdifficult);
}

void GameLevelLoopStage::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("LoopOrder", LoopOrder);
  reader.Field("LevelSets", LevelSets);
  reader.Field("LevelThreshold", LevelThreshold);
  reader.Field("is_difficult", is_difficult);
  reader.Field("is_superdifficult", is_superdifficult);
}

void TypeLabelLevelData::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("Id", Id);
  reader.Field("TypeLabels", TypeLabels);
  reader.Field("StageIds", StageIds);
}

void ReviveTypeUI::ReadFrom(const ConfigRecordReader& reader) {
  // These are read as text only; nothing here looks up the language keys or opens the path.
  reader.Field("TileLangKey", TileLangKey);
  reader.Field("RevivePackHintKey", RevivePackHintKey);
  reader.Field("VideoResPath", VideoResPath);
}

void FeatureDescCfg::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("Desc", Desc);
}

}  // namespace escape
