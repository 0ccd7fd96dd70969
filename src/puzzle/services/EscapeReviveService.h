#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "puzzle/model/TileCoord.h"
#include "puzzle/seam/IEscapeOneShotProcess.h"
#include "puzzle/services/EscapeSubServiceBase.h"

namespace escape {

// Puts a failed level back into play according to how it failed: the dead pool's men and, for some causes,
// the men of chosen sub-stations fly into goal boxes, a barrier is lowered, the bomb and man views come back
// and a blocked board is unblocked by automatic lifts. The level then runs again and goals claim and turn out
// as after a tap; when the board is still blocked, the delayed blocked-board check starts.
class EscapeReviveService final : public EscapeSubServiceBase,
                                  public EscapeService::IHasMapContentProcessService {
 public:
  struct DeadPoolToGoalInfo {
    int ManId = 0;
    int GoalId = 0;
    bool operator==(const DeadPoolToGoalInfo&) const = default;
  };
  struct StationToGoalInfo {
    int StationId = 0;
    int ManId = 0;
    int GoalId = 0;
    bool operator==(const StationToGoalInfo&) const = default;
  };
  // Draws an integer from [min, max).
  using RandomInt = std::function<int(int min, int max)>;

  // The draws come from the container's level-seeded source until SetRandom replaces them.
  void Init(EscapeService& parent) override;
  // Forgets the completion and kills the flights still under way, without their ends.
  void Release() override;
  bool HasMapContentProcessRunning() const override { return !flight_processes_.empty(); }

  // The level must be waiting for a revive; callback (may be empty) runs once the level is back in play.
  void PostRevive(std::function<void()> callback);
  // Whether a revive now would change the board: a dead man or a seated man would fly into a box of his
  // colour, a barrier would be lowered, a man bomb's or a bomb hole's failure would be undone, or a lift
  // would take idle men into a box. False when the level does not wait for a revive; a revive that changes
  // nothing would only fail the level again, so none should be sold.
  bool CanReviveChangeBoard();
  // The sub-stations to empty are drawn with random instead of the level's source.
  void SetRandom(RandomInt random) { random_ = std::move(random); }

  const std::vector<DeadPoolToGoalInfo>& DeadPoolActions() const { return dead_pool_action_list_; }
  const std::vector<StationToGoalInfo>& StationActions() const { return station_action_list_; }

 private:
  void CollectDeadPoolToGoals();
  void BeginStationToGoal();
  std::vector<int> ChooseSubStations();
  // The sub-stations a revive of this cause may empty, before any draw.
  std::vector<int> CandidateSubStations(GameFailType fail_type) const;
  // Men of the colour still fit into the boxes.
  int GoalRoom(int color_id) const;
  void ProcessBarrierDown();
  // A man flying into a goal box: from the dead pool, or from the sub-station StationId.
  struct Flight {
    GoalChangeFrom From = GoalChangeFrom::ReviveDeadPoolToGoal;
    int ManId = 0;
    int GoalId = 0;
    int StationId = 0;
  };

  void ProcessDeadPoolToGoal();
  void ProcessHoleHourGlass();
  void ProcessManBomb();
  void ProcessStationToGoal();
  // Starts one batch of flights, all of one source; the next step runs once the last has ended.
  void StartFlights(GoalChangeFrom from, const std::vector<Flight>& flights);
  void OnFlightEnd(int process_key);
  // The dead pool's flights are followed by the station's, those by the unblocking lifts.
  void AfterFlights(GoalChangeFrom from);
  void ProcessMapUnBlock(int pass);
  void TotalEnd();

  RandomInt random_;
  // The flights under way, by process key; one batch at a time.
  std::map<int, std::shared_ptr<IEscapeOneShotProcess>> flight_processes_;
  std::map<int, Flight> process_flights_;
  int next_process_key_ = 1;
  std::vector<DeadPoolToGoalInfo> dead_pool_action_list_;
  std::vector<StationToGoalInfo> station_action_list_;
  std::function<void()> callback_;
  GameFailType revive_fail_type_ = GameFailType::CollectDead;
  std::vector<TileCoord> man_bomb_coords_to_check_;
};

}  // namespace escape
