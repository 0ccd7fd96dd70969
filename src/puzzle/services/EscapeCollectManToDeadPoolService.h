#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "puzzle/seam/IEscapeCarrierProcess.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// The fall of lost men into the dead pool: one carrier per action takes its lost men as they reach the hole;
// the level is already failing, and the carrier's end repeats the failure call.
class EscapeCollectManToDeadPoolService final : public EscapeSubServiceBase,
                                                public EscapeService::IHasMapContentProcessService {
 public:
  void Release() override;
  bool HasMapContentProcessRunning() const override { return !collect_to_fail_processes_.empty(); }

  void StartListeningEscapeAction(int action_id, const std::vector<int>& lost_men);
  // One lost man has reached the hole; an action never started throws.
  void NotifyListeningEscapeActionProgress(int action_id, int man_id);

 private:
  void OnCollectToDeadPoolProcessTaskEnd(int action_id, int man_id);
  void OnCollectToDeadPoolProcessEnd(int action_id);

  // Per action, its lost men still to reach the hole.
  std::unordered_map<int, int> action_start_info_dict_;
  std::map<int, std::shared_ptr<IEscapeCarrierProcess>> collect_to_fail_processes_;
};

}  // namespace escape
