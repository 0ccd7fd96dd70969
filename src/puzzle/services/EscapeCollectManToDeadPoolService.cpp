/*
 * Takes an action's lost men to the dead pool and reports the failure once they are all in. The
 * action must be started first, which stores its head count; each arrival then lowers the count,
 * creates the carrier if the action has none and adds a task, and the last arrival submits the
 * carrier's end. The end callbacks act only while the action's carrier is still in the table.
 */
#include "puzzle/services/EscapeCollectManToDeadPoolService.h"

#include <string>

#include "puzzle/model/PuzzleError.h"
#include "puzzle/services/EscapeFailService.h"

namespace escape {

void EscapeCollectManToDeadPoolService::Release() {
  action_start_info_dict_.clear();
  // The table is emptied before the kills, so a callback that runs from inside Kill finds no entry
  // and returns without touching the model.
  const auto running = std::move(collect_to_fail_processes_);
  collect_to_fail_processes_.clear();
  for (const auto& [action_id, process] : running) {
    process->Kill();
  }
}

void EscapeCollectManToDeadPoolService::StartListeningEscapeAction(int action_id,
                                                                   const std::vector<int>& lost_men) {
  action_start_info_dict_[action_id] = static_cast<int>(lost_men.size());
}

void EscapeCollectManToDeadPoolService::NotifyListeningEscapeActionProgress(int action_id, int man_id) {
  const auto info = action_start_info_dict_.find(action_id);
  if (info == action_start_info_dict_.end()) {
    throw PuzzleError("lost man " + std::to_string(man_id) + " arrived for unknown action " +
                      std::to_string(action_id));
  }
  // remain is the count before this arrival: with three lost men the calls see 3, 2 and 1 and hand
  // the carrier 2, 1 and 0.
  const int remain = info->second--;
  auto found = collect_to_fail_processes_.find(action_id);
  if (found == collect_to_fail_processes_.end()) {
    found = collect_to_fail_processes_
                .emplace(action_id, Parent().Seam().Processes->CreateManCollectFail(action_id, man_id))
                .first;
  }
  // Held here: the carrier may end, and leave the table, inside its own calls.
  const std::shared_ptr<IEscapeCarrierProcess> process = found->second;
  process->AddTask({man_id, remain - 1, -1},
                   [this, action_id, man_id] { OnCollectToDeadPoolProcessTaskEnd(action_id, man_id); });
  if (remain == 1) {
    process->SubmitEnd([this, action_id] { OnCollectToDeadPoolProcessEnd(action_id); });
  }
}

void EscapeCollectManToDeadPoolService::OnCollectToDeadPoolProcessTaskEnd(int action_id, int man_id) {
  if (!collect_to_fail_processes_.contains(action_id)) {
    return;
  }
  Parent().Data().SetManCollectFailEnd(man_id, action_id);
}

void EscapeCollectManToDeadPoolService::OnCollectToDeadPoolProcessEnd(int action_id) {
  // The carrier leaves the table before the failure call, so it no longer counts as a running
  // process there; a second end for the same action stops here.
  if (collect_to_fail_processes_.erase(action_id) == 0) {
    return;
  }
  action_start_info_dict_.erase(action_id);
  Parent().Fail().TryFailGame_AfterManCollectFail();
}

}  // namespace escape
