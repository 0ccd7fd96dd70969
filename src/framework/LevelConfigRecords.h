#pragma once

#include <string>
#include <vector>

namespace escape {

class ConfigRecordReader;

// Records of the level tables: which documents a level uses, the fixed first levels and the loops after them.

struct GameLevelData {
  int ShapeId = 0;
  int GoalId = 0;
  std::string StationName;
  int Icon = 0;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct GameShapeData {
  std::string JsonFilePath;
  float CameraAngleFix = 0.0f;
  float MapScaleFix = 0.0f;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct GameGoalData {
  std::string JsonFilePath;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct GameFixedLevelData {
  std::vector<int> LevelSets;
  int is_difficult = 0;
  int is_superdifficult = 0;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct GameLevelLoopStage {
  int LoopOrder = 0;
  std::vector<int> LevelSets;
  int LevelThreshold = 0;
  int is_difficult = 0;
  int is_superdifficult = 0;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct TypeLabelLevelData {
  int Id = 0;
  std::vector<int> TypeLabels;
  std::vector<int> StageIds;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct ReviveTypeUI {
  std::string TileLangKey;
  std::string RevivePackHintKey;
  std::string VideoResPath;

  void ReadFrom(const ConfigRecordReader& reader);
};

struct FeatureDescCfg {
  std::string Desc;

  void ReadFrom(const ConfigRecordReader& reader);
};

}  // namespace escape
