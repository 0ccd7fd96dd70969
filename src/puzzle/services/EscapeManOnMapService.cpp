/*
 * Takes a batch of men off the board and runs them into a hole. PostEscape updates the model, has
 * the destinations booked, registers one run per man and only then starts the runs. The runs
 * report back through OnEscapeProgress_Jump and EndEscapeOneShot, which look them up in processes_
 * by action and man id, so a callback without an entry has no effect on the model. is_release_ is
 * tested again after calls that may end the level, because the callbacks can arrive inside them.
 */
#include "puzzle/services/EscapeManOnMapService.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/ManIdLists.h"
#include "puzzle/services/EscapeHoleService.h"
#include "puzzle/services/EscapeManAfterHoleDispatchService.h"
#include "puzzle/services/EscapeMapEntranceService.h"
#include "puzzle/services/EscapeMultiManService.h"

namespace escape {

using platform::Log;

// Action ids start again at 1 here, so whatever is keyed by them has to be emptied too, or a new
// action would pick up the counts of an old one with the same number.
void EscapeManOnMapService::Init(EscapeService& parent) {
  EscapeSubServiceBase::Init(parent);
  processes_.clear();
  action_running_process_count_ = CounterDict<int>();
  action_running_process_start_count_.clear();
  escape_click_ids_.clear();
  escape_post_id_ = 1;
  is_release_ = false;
}

void EscapeManOnMapService::Release() {
  // Set before the kills, so that a run which calls back while being killed is turned away by the
  // callbacks.
  is_release_ = true;
  // Kill may not end a run, but a faulty one could call back: walk a copy.
  const auto running = std::move(processes_);
  processes_.clear();
  escape_click_ids_.clear();
  for (const RunningEscape& escape : running) {
    escape.Process->Kill();
  }
}

void EscapeManOnMapService::PostEscape(int click_id, int hole_id, const std::vector<ManGroup>& rs,
                                       bool force_escape_to_goal) {
  // The first id is 1, so 0 is never the id of an action.
  const int action_id = escape_post_id_++;
  escape_click_ids_[action_id] = click_id;
  const std::vector<std::vector<int>> man_id_list = BeginEscape(action_id, hole_id, rs);
  // Has to come before any run starts: a run may arrive inside its own start, and the dispatch
  // throws on an arrival of an action it does not know.
  Parent().ManAfterHoleDispatch().StartListeningEscapeAction(action_id, hole_id, man_id_list,
                                                             force_escape_to_goal);
  const std::vector<EscapePathManager::HoleEnterTile> enter_tiles =
      Parent().PathManager().GetHoleEnterTiles(hole_id);
  const std::size_t men = CountMen(man_id_list);
  processes_.reserve(processes_.size() + men);
  std::vector<ProcessKey> keys;
  keys.reserve(men);
  for (const std::vector<int>& group : man_id_list) {
    for (const int man_id : group) {
      keys.push_back(RegisterEscapeSingle(action_id, hole_id, man_id, enter_tiles, force_escape_to_goal));
    }
  }
  // A loop of its own, after all men are counted. With three men the count stands at 3 before the
  // first start; if he arrives at once it drops to 2, not to 0, and the action stays open.
  for (const ProcessKey& key : keys) {
    // A start may run straight through to the arrival and whatever that sets off, a release
    // included; the remaining keys then have no entry left.
    if (is_release_) {
      return;
    }
    StartEscapeSingle(key);
  }
  if (!is_release_) {
    // The men's tiles are already free in the model, so the refill need not wait for the runs;
    // EndEscapeOneShot refills once more after the last arrival.
    RefillBoard();
  }
}

std::vector<std::vector<int>> EscapeManOnMapService::BeginEscape(int action_id, int hole_id,
                                                                 const std::vector<ManGroup>& rs) {
  // The ids are all read before the first model call, because they are found through the tiles the
  // men are about to leave. A group whose tiles are all skipped stays in the result as an empty
  // list, so positions still match rs.
  EscapeDataManager& data = Parent().Data();
  std::vector<std::vector<int>> man_id_list;
  man_id_list.reserve(rs.size());
  int total = 0;
  for (const ManGroup& group : rs) {
    std::vector<int>& ids = man_id_list.emplace_back();
    for (const TileCoord& tile : group.ManList) {
      // The searches hand out men only, but a broken board must not stop a tap halfway.
      IEscapeTileContentData* content = nullptr;
      if (!data.HasMapContent(tile, content) || content->GetContentType() != MapElementType::Man) {
        Log::Warning("escape action ", action_id, ": no man on tile ", tile.ToString(), ", skipped");
        continue;
      }
      ids.push_back(content->GetContentId());
      ++total;
    }
  }
  // The group calls bracket the calls for the single men: group start, then each man with his
  // hole, then group end.
  data.SetManGroupsCollectByHoleStart(man_id_list, hole_id, action_id);
  for (const std::vector<int>& group : man_id_list) {
    for (const int man_id : group) {
      data.SetManCollectByHoleStart(man_id, hole_id, action_id);
      data.SetHoleCollectManStart(hole_id, man_id, action_id);
    }
  }
  data.SetManGroupsCollectByHoleEnd(man_id_list, hole_id, action_id);
  // Counts the men found, not the tiles asked for: groups of 2 and 3 tiles with one tile skipped
  // give 4. EndEscapeOneShot reports progress against this number.
  action_running_process_start_count_[action_id] = total;
  return man_id_list;
}

int EscapeManOnMapService::RunningManCount(int hole_id, int color_id) const {
  int count = 0;
  for (const RunningEscape& escape : processes_) {
    if (escape.HoleId == hole_id && escape.ColorId == color_id) {
      ++count;
    }
  }
  return count;
}

// If click 7 started action 3, this gives 7 for 3 until the last man arrives. The entry goes
// before the refill and the notification of that arrival, so both already get 0.
int EscapeManOnMapService::ClickActionIdOf(int escape_action_id) const {
  const auto found = escape_click_ids_.find(escape_action_id);
  return found != escape_click_ids_.end() ? found->second : 0;
}

EscapeManOnMapService::ProcessKey EscapeManOnMapService::RegisterEscapeSingle(
    int action_id, int hole_id, int man_id, const std::vector<EscapePathManager::HoleEnterTile>& enter_tiles,
    bool force_escape_to_goal) {
  action_running_process_count_.AddForKey(action_id, 1);
  const IEscapeTileContentData* man = Parent().Data().MapData().FindContent(man_id);
  // The type is tested before the cast; an id that is not found, or is not a man, is registered
  // with colour 0.
  const int color = man != nullptr && man->GetContentType() == MapElementType::Man
                        ? static_cast<const EscapeTileContent_Man&>(*man).ColorId()
                        : 0;
  const ProcessKey key{action_id, man_id};
  std::shared_ptr<IManEscapeToHoleProcess> process = Parent().Seam().Processes->CreateManEscapeToHole(
      action_id, hole_id, man_id, enter_tiles, force_escape_to_goal);
  // A key stands in the table at most once: an existing entry is overwritten in place instead of
  // getting a second one.
  const auto found = FindRunning(key);
  if (found != processes_.end()) {
    found->Process = std::move(process);
    found->HoleId = hole_id;
    found->ColorId = color;
    found->ForceEscapeToGoal = force_escape_to_goal;
  } else {
    processes_.push_back(RunningEscape{key, std::move(process), hole_id, color, force_escape_to_goal});
  }
  return key;
}

void EscapeManOnMapService::StartEscapeSingle(const ProcessKey& key) {
  const auto found = FindRunning(key);
  if (found == processes_.end()) {
    return;
  }
  // Held here: the run may end, and leave the table, inside its own start.
  const std::shared_ptr<IManEscapeToHoleProcess> process = found->Process;
  // The key is captured by value, since the callbacks may outlive both the caller's key list and
  // the table entry.
  process->Start([this, key] { OnEscapeProgress_Jump(key); }, [this, key] { EndEscapeOneShot(key); });
}

void EscapeManOnMapService::OnEscapeProgress_Jump(const ProcessKey& key) {
  const auto found = FindRunning(key);
  if (is_release_ || found == processes_.end()) {
    return;
  }
  // Copied out first, because a listener may change the table and leave the iterator dangling.
  const int hole_id = found->HoleId;
  Parent().Data().Listener().ManEscapeProcessListener.ForEach(
      [&](EscapeDataListener_ManEscapeProcess& listener) {
        listener.OnManEscapeStartJump(key.ActionId, hole_id, key.ManId);
      });
}

void EscapeManOnMapService::EndEscapeOneShot(const ProcessKey& key) {
  if (is_release_) {
    return;
  }
  const auto found = FindRunning(key);
  if (found == processes_.end()) {
    Log::Warning("escape of man ", key.ManId, " in action ", key.ActionId,
                 " ended twice or was never started");
    return;
  }
  // Copied and erased before the model hears of the arrival: the erase voids the iterator,
  // RunningManCount no longer includes this man during the updates below, and a second end for the
  // same key stops at the warning above.
  const RunningEscape escape = *found;
  processes_.erase(found);

  EscapeDataManager& data = Parent().Data();
  const EscapeDataManager::HoleCollectEndUpdateInfo info =
      data.SetHoleCollectManEnd(escape.HoleId, key.ManId, key.ActionId, escape.ForceEscapeToGoal);
  data.SetManCollectByHoleEnd(key.ManId, escape.HoleId, key.ActionId);
  // The hole count just changed may have moved limit or second-layer holes on; the model names the
  // ones to update.
  for (const int hole_id : info.UpdatedLimitHoleIds) {
    Parent().Hole().TryUpdateLimitHole(hole_id, key.ActionId);
  }
  for (const int hole_id : info.UpdatedSecondLayerHoleIds) {
    Parent().Hole().TryUpdateSecondLayerHole(hole_id, key.ActionId);
  }
  if (is_release_) {
    return;
  }
  // With three men, the first arrival leaves 2 and is reported as 1 of 3, the last leaves 0 and is
  // reported as 3 of 3.
  const int left = action_running_process_count_.AddForKey(key.ActionId, -1);
  if (left == 0) {
    action_running_process_count_.RemoveKey(key.ActionId);
    escape_click_ids_.erase(key.ActionId);
    RefillBoard();
    if (is_release_) {
      return;
    }
  }
  // The start count is kept when the action closes, so the last arrival can still read its total
  // here.
  const int total = action_running_process_start_count_[key.ActionId];
  Parent().ManAfterHoleDispatch().NotifyListeningEscapeActionProgress(
      EscapeToHoleOneShotResp{key.ManId, escape.HoleId, key.ActionId, total, total - left});
}

EscapeManOnMapService::RunningEscapes::iterator EscapeManOnMapService::FindRunning(const ProcessKey& key) {
  return std::find_if(processes_.begin(), processes_.end(),
                      [&key](const RunningEscape& escape) { return escape.Key == key; });
}

// Multi-man groups go first, so that the entrances' check for free tiles already sees the men just
// placed.
void EscapeManOnMapService::RefillBoard() {
  Parent().MultiMan().OnMansGenerate();
  Parent().MapEntrance().PostUpdateEntrance();
}

}  // namespace escape
