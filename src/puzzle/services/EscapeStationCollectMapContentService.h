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

// Men carried from a hole to station seats: the seat choice of one man, and one carrier per (action,
// sub-station) that takes the action's men for that sub-station as they reach the hole. When a carrier has
// seated its men, the front boxes may claim waiting men.
class EscapeStationCollectMapContentService final : public EscapeSubServiceBase,
                                                    public EscapeService::IHasMapContentProcessService {
 public:
  struct SingleManCollectInfo {
    int ManId = 0;
    int StationIndex = -1;
    int SeatIndex = -1;

    static SingleManCollectInfo Fail(int man_id) { return {man_id, -1, -1}; }
    bool IsSuccess() const { return StationIndex >= 0; }
  };

  void Release() override;
  bool HasMapContentProcessRunning() const override { return !collect_to_station_processes_.empty(); }

  // The seat of one man: a partly filled sub-station of his colour at its next seat, else the first empty one
  // at seat 0. Changes nothing in the model; the action and the hole play no part.
  SingleManCollectInfo QuerySeatsCollectInfo(int action_id, int hole_id, int man_id) const;

  // The seated men of one dispatched action set off: their flights are marked started and counted per
  // sub-station.
  void StartListeningEscapeAction(int action_id, const std::vector<SingleManCollectInfo>& seats);
  // One seated man has reached the hole; an action never started throws.
  void NotifyListeningEscapeActionProgress(int action_id, const SingleManCollectInfo& seat);
  // The station claims, unless the level is failing or nothing can be claimed.
  void TryNextAction(int action_id);

 private:
  using ProcessKey = std::pair<int, int>;

  struct Carrier {
    std::shared_ptr<IEscapeCarrierProcess> Process;
    std::vector<int> ManIds;
  };

  struct StartInfo {
    // Per sub-station, the action's men still to reach the hole.
    CounterDict<int> StationIndexCollectCounter;
    std::set<int> CompletedStaionIds;
  };

  void OnCollectToStationProcessEnd(const ProcessKey& key);

  std::map<ProcessKey, Carrier> collect_to_station_processes_;
  std::unordered_map<int, StartInfo> action_start_info_dict_;
};

}  // namespace escape
