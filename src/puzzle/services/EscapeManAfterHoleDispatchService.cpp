/*
 * Decides, at the moment of a tap, where each man will go once he is through the hole: to a box,
 * to a station seat or to the dead pool. The decision is booked in the model man by man, the three
 * collecting services are told of their shares, and the result is kept by action id. When a man
 * arrives, that record is used to pass him on to the service that was chosen for him. An action
 * must therefore be dispatched before any of its arrivals is reported.
 */
#include "puzzle/services/EscapeManAfterHoleDispatchService.h"

#include <algorithm>
#include <string>

#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/ManIdLists.h"
#include "puzzle/model/PuzzleError.h"
#include "puzzle/services/EscapeCollectManToDeadPoolService.h"
#include "puzzle/services/EscapeFailService.h"

namespace escape {

namespace {

// The pointer leads into the list itself and holds only while the list is unchanged; it is null
// when the man is not there.
template <typename Info>
const Info* FindByMan(const std::vector<Info>& infos, int man_id) {
  const auto found =
      std::find_if(infos.begin(), infos.end(), [man_id](const Info& info) { return info.ManId == man_id; });
  return found != infos.end() ? &*found : nullptr;
}

}  // namespace

void EscapeManAfterHoleDispatchService::Init(EscapeService& parent) {
  EscapeSubServiceBase::Init(parent);
  action_start_info_dict_.clear();
}

void EscapeManAfterHoleDispatchService::Release() {
  action_start_info_dict_.clear();
}

void EscapeManAfterHoleDispatchService::StartListeningEscapeAction(
    int action_id, int hole_id, const std::vector<std::vector<int>>& man_id_list, bool force_escape_to_goal) {
  // Tested before anything is booked, so a repeated id leaves the model as it was. Entries stay
  // until Init or Release, so an id cannot be used again before then.
  if (action_start_info_dict_.contains(action_id)) {
    throw PuzzleError("escape action " + std::to_string(action_id) + " dispatched twice");
  }
  EscapeDataManager& data = Parent().Data();
  EscapeGoalCollectMapContentService& goals = Parent().GoalCollectMapContent();
  EscapeStationCollectMapContentService& seats = Parent().StationCollectMapContent();
  CollectActionStartInfo info;
  // Boxes and seats take nearly all of a tap's men: room for all of them in each list, taken once.
  const std::size_t men = CountMen(man_id_list);
  info.GoalCollectResult.reserve(men);
  info.StationCollectResult.reserve(men);
  // The box queries below run between this call and ClearQueryCollectMapContentInfo, which is made
  // once all men are placed.
  goals.PrepareQueryCollectMapContentInfo();
  for (const std::vector<int>& group : man_id_list) {
    for (const int man_id : group) {
      // A box is tried before a seat. Each man is booked before the next one is asked about, so
      // the order of man_id_list decides who gets a place first.
      const auto box = goals.QueryGoalCollectMapContentInfo(action_id, man_id, !force_escape_to_goal);
      if (box.IsSuccess()) {
        info.GoalCollectResult.push_back(box);
        data.AddCollectMapToGoal(action_id, man_id, box.GoalId);
        continue;
      }
      const auto seat = seats.QuerySeatsCollectInfo(action_id, hole_id, man_id);
      if (seat.IsSuccess()) {
        info.StationCollectResult.push_back(seat);
        data.AddCollectToStation(action_id, man_id, seat.StationIndex, seat.SeatIndex);
        continue;
      }
      info.FailCollectResult.push_back(man_id);
      data.AddFailCollectInfo(action_id, man_id);
      data.SetManCollectFailStart(man_id, action_id);
      // The fail check runs at once for each lost man, while later men of the tap may still be
      // waiting for a place and the action is not yet in the table.
      Parent().Fail().TryFailGame_AfterManCollectFail();
    }
  }
  goals.ClearQueryCollectMapContentInfo();
  if (!info.StationCollectResult.empty()) {
    seats.StartListeningEscapeAction(action_id, info.StationCollectResult);
  }
  if (!info.GoalCollectResult.empty()) {
    goals.StartListeningEscapeAction(action_id, info.GoalCollectResult);
  }
  if (!info.FailCollectResult.empty()) {
    Parent().DeadPoolCollectMapContent().StartListeningEscapeAction(action_id, info.FailCollectResult);
  }
  // This has to come before the next line, which moves info away.
  TrackOperation(man_id_list, info);
  // From here on arrivals are accepted; NotifyListeningEscapeActionProgress throws for an action
  // that is not in the table.
  action_start_info_dict_.emplace(action_id, std::move(info));
}

void EscapeManAfterHoleDispatchService::TrackOperation(const std::vector<std::vector<int>>& man_id_list,
                                                       const CollectActionStartInfo& info) const {
  // The first man of the first group gives the colour for the whole tap. It stays 0 when that
  // group is empty or the id does not lead to a man.
  int color_id = 0;
  if (!man_id_list.empty() && !man_id_list.front().empty()) {
    const IEscapeTileContentData* first = Parent().Data().MapData().FindContent(man_id_list.front().front());
    if (first != nullptr && first->GetContentType() == MapElementType::Man) {
      color_id = static_cast<const EscapeTileContent_Man&>(*first).ColorId();
    }
  }
  const int seated = static_cast<int>(info.StationCollectResult.size());
  const int boxed = static_cast<int>(info.GoalCollectResult.size());
  const int lost = static_cast<int>(info.FailCollectResult.size());
  std::string area;
  if (seated > 0) {
    area += "Temporary:" + std::to_string(seated) + " ";
  }
  if (boxed > 0) {
    area += "Target:" + std::to_string(boxed) + " ";
  }
  // With 3 men seated, 2 boxed and 1 lost, the count is 6 and the area reads "Temporary:3 Target:2
  // ". Lost men show only in the count.
  Parent().Seam().Tracking->Swap_Operation(true, color_id, seated + boxed + lost, area);
}

void EscapeManAfterHoleDispatchService::NotifyListeningEscapeActionProgress(
    const EscapeManOnMapService::EscapeToHoleOneShotResp& resp) {
  // An unknown action throws before any listener hears of the man.
  if (!action_start_info_dict_.contains(resp.ActionId)) {
    throw PuzzleError("arrival of man " + std::to_string(resp.ManId) + " for unknown escape action " +
                      std::to_string(resp.ActionId));
  }
  Parent().Data().Listener().ManEscapeProcessListener.ForEach(
      [&](EscapeDataListener_ManEscapeProcess& listener) {
        listener.OnManEscapeEnterIntoHole(resp.ActionId, resp.HoleId, resp.ManId);
      });
  // The listeners may have released the rules, which empties the table.
  const auto found = action_start_info_dict_.find(resp.ActionId);
  if (found == action_start_info_dict_.end()) {
    return;
  }
  const CollectActionStartInfo& info = found->second;
  // Dispatch puts a man in just one of the three lists, so one service at most is told. A man in
  // none of them is passed over without an error.
  if (const auto* seat = FindByMan(info.StationCollectResult, resp.ManId)) {
    Parent().StationCollectMapContent().NotifyListeningEscapeActionProgress(resp.ActionId, *seat);
  } else if (const auto* box = FindByMan(info.GoalCollectResult, resp.ManId)) {
    Parent().GoalCollectMapContent().NotifyListeningEscapeActionProgress(resp.ActionId, *box);
  } else if (std::find(info.FailCollectResult.begin(), info.FailCollectResult.end(), resp.ManId) !=
             info.FailCollectResult.end()) {
    Parent().DeadPoolCollectMapContent().NotifyListeningEscapeActionProgress(resp.ActionId, resp.ManId);
  }
}

const EscapeManAfterHoleDispatchService::CollectActionStartInfo*
EscapeManAfterHoleDispatchService::FindActionStartInfo(int action_id) const {
  // Null for an unknown action. The pointer leads into the table, so it must not be kept past Init
  // or Release.
  const auto found = action_start_info_dict_.find(action_id);
  return found != action_start_info_dict_.end() ? &found->second : nullptr;
}

}  // namespace escape
