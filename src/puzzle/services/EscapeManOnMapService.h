#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "puzzle/model/CounterDict.h"
#include "puzzle/model/ManGroup.h"
#include "puzzle/seam/IManEscapeToHoleProcess.h"
#include "puzzle/search/EscapePathManager.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Turns the men a reach query found into one escape action: they leave the board and get their destinations
// at once, then each runs into the hole; at each arrival the hole counts him and the dispatch carries him on.
// Escape action ids are this service's own, from 1 per level.
class EscapeManOnMapService final : public EscapeSubServiceBase,
                                    public EscapeService::IHasMapContentProcessService {
 public:
  struct ProcessKey {
    int ActionId = 0;
    int ManId = 0;

    bool operator==(const ProcessKey&) const = default;
  };

  // The arrival of one man, with the action's progress (this man included).
  struct EscapeToHoleOneShotResp {
    int ManId = 0;
    int HoleId = 0;
    int ActionId = 0;
    int InActionProgressTotal = 0;
    int InActionProgressCur = 0;
  };

  void Init(EscapeService& parent) override;
  // Kills every run without its end; later arrivals are ignored.
  void Release() override;
  bool HasMapContentProcessRunning() const override { return !processes_.empty(); }

  // One escape action of the groups rs into the hole; force_escape_to_goal for the Rainbow prop, whose men
  // must go to goal boxes. click_id is kept for the action's runs (ClickActionIdOf).
  void PostEscape(int click_id, int hole_id, const std::vector<ManGroup>& rs, bool force_escape_to_goal);
  // The model side of the start: every man leaves his tile and the hole counts him as coming. One list of man
  // ids per group, in group and tile order; a tile without a man is skipped with a warning.
  std::vector<std::vector<int>> BeginEscape(int action_id, int hole_id, const std::vector<ManGroup>& rs);

  // Men of that colour still running into that hole.
  int RunningManCount(int hole_id, int color_id) const;
  // The click that started an escape action whose men are still running; 0 (no click id) otherwise. Escape
  // ids and click ids come from different counters, so what a click was used for is looked up through this.
  int ClickActionIdOf(int escape_action_id) const;

 private:
  struct RunningEscape {
    ProcessKey Key;
    std::shared_ptr<IManEscapeToHoleProcess> Process;
    int HoleId = 0;
    int ColorId = 0;
    bool ForceEscapeToGoal = false;
  };
  using RunningEscapes = std::vector<RunningEscape>;

  // A run is registered, and counted in its action, before any run of the action starts: a run may end inside
  // its own start, and the action must not look finished before its last man has set off.
  ProcessKey RegisterEscapeSingle(int action_id, int hole_id, int man_id,
                                  const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles,
                                  bool force_escape_to_goal);
  void StartEscapeSingle(const ProcessKey& key);
  void OnEscapeProgress_Jump(const ProcessKey& key);
  void EndEscapeOneShot(const ProcessKey& key);
  void RefillBoard();
  RunningEscapes::iterator FindRunning(const ProcessKey& key);

  // In start order; a tap's few dozen runs are found by a short walk, without a node per run.
  RunningEscapes processes_;
  CounterDict<int> action_running_process_count_;
  std::map<int, int> action_running_process_start_count_;
  std::unordered_map<int, int> escape_click_ids_;
  bool is_release_ = false;
  int escape_post_id_ = 1;
};

}  // namespace escape
