#pragma once

#include <map>
#include <memory>
#include <vector>

#include "puzzle/seam/IEscapeOneShotProcess.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Waiting station men claimed by the front boxes of the lanes: one flight per (box, giving sub-station).
class EscapeGoalCollectStationService final : public EscapeSubServiceBase,
                                              public EscapeService::IHasMapContentProcessService {
 public:
  void Release() override;
  bool HasMapContentProcessRunning() const override { return !processes_.empty(); }

  // True when the lane's front box may take a man and a sub-station can give men of its colour.
  bool IsCurrentGoalCanClaimStation(int lane_id) const;
  // The lanes, ascending, whose front box can claim; true when there is one and the level is Running or
  // Reviving.
  bool IsCurrentGoalCanClaimStation(std::vector<int>& lanes) const;
  bool IsCurrentGoalCanClaimStation() const;

  // The claims of every lane that can claim; the level state is the caller's test.
  void StartCollectStationToGoal(int action_id);
  // The front box of the lane, when Idle and open, takes men from the sub-stations of its colour, the one
  // with the fewest men first, until it is full or none is left.
  void StartCollectStationToGoal(int action_id, int lane_id);

 private:
  struct Flight {
    std::shared_ptr<IEscapeOneShotProcess> Process;
    int ActionId = 0;
    int StationId = 0;
    int GoalId = 0;
    std::vector<int> ManIds;
  };

  void OnStationToGoalProcessEnd(int flight_id);

  std::map<int, Flight> processes_;
  int next_flight_id_ = 1;
};

}  // namespace escape
