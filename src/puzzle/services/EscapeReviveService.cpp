/*
 * Brings a failed level back into play. PostRevive books dead men and seated men into goal boxes
 * in the data, then repairs what the kind of failure calls for, and flights follow in two batches,
 * dead pool before stations. If the holes were blocked, UFO lifts then clear men until a hole
 * works again or the passes run out. TotalEnd sets the level running, calls back and makes the
 * follow-up checks. Each stage is started by the end of the one before, so with nothing to fly the
 * whole chain runs inside PostRevive.
 */
#include "puzzle/services/EscapeReviveService.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "puzzle/buff/EscapeBufManager.h"
#include "puzzle/model/EscapeCollectUtil.h"
#include "puzzle/model/EscapeMapUtil.h"
#include "puzzle/services/EscapeBombService.h"
#include "puzzle/services/EscapeFailService.h"
#include "puzzle/services/EscapeGoalCollectStationService.h"
#include "puzzle/services/EscapeGoalTurnToNextService.h"
#include "puzzle/services/EscapeHoleService.h"
#include "puzzle/services/EscapePropService_UFO.h"
#include "puzzle/services/EscapeUpDownBarrierService.h"
#include "puzzle/services/EscapeVictoryService.h"

namespace escape {

using platform::Log;

namespace {

// Bounds the chain of lifts: passes 0 to 4 may lift, and pass 5 goes straight to TotalEnd.
constexpr int kMaxUnblockPasses = 5;
constexpr int kCheckQueryLimit = 4;

// Lets a plain function serve the collection utility's draws.
struct RandomIntAdapter {
  // A reference, so the adapter must not outlive the function it wraps.
  const EscapeReviveService::RandomInt& draw;
  int RandomInt(int min, int max) const { return draw(min, max); }
};

}  // namespace

void EscapeReviveService::Init(EscapeService& parent) {
  EscapeSubServiceBase::Init(parent);
  platform::RandomSource& source = parent.Random();
  // The upper bound is left out of the draw: (0, 3) asks the source for 0 to 2. An empty range
  // such as (4, 4) returns its lower bound without a draw. The source is held by reference and
  // must outlive this function.
  random_ = [&source](int min, int max) { return max <= min ? min : source.UniformInt(min, max - 1); };
}

// The tables are emptied before the kills, so an end reported during Kill finds no key and returns
// without starting the next stage. A revive cut off here never calls its callback.
void EscapeReviveService::Release() {
  callback_ = nullptr;
  auto flights = std::move(flight_processes_);
  flight_processes_.clear();
  process_flights_.clear();
  for (auto& [key, process] : flights) {
    process->Kill();
  }
}

void EscapeReviveService::PostRevive(std::function<void()> callback) {
  EscapeDataManager& data = Parent().Data();
  if (data.GameStateData().State() != EscapeGameState::FailWaitRevive) {
    Log::Warning("revive asked for while the level is not waiting for one");
    return;
  }
  callback_ = std::move(callback);
  // Kept in a member because the unblock passes, which may run many frames later from flight ends,
  // still decide by it.
  revive_fail_type_ = data.GameStateData().RecentFailType();
  if (IEscapeWorldZoneView* world = Parent().Seam().WorldZone) {
    world->DestroyAllUfoViews();
  }
  // Dead men are booked before seated ones and so have first claim on the boxes.
  CollectDeadPoolToGoals();
  BeginStationToGoal();
  man_bomb_coords_to_check_.clear();
  if (revive_fail_type_ == GameFailType::ManBomb) {
    man_bomb_coords_to_check_ = Parent().Bufs().ManBomb().GetNeedRemoveCoords();
  }
  data.GameStateData().ChangeState_Reviving();
  if (revive_fail_type_ == GameFailType::AllHoleBlockedByBarrier) {
    ProcessBarrierDown();
  }
  ProcessDeadPoolToGoal();
  // With no flight to wait for, the call above can run through to TotalEnd, where the callback or
  // a victory may release the service.
  if (Parent().IsReleased()) {
    return;
  }
  // These two steps do not wait for the flights just started and run for every kind of failure.
  // ProcessManBomb finds an empty list unless a man bomb ended the level.
  ProcessHoleHourGlass();
  ProcessManBomb();
}

// Tells beforehand whether a revive has something to work on, using the sources PostRevive draws
// from: dead men, seated men, then barriers or idle men, depending on the failure. One man with a
// valid box of his colour is enough. The two bomb failures answer yes without a search.
bool EscapeReviveService::CanReviveChangeBoard() {
  EscapeDataManager& data = Parent().Data();
  if (Parent().IsReleased() || data.GameStateData().State() != EscapeGameState::FailWaitRevive) {
    return false;
  }
  const GameFailType fail_type = data.GameStateData().RecentFailType();
  if (fail_type == GameFailType::ManBomb || fail_type == GameFailType::BombFire) {
    return true;
  }
  for (const int man_id : data.FailData().GetAll()) {
    const auto* man = dynamic_cast<const EscapeTileContent_Man*>(data.MapData().FindContent(man_id));
    if (man != nullptr && data.GoalData().FindFirstValidColorItem(man->ColorId()) != nullptr) {
      return true;
    }
  }
  for (const int station_id : CandidateSubStations(fail_type)) {
    const EscapeSubStationData* sub_station = data.StationData().SubStation(station_id);
    if (sub_station != nullptr && GoalRoom(sub_station->StainColorId()) > 0) {
      return true;
    }
  }
  if (fail_type == GameFailType::AllHoleBlockedByBarrier) {
    return Parent().Fail().CheckIsCollectEnableByIgnoreUpDownBarrier();
  }
  if (fail_type == GameFailType::AllHoleBlocked) {
    for (const auto& color : EscapeMapUtil::RuntimeGetAllIdleManOnMap_GroupByColor(data.MapData())) {
      for (const int man_id : color.ManIds) {
        const auto* man = dynamic_cast<const EscapeTileContent_Man*>(data.MapData().FindContent(man_id));
        // The same idle filter as in ProcessMapUnBlock, so the answer does not count on men the
        // lift would leave out.
        if (man != nullptr && man->State() == EscapeManState::Idle &&
            data.GoalData().FindFirstValidColorItem(color.ColorId) != nullptr) {
          return true;
        }
      }
    }
  }
  return false;
}

void EscapeReviveService::CollectDeadPoolToGoals() {
  EscapeDataManager& data = Parent().Data();
  dead_pool_action_list_.clear();
  for (const int man_id : data.FailData().GetAll()) {
    const auto* man = static_cast<const EscapeTileContent_Man*>(data.MapData().FindContent(man_id));
    // Looked up afresh for each man, because every booking can fill a box: once the last place in
    // one is taken, the next man of that colour needs another.
    const EscapeGoalItemData* box =
        man != nullptr ? data.GoalData().FindFirstValidColorItem(man->ColorId()) : nullptr;
    if (box == nullptr) {
      // Stays in the dead pool: a level whose men outnumber its boxes' needs.
      Log::Warning("revive: no goal box for dead man ", man_id);
      continue;
    }
    data.AddFailPoolToGoal(man_id, box->Id());
    // The list only feeds the flights later on; in the data the man already belongs to this box.
    dead_pool_action_list_.push_back({man_id, box->Id()});
  }
}

void EscapeReviveService::BeginStationToGoal() {
  EscapeDataManager& data = Parent().Data();
  station_action_list_.clear();
  for (const int station_id : ChooseSubStations()) {
    EscapeSubStationData& sub_station = *data.StationData().SubStation(station_id);
    // A sub-station holds one colour; only as many leave as its boxes still take.
    const EscapeGoalItemData* box = data.GoalData().FindFirstValidColorItem(sub_station.StainColorId());
    const int room = GoalRoom(sub_station.StainColorId());
    // With 20 men seated and room for 12, 12 leave and 8 stay, and the warning below names the 8.
    // With no room at all the sub-station is skipped after the warning.
    const int leaving = std::min(room, sub_station.UsedSeatCount());
    if (box == nullptr || leaving < sub_station.UsedSeatCount()) {
      Log::Warning("revive: sub-station ", station_id, " keeps ", sub_station.UsedSeatCount() - leaving,
                   " men without a goal box");
    }
    if (leaving <= 0) {
      continue;
    }
    for (const int man_id : sub_station.PopOutContent(leaving)) {
      // Asked again for every man, since a box may fill up partway through the group. The cap on
      // the leaving count is what this lookup relies on to find a box each time.
      const int goal_id = data.GoalData().FindFirstValidColorItem(sub_station.StainColorId())->Id();
      data.ReviveCollectManFromStationToGoal(man_id, goal_id);
      station_action_list_.push_back({station_id, man_id, goal_id});
    }
  }
}

// Adds up what all boxes of the colour still need, over every lane. A negative need counts as 0,
// so needs of 3 and -1 give 3.
int EscapeReviveService::GoalRoom(int color_id) const {
  int room = 0;
  const EscapeGoalData& goal = Parent().Data().GoalData();
  for (int lane = 0; lane < goal.GroupCount(); ++lane) {
    for (const auto& item : goal.Item(lane).Items()) {
      room += item->ColorId() == color_id ? std::max(item->RemainNeedCount(), 0) : 0;
    }
  }
  return room;
}

// Lists the sub-stations a revive may empty. A man bomb never draws on them, and blocked holes do
// so only when no idle man is left, as ProcessMapUnBlock otherwise has men to lift. Any other
// failure offers each sub-station that is not empty.
std::vector<int> EscapeReviveService::CandidateSubStations(GameFailType fail_type) const {
  // A board emptied before its boxes were filled has no idle man to lift: only its seated men can fill them.
  const bool emptied = fail_type == GameFailType::AllHoleBlocked && !Parent().Fail().CheckHasIdleManOnMap();
  if (fail_type == GameFailType::ManBomb || (fail_type == GameFailType::AllHoleBlocked && !emptied)) {
    return {};
  }
  std::vector<int> used;
  for (const auto& sub_station : Parent().Data().StationData().SubStations()) {
    if (!sub_station->IsEmpty()) {
      used.push_back(sub_station->Id());
    }
  }
  return used;
}

std::vector<int> EscapeReviveService::ChooseSubStations() {
  std::vector<int> used = CandidateSubStations(revive_fail_type_);
  // No draw in this case: the list is either empty, because idle men remain, or holds every used
  // sub-station of an emptied board.
  if (revive_fail_type_ == GameFailType::AllHoleBlocked) {
    return used;
  }
  // A bomb fire empties one sub-station. Other failures empty all of them when one or two are in
  // use, and two drawn at random from three or more: 5 in use give 2.
  const int wanted =
      revive_fail_type_ == GameFailType::BombFire ? 1 : (used.size() < 3 ? static_cast<int>(used.size()) : 2);
  // Matters for a bomb fire with no sub-station in use: the wanted 1 drops to 0, and the empty
  // list is returned without a draw.
  const int count = std::min(wanted, static_cast<int>(used.size()));
  if (count == static_cast<int>(used.size())) {
    return used;
  }
  std::vector<int> chosen;
  const RandomIntAdapter random{random_};
  EscapeCollectUtil::RandomNoRepeatElement(used, count, random, chosen);
  return chosen;
}

// Lowers at most one barrier group. Each hole is searched as if barriers were open, and holes that
// reach nobody are passed over. The first hole that reaches a man settles the matter: his barrier
// group is lowered if he has one, and no further hole is tried.
void EscapeReviveService::ProcessBarrierDown() {
  for (const IEscapeTileContentData* hole : Parent().Data().GetAllContentByType(MapElementType::NormalHole)) {
    const std::vector<ManGroup> groups = Parent().Hole().QueryEscape(
        hole->GetContentId(), kCheckQueryLimit, false, EscapeManSearchAlg::QueryExtraOption::IgnoreBarrier);
    if (groups.empty() || groups.front().ManList.empty()) {
      continue;
    }
    IEscapeTileContentData* man = nullptr;
    if (!Parent().Data().HasMapContent(groups.front().ManList.front(), man)) {
      return;
    }
    if (const std::optional<int> group_id =
            Parent().UpDownBarrier().GetBarrierGroupIdByContentId(man->GetContentId())) {
      // Lowered rather than flipped: flipping a group that is already down would raise it.
      Parent().UpDownBarrier().ForceToggleDown_TargetBarrierOnly(*group_id);
    }
    return;
  }
}

void EscapeReviveService::ProcessDeadPoolToGoal() {
  std::vector<Flight> flights;
  for (const DeadPoolToGoalInfo& info : dead_pool_action_list_) {
    // The last value only fills the station field; StartFlights does not read it for dead-pool
    // flights.
    flights.push_back({GoalChangeFrom::ReviveDeadPoolToGoal, info.ManId, info.GoalId, 0});
  }
  StartFlights(GoalChangeFrom::ReviveDeadPoolToGoal, flights);
}

void EscapeReviveService::ProcessHoleHourGlass() {
  Parent().Bomb().PostBombUpdateOnRevive();
  if (IEscapeWorldZoneView* world = Parent().Seam().WorldZone) {
    world->ReviveRecoverAllMen();
  }
}

void EscapeReviveService::ProcessManBomb() {
  IEscapeWorldZoneView* world = Parent().Seam().WorldZone;
  if (world == nullptr) {
    return;
  }
  for (const TileCoord& coord : man_bomb_coords_to_check_) {
    IEscapeTileContentData* content = nullptr;
    // Only a tile that holds a man at this moment has a man's view to reset; an emptied tile or
    // other content is passed over.
    if (Parent().Data().HasMapContent(coord, content) && content->GetContentType() == MapElementType::Man) {
      world->ResetManView(content->GetContentId());
    }
  }
}

void EscapeReviveService::ProcessStationToGoal() {
  std::vector<Flight> flights;
  for (const StationToGoalInfo& info : station_action_list_) {
    flights.push_back({GoalChangeFrom::ReviveStationToGoal, info.ManId, info.GoalId, info.StationId});
  }
  StartFlights(GoalChangeFrom::ReviveStationToGoal, flights);
}

void EscapeReviveService::StartFlights(GoalChangeFrom from, const std::vector<Flight>& flights) {
  // An empty batch moves on at once, as no flight end would come to start the next stage.
  if (flights.empty()) {
    AfterFlights(from);
    return;
  }
  IEscapeProcessFactory& factory = *Parent().Seam().Processes;
  // The whole batch is kept before the first starts: one may end inside its own start.
  std::vector<std::pair<int, std::shared_ptr<IEscapeOneShotProcess>>> batch;
  for (const Flight& flight : flights) {
    const int key = next_process_key_++;
    auto process = from == GoalChangeFrom::ReviveDeadPoolToGoal
                       ? factory.CreateReviveManDeadPoolToGoal(flight.ManId, flight.GoalId)
                       : factory.CreateReviveManStationToGoal(flight.ManId, flight.GoalId, flight.StationId);
    flight_processes_[key] = process;
    process_flights_[key] = flight;
    batch.emplace_back(key, std::move(process));
  }
  for (auto& [key, process] : batch) {
    // This flight has not started and cannot have ended, so a missing key means that an earlier
    // one led to a release. The remaining processes must then stay unstarted.
    if (!flight_processes_.contains(key)) {
      return;
    }
    process->Start([this, key = key] { OnFlightEnd(key); });
  }
}

void EscapeReviveService::OnFlightEnd(int process_key) {
  if (flight_processes_.erase(process_key) == 0) {
    return;
  }
  const Flight flight = process_flights_[process_key];
  process_flights_.erase(process_key);
  Parent().Data().SetReviveManToGoalEnd(flight.ManId, flight.GoalId, flight.From);
  // An empty table means the whole batch has landed. This holds even for a flight that ends inside
  // its own start, because StartFlights lists the full batch first. The entries are erased before
  // this point, so the next stage can fill the tables anew.
  if (flight_processes_.empty()) {
    AfterFlights(flight.From);
  }
}

void EscapeReviveService::AfterFlights(GoalChangeFrom from) {
  if (from == GoalChangeFrom::ReviveDeadPoolToGoal) {
    ProcessStationToGoal();
  } else {
    ProcessMapUnBlock(0);
  }
}

// One pass lifts all idle men of the most numerous colour; the end of that lift calls the next
// pass, which tests the board again. The chain stops for any failure other than blocked holes, at
// the pass limit, when no idle man is left, or once some hole is no longer dead.
void EscapeReviveService::ProcessMapUnBlock(int pass) {
  EscapeFailService& fail = Parent().Fail();
  if (revive_fail_type_ != GameFailType::AllHoleBlocked || pass >= kMaxUnblockPasses ||
      !fail.CheckHasIdleManOnMap() || !fail.CheckAllHoleIsDead()) {
    TotalEnd();
    return;
  }
  // Only idle men: a frozen man cannot be lifted into a box.
  const EscapeMapUtil::ColorManIds* largest = nullptr;
  const auto colors = EscapeMapUtil::RuntimeGetAllIdleManOnMap_GroupByColor(Parent().Data().MapData());
  std::vector<EscapeMapUtil::ColorManIds> idle_by_color;
  for (const auto& color : colors) {
    EscapeMapUtil::ColorManIds idle{color.ColorId, {}};
    for (const int man_id : color.ManIds) {
      const auto& man =
          static_cast<const EscapeTileContent_Man&>(*Parent().Data().MapData().FindContent(man_id));
      if (man.State() == EscapeManState::Idle) {
        idle.ManIds.push_back(man_id);
      }
    }
    idle_by_color.push_back(std::move(idle));
  }
  // Runs only after the list is complete: the chosen pointer refers into it, and a later insertion
  // could leave it dangling.
  for (const auto& color : idle_by_color) {
    // The strict comparison keeps the first of equal colours: idle counts of 4, 6 and 6 choose the
    // second colour.
    if (!color.ManIds.empty() && (largest == nullptr || color.ManIds.size() > largest->ManIds.size())) {
      largest = &color;
    }
  }
  if (largest == nullptr) {
    TotalEnd();
    return;
  }
  const int action_id = Parent().Seam().Controller->NewActionId();
  // Recorded before the lift starts, because a lift that lands at once runs the next pass, with
  // its own record, inside the call below.
  Parent().Seam().Controller->ActionRecorder().Record_ReviveUfo(action_id);
  Parent().PropUfo().PerformForRevive(action_id, largest->ManIds,
                                      [this, pass] { ProcessMapUnBlock(pass + 1); });
}

void EscapeReviveService::TotalEnd() {
  EscapeDataManager& data = Parent().Data();
  data.GameStateData().ChangeState_Running();
  // Taken out of the member before the call: the callback may lead to a release or another revive,
  // and clearing the member afterwards would wipe a newly stored callback.
  if (std::function<void()> callback = std::move(callback_)) {
    callback_ = nullptr;
    callback();
  }
  // Release is tested on both sides of the victory check: the callback may have released the
  // service, and so may the check itself.
  if (Parent().IsReleased() || Parent().Victory().TryVictory() || Parent().IsReleased()) {
    return;
  }
  std::vector<int> lanes;
  if (Parent().GoalCollectStation().IsCurrentGoalCanClaimStation(lanes)) {
    Parent().GoalCollectStation().StartCollectStationToGoal(0);
    if (Parent().IsReleased()) {
      return;
    }
  }
  // The landings of dead-pool and station flights do not turn out the boxes they fill, so that is
  // done here.
  Parent().GoalTurnToNext().PostRemoveFullAndTurnToNext(0, false);
  if (Parent().IsReleased()) {
    return;
  }
  // No failure check follows a revive, yet its repair may have left nobody to take.
  Parent().Fail().TryRecheckMapBlocked();
}

}  // namespace escape
