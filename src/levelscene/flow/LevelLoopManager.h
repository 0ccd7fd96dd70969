#pragma once

#include <unordered_map>
#include <vector>

#include "framework/LevelConfigRecords.h"
#include "levelscene/flow/LevelChoiceTables.h"

namespace escape {

// The loop indexes over the level tables, built in table file order so that every device draws the same
// looped level for the same level number. Rows that could never give a playable level are named in a log line
// when the indexes are built; a label row without StageIds stays a candidate, so no other level's draw moves,
// and a level that draws it takes the next candidate row that has StageIds.
class LevelLoopManager {
 public:
  // The stages sharing one threshold, by LoopOrder.
  struct LoopLevelInfo {
    int LevelThreshold = 0;
    std::vector<const GameLevelLoopStage*> Stages;
  };

  // A looped level's label row, its stage and the index into the row's StageIds; null row or stage when the
  // tables hold none.
  struct LoopConfig {
    const TypeLabelLevelData* Row = nullptr;
    const GameLevelLoopStage* Stage = nullptr;
    int StageIndex = 0;
  };

  explicit LevelLoopManager(LevelChoiceTables tables);

  // Rebuilds both indexes from the tables as they are now.
  void InitData();

  // Null only when the stage table is empty.
  const GameLevelLoopStage* GetLoopLevelData(int level) const;
  LoopConfig GetLoopConfig(int level) const;

  const LevelChoiceTables& Tables() const { return tables_; }

  // A fixed row whose first level id names no level row; such a level is looped instead.
  bool IsRefusedFixedRow(int level) const;

 private:
  void BuildLabelIndex();
  void BuildLoopGroups();
  void CheckFixedRows();
  std::vector<int> CandidateRows(const GameLevelLoopStage& stage) const;
  // The drawn candidate row, or when it has no StageIds the next one after it (wrapping) that has some; null
  // when none has.
  const TypeLabelLevelData* PlayableRowFrom(const std::vector<int>& candidates, std::size_t drawn,
                                            int level) const;

  LevelChoiceTables tables_;
  std::unordered_map<int, std::vector<int>> label_index_;
  // Every label row id in table order: the candidates of a stage whose labels match no row.
  std::vector<int> label_rows_;
  std::vector<LoopLevelInfo> loop_groups_;
  std::vector<int> refused_fixed_rows_;
};

}  // namespace escape
