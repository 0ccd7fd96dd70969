#pragma once

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "puzzle/model/CounterDict.h"
#include "puzzle/seam/IEscapeCarrierProcess.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Men carried from a hole to their goal boxes: the box choice of one man, and one carrier per (action, box)
// that takes the action's men for that box as they reach the hole. A carrier's end counts its men in, runs
// the turn-out check and, for the action's last carrier, lets the front boxes claim waiting station men.
class EscapeGoalCollectMapContentService final : public EscapeSubServiceBase,
                                                 public EscapeService::IHasMapContentProcessService {
 public:
  struct SingleManCollectInfo {
    int ManId = 0;
    int GoalId = -1;

    static SingleManCollectInfo Fail(int man_id) { return {man_id, -1}; }
    bool IsSuccess() const { return GoalId >= 0; }
  };

  void Release() override;
  bool HasMapContentProcessRunning() const override { return !collect_map_to_goal_processes_.empty(); }

  // Empty the set of lanes given a man by the front-box choice, before and after one action's dispatch.
  void PrepareQueryCollectMapContentInfo();
  void ClearQueryCollectMapContentInfo();
  // The box of one man; changes nothing in the model. The tap choice (query_first_line_only) takes an enabled
  // front box, or the second box of a lane already given a man in this dispatch; the forced choice the open
  // box of his colour nearest the front of any lane.
  SingleManCollectInfo QueryGoalCollectMapContentInfo(int action_id, int man_id, bool query_first_line_only);

  // The boxed men of one dispatched action set off: their flights are marked started and counted per box.
  void StartListeningEscapeAction(int action_id, const std::vector<SingleManCollectInfo>& choices);
  // One boxed man has reached the hole; an action never started throws.
  void NotifyListeningEscapeActionProgress(int action_id, const SingleManCollectInfo& choice);

 private:
  using ProcessKey = std::pair<int, int>;

  struct Carrier {
    std::shared_ptr<IEscapeCarrierProcess> Process;
    std::vector<int> ManIds;
  };

  void OnManCollectMapToGoalProcessEnd(const ProcessKey& key, bool is_final);

  std::map<ProcessKey, Carrier> collect_map_to_goal_processes_;
  // Per action: per box, its men still to reach the hole.
  std::unordered_map<int, CounterDict<int>> map_to_goal_action_start_info_dict_;
  std::set<int> temp_already_picked_group_id_;
};

}  // namespace escape
