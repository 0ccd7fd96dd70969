#pragma once

#include <set>
#include <vector>

#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Men carried from a hole to their goal boxes. The box choice of one man is written; the carriers are not
// yet, so a dispatched action starts no flight.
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
  bool HasMapContentProcessRunning() const override { return false; }

  // Empty the set of lanes given a man by the front-box choice, before and after one action's dispatch.
  void PrepareQueryCollectMapContentInfo();
  void ClearQueryCollectMapContentInfo();
  // The box of one man; changes nothing in the model. The tap choice (query_first_line_only) takes an enabled
  // front box, or the second box of a lane already given a man in this dispatch; the forced choice the open
  // box of his colour nearest the front of any lane.
  SingleManCollectInfo QueryGoalCollectMapContentInfo(int action_id, int man_id, bool query_first_line_only);

  void StartListeningEscapeAction(int, const std::vector<SingleManCollectInfo>&) {}
  void NotifyListeningEscapeActionProgress(int, const SingleManCollectInfo&) {}

 private:
  std::set<int> temp_already_picked_group_id_;
};

}  // namespace escape
