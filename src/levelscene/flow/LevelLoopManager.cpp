/*
 * Builds indexes over the level tables and answers from them which stage, label row and StageIds
 * entry a looped level gets. A level picks its stage by threshold and position, the stage's labels
 * give candidate rows, and a generator seeded with the level number draws a row and then an index.
 * Nothing is stored between draws, so the result depends on the tables and the level alone. The
 * indexes hold pointers into the stage table, so InitData has to run again after the tables are
 * refilled.
 */
#include "levelscene/flow/LevelLoopManager.h"

#include <algorithm>
#include <map>

#include "framework/FixedRandomGadget.h"
#include "platform/core/Log.h"

namespace escape {

LevelLoopManager::LevelLoopManager(LevelChoiceTables tables) : tables_(tables) {
  InitData();
}

void LevelLoopManager::InitData() {
  BuildLabelIndex();
  BuildLoopGroups();
  CheckFixedRows();
}

void LevelLoopManager::BuildLabelIndex() {
  label_index_.clear();
  label_rows_.clear();
  // Rows without StageIds stay in the indexes, so that every other level draws as the tables say.
  for (const auto& [row_id, row] : tables_.Labels) {
    if (row.StageIds.empty()) {
      platform::Log::Warning("TypeLabelLevelData row ", row_id,
                             ": no StageIds; a level that draws it takes the next candidate row instead");
    }
    label_rows_.push_back(row_id);
    for (const int label : row.TypeLabels) {
      // A row is listed under each of its labels: row 5 with labels 1 and 2 appears in both lists.
      label_index_[label].push_back(row_id);
    }
  }
}

void LevelLoopManager::BuildLoopGroups() {
  loop_groups_.clear();
  // The ordered map yields the groups by rising threshold, which the early break in
  // GetLoopLevelData relies on.
  std::map<int, LoopLevelInfo> by_threshold;
  for (const auto& [stage_id, stage] : tables_.Stages) {
    LoopLevelInfo& group = by_threshold[stage.LevelThreshold];
    group.LevelThreshold = stage.LevelThreshold;
    group.Stages.push_back(&stage);
  }
  for (auto& [threshold, group] : by_threshold) {
    // Stable, so stages with equal LoopOrder keep their table order and the choice stays the same
    // on every device.
    std::stable_sort(
        group.Stages.begin(), group.Stages.end(),
        [](const GameLevelLoopStage* a, const GameLevelLoopStage* b) { return a->LoopOrder < b->LoopOrder; });
    loop_groups_.push_back(std::move(group));
  }
  if (loop_groups_.empty()) {
    platform::Log::Error(
        "GameLevelLoopStage: the table is empty; looped levels take the first GameLevelData row");
  }
  if (tables_.Levels.empty()) {
    platform::Log::Error("GameLevelData: the table is empty; no level can be played");
  }
}

void LevelLoopManager::CheckFixedRows() {
  refused_fixed_rows_.clear();
  for (const auto& [level, row] : tables_.Fixed) {
    if (!row.LevelSets.empty() && !tables_.Levels.Contains(row.LevelSets.front())) {
      platform::Log::Warning("GameFixedLevelData row ", level, ": level id ", row.LevelSets.front(),
                             " is not in GameLevelData; the level is looped instead");
      refused_fixed_rows_.push_back(level);
    }
  }
}

bool LevelLoopManager::IsRefusedFixedRow(int level) const {
  return std::find(refused_fixed_rows_.begin(), refused_fixed_rows_.end(), level) !=
         refused_fixed_rows_.end();
}

const GameLevelLoopStage* LevelLoopManager::GetLoopLevelData(int level) const {
  if (loop_groups_.empty()) {
    return nullptr;
  }
  // A level below the lowest threshold keeps this stage. A group is created together with its
  // first stage, so front() has something to return.
  const GameLevelLoopStage* stage = loop_groups_.front().Stages.front();
  for (const LoopLevelInfo& group : loop_groups_) {
    if (group.LevelThreshold > level) {
      break;
    }
    // Later groups overwrite the choice, so the highest threshold not above the level wins, and
    // its stages repeat in turn. With threshold 50 and three stages, level 54 gives (54 - 50) % 3
    // = 1, the second stage. The wider type keeps the subtraction from overflowing.
    const auto count = static_cast<long long>(group.Stages.size());
    stage =
        group
            .Stages[static_cast<std::size_t>((static_cast<long long>(level) - group.LevelThreshold) % count)];
  }
  return stage;
}

std::vector<int> LevelLoopManager::CandidateRows(const GameLevelLoopStage& stage) const {
  std::vector<int> candidates;
  for (const int label : stage.LevelSets) {
    const auto found = label_index_.find(label);
    if (found != label_index_.end()) {
      // A row that matches two of the stage's labels is added twice and so is twice as likely to
      // be drawn. Removing duplicates would change which levels are drawn.
      candidates.insert(candidates.end(), found->second.begin(), found->second.end());
    }
  }
  return candidates.empty() ? label_rows_ : candidates;
}

const TypeLabelLevelData* LevelLoopManager::PlayableRowFrom(const std::vector<int>& candidates,
                                                            std::size_t drawn, int level) const {
  for (std::size_t step = 0; step < candidates.size(); ++step) {
    // The search wraps round: with four candidates and 3 drawn it tries positions 3, 0, 1 and 2.
    const int row_id = candidates[(drawn + step) % candidates.size()];
    const TypeLabelLevelData& row = tables_.Labels.At(row_id);
    if (!row.StageIds.empty()) {
      if (step > 0) {
        platform::Log::Warning("level ", level, ": drawn TypeLabelLevelData row ", candidates[drawn],
                               " has no StageIds; row ", row_id, " is taken");
      }
      return &row;
    }
  }
  platform::Log::Error("level ", level, ": no candidate TypeLabelLevelData row has StageIds");
  return nullptr;
}

LevelLoopManager::LoopConfig LevelLoopManager::GetLoopConfig(int level) const {
  LoopConfig config;
  config.Stage = GetLoopLevelData(level);
  if (config.Stage == nullptr) {
    return config;
  }
  const std::vector<int> candidates = CandidateRows(*config.Stage);
  if (candidates.empty()) {
    return config;
  }
  // The order of the draws is part of the result: first the row, then the index. An extra or
  // swapped draw would give existing level numbers other levels.
  FixedRandomGadget generator(FixedRandomGadget::GenerateSeedByLevel(level));
  const int drawn = generator.RandomInt(0, static_cast<int>(candidates.size()));
  config.Row = PlayableRowFrom(candidates, static_cast<std::size_t>(drawn), level);
  if (config.Row != nullptr) {
    // Uses the size of the row finally taken, which may differ from the drawn one, so that the
    // index fits its StageIds.
    config.StageIndex = generator.RandomInt(0, static_cast<int>(config.Row->StageIds.size()));
  }
  return config;
}

}  // namespace escape
