#pragma once

#include <unordered_map>
#include <vector>

#include "puzzle/services/EscapeGoalCollectMapContentService.h"
#include "puzzle/services/EscapeManOnMapService.h"
#include "puzzle/services/EscapeStationCollectMapContentService.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Decides, once and for good, where every man of an escape action goes after the hole (a goal box, else a
// station seat, else the dead pool) and books it in the model at once, so that the next man's choice sees it;
// later passes each arrival at the hole to the service that carries him on. Runs no animation itself.
class EscapeManAfterHoleDispatchService final : public EscapeSubServiceBase,
                                                public EscapeService::IHasMapContentProcessService {
 public:
  // The destinations of one action, each in dispatch order; a man stands in exactly one of them.
  struct CollectActionStartInfo {
    std::vector<EscapeStationCollectMapContentService::SingleManCollectInfo> StationCollectResult;
    std::vector<EscapeGoalCollectMapContentService::SingleManCollectInfo> GoalCollectResult;
    std::vector<int> FailCollectResult;
  };

  void Init(EscapeService& parent) override;
  void Release() override;
  bool HasMapContentProcessRunning() const override { return false; }

  // The men of one action, one list per group in search order, right after they left the board. A plain tap
  // uses the front-box choice, the Rainbow (force_escape_to_goal) the forced one. An action id dispatched
  // twice throws before anything changes.
  void StartListeningEscapeAction(int action_id, int hole_id,
                                  const std::vector<std::vector<int>>& man_id_list,
                                  bool force_escape_to_goal);
  // One man has arrived in the hole; an unknown action throws.
  void NotifyListeningEscapeActionProgress(const EscapeManOnMapService::EscapeToHoleOneShotResp& resp);

  // Null for an action never dispatched.
  const CollectActionStartInfo* FindActionStartInfo(int action_id) const;

 private:
  void TrackOperation(const std::vector<std::vector<int>>& man_id_list,
                      const CollectActionStartInfo& info) const;

  std::unordered_map<int, CollectActionStartInfo> action_start_info_dict_;
};

}  // namespace escape
