/*
 * Declares the level-table records as plain structs whose members start at zero or empty. A static
 * Fields() in each struct describes its columns as a tuple of name and member-pointer pairs, so
 * generic code can walk a record without knowing its type. The names and the order in the tuple
 * follow the members above it, and a member left out of the tuple is invisible to such code.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "framework/ConfigField.h"

namespace escape {

// Records of the level tables: which documents a level uses, the fixed first levels and the loops after them.

struct GameLevelData {
  int ShapeId = 0;
  int GoalId = 0;
  std::string StationName;
  int Icon = 0;

  // Static and constexpr, so the column list can be had without a record object. The result is a
  // tuple and not an array because the member pointers have different types, here int and
  // std::string.
  static constexpr auto Fields() {
    using R = GameLevelData;
    return std::tuple{ConfigField("ShapeId", &R::ShapeId), ConfigField("GoalId", &R::GoalId),
                      ConfigField("StationName", &R::StationName), ConfigField("Icon", &R::Icon)};
  }
};

struct GameShapeData {
  std::string JsonFilePath;
  // Both numbers start at 0, so a record that was not filled cannot be told from one whose table
  // holds 0.
  float CameraAngleFix = 0.0f;
  float MapScaleFix = 0.0f;

  static constexpr auto Fields() {
    using R = GameShapeData;
    return std::tuple{ConfigField("JsonFilePath", &R::JsonFilePath),
                      ConfigField("CameraAngleFix", &R::CameraAngleFix),
                      ConfigField("MapScaleFix", &R::MapScaleFix)};
  }
};

struct GameGoalData {
  std::string JsonFilePath;

  static constexpr auto Fields() {
    using R = GameGoalData;
    // A record with one column still returns a tuple, so code that walks Fields() needs no special
    // case for it.
    return std::tuple{ConfigField("JsonFilePath", &R::JsonFilePath)};
  }
};

struct GameFixedLevelData {
  std::vector<int> LevelSets;
  // Both marks are separate ints, not bools; nothing in the record stops them from being set
  // together.
  int is_difficult = 0;
  int is_superdifficult = 0;

  static constexpr auto Fields() {
    using R = GameFixedLevelData;
    return std::tuple{ConfigField("LevelSets", &R::LevelSets), ConfigField("is_difficult", &R::is_difficult),
                      ConfigField("is_superdifficult", &R::is_superdifficult)};
  }
};

struct GameLevelLoopStage {
  // The order is an ordinary value of the record; the struct itself does not sort or check it
  // against other stages.
  int LoopOrder = 0;
  std::vector<int> LevelSets;
  int LevelThreshold = 0;
  int is_difficult = 0;
  int is_superdifficult = 0;

  static constexpr auto Fields() {
    using R = GameLevelLoopStage;
    return std::tuple{ConfigField("LoopOrder", &R::LoopOrder), ConfigField("LevelSets", &R::LevelSets),
                      ConfigField("LevelThreshold", &R::LevelThreshold),
                      ConfigField("is_difficult", &R::is_difficult),
                      ConfigField("is_superdifficult", &R::is_superdifficult)};
  }
};

struct TypeLabelLevelData {
  int Id = 0;
  // The two lists are independent: nothing here ties their lengths or pairs their entries by
  // position.
  std::vector<int> TypeLabels;
  std::vector<int> StageIds;

  static constexpr auto Fields() {
    using R = TypeLabelLevelData;
    return std::tuple{ConfigField("Id", &R::Id), ConfigField("TypeLabels", &R::TypeLabels),
                      ConfigField("StageIds", &R::StageIds)};
  }
};

struct ReviveTypeUI {
  std::string TileLangKey;
  std::string RevivePackHintKey;
  std::string VideoResPath;

  static constexpr auto Fields() {
    using R = ReviveTypeUI;
    return std::tuple{ConfigField("TileLangKey", &R::TileLangKey),
                      ConfigField("RevivePackHintKey", &R::RevivePackHintKey),
                      ConfigField("VideoResPath", &R::VideoResPath)};
  }
};

struct FeatureDescCfg {
  std::string Desc;

  static constexpr auto Fields() {
    using R = FeatureDescCfg;
    // The name is given as text beside the pointer because a member pointer carries no name at run
    // time.
    return std::tuple{ConfigField("Desc", &R::Desc)};
  }
};

}  // namespace escape
