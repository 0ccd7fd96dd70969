#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "puzzle/model/ItemTurnOutCalculateInfo.h"
#include "puzzle/seam/IEscapeOneShotProcess.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Full boxes turning out and their lanes moving forward: at most one turn-out per lane and one per link at a
// time; each end applies its own plan, then checks again, lets the front boxes claim station men, or asks for
// victory.
class EscapeGoalTurnToNextService final : public EscapeSubServiceBase,
                                          public EscapeService::IHasMapContentProcessService {
 public:
  void Release() override;
  bool HasMapContentProcessRunning() const override {
    return !processes_normal_item_.empty() || !processes_links_.empty();
  }

  // The turn-out check after a delivery of men; true when it started a turn-out. The second argument plays
  // no part.
  bool PostRemoveFullAndTurnToNext(int action_id, bool only_check_first_line);

 private:
  struct LaneTurnOut {
    std::shared_ptr<IEscapeOneShotProcess> Process;
    int ActionId = 0;
    std::vector<ItemTurnOutCalculateInfo> Entries;
  };
  struct LinkTurnOut {
    std::shared_ptr<IEscapeOneShotProcess> Process;
    int ActionId = 0;
    CalculateTurnInfoResult Result;
  };

  using Batch = std::vector<std::pair<std::shared_ptr<IEscapeOneShotProcess>, std::function<void()>>>;

  // A turn-out is marked in the model and registered first; the batch starts once all of it is registered,
  // because a turn-out ending inside its start checks again and must find the others' lanes turning.
  void RegisterLaneTurnOut(int action_id, int lane_id, const std::vector<ItemTurnOutCalculateInfo>& entries,
                           Batch& batch);
  void RegisterLinkTurnOut(int action_id, int link_id, const CalculateTurnInfoResult& result, Batch& batch);
  // True when the batch was not empty.
  bool StartBatch(Batch& batch);
  bool StartLaneTurnOuts(int action_id, const CalculateTurnInfoResult& result);
  // Every full link of the plan whose lanes are all free, each with a plan of its own.
  bool StartLinkTurnOuts(int action_id, const CalculateTurnInfoResult& linked);
  void OnGroupTurnOutProcessEnd(int lane_id);
  void OnLinkGroupTurnOutProcessEnd(int link_id);
  void ContinueNextSteps(int action_id);

  std::map<int, LaneTurnOut> processes_normal_item_;
  std::map<int, LinkTurnOut> processes_links_;
};

}  // namespace escape
