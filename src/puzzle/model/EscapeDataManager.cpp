/*
 * Holds the level being played and applies the steps of play to it, mostly as a model change
 * followed by listener calls. Men are passed around by content id: a man collected by a hole
 * leaves his tiles but stays in the map data, and his id then moves on to a sub-station, a goal
 * box or the fail pool. Start and End methods bracket an animation, while the Add methods book the
 * man in his new place and, for goals, raise the score. Load must succeed before map, station or
 * goal are used, and listeners register after it, because it clears them.
 */
#include "puzzle/model/EscapeDataManager.h"

#include <string>

#include "platform/core/Log.h"
#include "puzzle/document/GoalEditorDataParser.h"
#include "puzzle/document/MapEditorDataParser.h"
#include "puzzle/document/StationEditorDataParser.h"
#include "puzzle/model/EscapeGameDefine.h"
#include "puzzle/model/PuzzleError.h"

namespace escape {

using platform::Log;

namespace {

// Sole owner of the manager; a reference got from Create or Instance dangles after the next Create
// or Destroy.
std::unique_ptr<EscapeDataManager> instance;

// Returns the first entry whose level plus offset equals level, and raises cur_unlock_level so
// that the same level is not reported twice. With offset 1, an entry at 4, level 5 and
// cur_unlock_level 3, the id is returned and cur_unlock_level becomes 5; a repeat call fails 5 < 5
// and returns nothing. Of two entries for one level, only the first in table order is reported.
std::optional<int> TryUnlock(int level, const EscapeDataManager::UnlockTable& table, int& cur_unlock_level,
                             int level_offset) {
  for (const auto& [id, unlock_level] : table) {
    if (unlock_level + level_offset == level && cur_unlock_level < level) {
      cur_unlock_level = level;
      return id;
    }
  }
  return std::nullopt;
}

}  // namespace

// The old manager is released before the new one is built, so two never exist side by side.
EscapeDataManager& EscapeDataManager::Create() {
  Destroy();
  instance = std::make_unique<EscapeDataManager>();
  return *instance;
}

// Null before the first Create and after Destroy.
EscapeDataManager* EscapeDataManager::Instance() {
  return instance.get();
}

// Release runs while Instance() still returns the manager, so goal code reached from it can still
// look the manager up.
void EscapeDataManager::Destroy() {
  if (instance) {
    instance->Release();
    instance.reset();
  }
}

// Starts a level from its three records. The fail pool, the prepared prop and the listeners of the
// previous level are dropped, so listeners have to be added after this call.
void EscapeDataManager::Load(const EscapeMapEditorData& map_record,
                             const EscapeStationEditorData& station_record,
                             const EscapeGoalEditorData& goal_record, FinalLoadedLevelConfig level_config) {
  // All three records are parsed into locals first: when a parser throws, the members still hold
  // the previous level unchanged.
  auto map = MapEditorDataParser::Parse(map_record);
  auto station = StationEditorDataParser::Parse(station_record);
  auto goal = GoalEditorDataParser::Parse(goal_record);
  map_data_ = std::move(map);
  station_data_ = std::move(station);
  goal_data_ = std::move(goal);
  fail_data_ = EscapeFailData();
  game_state_data_ = EscapeGameStateData();
  loaded_level_config_ = std::move(level_config);
  listeners_.Clear();
}

// Also works when no level was loaded, as the goal is then null. Map and station stay until the
// manager itself is destroyed.
void EscapeDataManager::Release() {
  if (goal_data_) {
    goal_data_->Release();
  }
  listeners_.Clear();
}

// Throws until a Load has succeeded, as do StationData and GoalData. The reference is mutable
// although the method is const, because constness does not reach through the owning pointer.
EscapeMapData& EscapeDataManager::MapData() const {
  if (!map_data_) {
    throw PuzzleError("state err");
  }
  return *map_data_;
}

EscapeStationData& EscapeDataManager::StationData() const {
  if (!station_data_) {
    throw PuzzleError("state err");
  }
  return *station_data_;
}

EscapeGoalData& EscapeDataManager::GoalData() const {
  if (!goal_data_) {
    throw PuzzleError("state err");
  }
  return *goal_data_;
}

// Turns an unknown id into a PuzzleError, so callers can use the reference without a null test.
// Men already taken off their tiles are still found, since the lookup goes by id and not by tile.
IEscapeTileContentData& EscapeDataManager::RequireContent(int content_id) const {
  IEscapeTileContentData* content = MapData().FindContent(content_id);
  if (content == nullptr) {
    throw PuzzleError("no content with id " + std::to_string(content_id));
  }
  return *content;
}

// The type tag is compared before the static_cast, which does no check at run time; the cast
// relies on Man being reported by EscapeTileContent_Man objects alone.
EscapeTileContent_Man& EscapeDataManager::RequireMan(int man_id) const {
  IEscapeTileContentData& content = RequireContent(man_id);
  if (content.GetContentType() != MapElementType::Man) {
    throw PuzzleError("content " + std::to_string(man_id) + " is no man");
  }
  return static_cast<EscapeTileContent_Man&>(content);
}

// Same pattern as RequireMan. A hole destroyed by its limit is still returned, so callers that
// care have to test State() themselves.
EscapeTileContent_NormalHole& EscapeDataManager::RequireHole(int hole_id) const {
  IEscapeTileContentData& content = RequireContent(hole_id);
  if (content.GetContentType() != MapElementType::NormalHole) {
    throw PuzzleError("content " + std::to_string(hole_id) + " is no hole");
  }
  return static_cast<EscapeTileContent_NormalHole&>(content);
}

EscapeSubStationData& EscapeDataManager::RequireSubStation(int index) const {
  EscapeSubStationData* sub_station = StationData().SubStation(index);
  if (sub_station == nullptr) {
    throw PuzzleError("no sub-station " + std::to_string(index));
  }
  return *sub_station;
}

EscapeGoalItemData& EscapeDataManager::RequireGoal(int goal_id) const {
  EscapeGoalItemData* item = GoalData().GoalItem(goal_id);
  if (item == nullptr) {
    throw PuzzleError("no goal box " + std::to_string(goal_id));
  }
  return *item;
}

// Throws both for an empty tile and for a coordinate without a tile; call HasMapContent first when
// either is possible.
int EscapeDataManager::GetContentIdByCoord(const TileCoord& coord) const {
  IEscapeTileContentData* content = nullptr;
  if (!HasMapContent(coord, content)) {
    throw PuzzleError("no content on tile " + coord.ToString());
  }
  return content->GetContentId();
}

// Writes content in every case: null means that the tile is missing or empty, and the two are not
// told apart.
bool EscapeDataManager::HasMapContent(const TileCoord& coord, IEscapeTileContentData*& content) const {
  const EscapeTileData* tile = MapData().TileDict().TryGetValue(coord);
  content = tile != nullptr ? tile->ContentData() : nullptr;
  return content != nullptr;
}

const std::vector<IEscapeTileContentData*>& EscapeDataManager::GetAllContentByType(
    MapElementType type) const {
  return MapData().GetContentsByType(type);
}

// Announces whole groups and changes nothing in the model. It has to come before
// SetManCollectByHoleStart if listeners are to see the men still on their tiles.
void EscapeDataManager::SetManGroupsCollectByHoleStart(const std::vector<std::vector<int>>& man_id_list, int,
                                                       int) {
  listeners_.MapTileContentChangeListeners.ForEach([&](EscapeDataListener_MapTileContentChange& listener) {
    listener.OnTileContentsWillRemoved(man_id_list);
  });
}

// Takes the man off the board at the start of his run, so his tiles are free while the animation
// still plays. He stays in the map data, where the later End, station and goal calls look him up
// by id.
void EscapeDataManager::SetManCollectByHoleStart(int man_id, int hole_id, int action_id) {
  IEscapeTileContentData& man = RequireContent(man_id);
  man.SetOnMapCollectStart(action_id, hole_id);
  // Each tile is emptied just before its own event. For content on several tiles, the later tiles
  // are still occupied when the first event arrives.
  for (const TileCoord& cover : man.Covers()) {
    if (EscapeTileData* tile = MapData().TileDict().TryGetValue(cover)) {
      tile->RemoveContent();
    }
    listeners_.MapTileContentChangeListeners.ForEach([&](EscapeDataListener_MapTileContentChange& listener) {
      listener.OnTileContentRemoved(cover, man);
    });
  }
}

// Counterpart of SetManGroupsCollectByHoleStart; again only an announcement, with the same
// grouping of ids.
void EscapeDataManager::SetManGroupsCollectByHoleEnd(const std::vector<std::vector<int>>& man_id_list, int,
                                                     int) {
  listeners_.MapTileContentChangeListeners.ForEach([&](EscapeDataListener_MapTileContentChange& listener) {
    listener.OnTileContentsAfterRemoved(man_id_list);
  });
}

// Both ids are resolved before the hole is touched, so an unknown man leaves its state as it was.
void EscapeDataManager::SetHoleCollectManStart(int hole_id, int man_id, int action_id) {
  EscapeTileContent_NormalHole& hole = RequireHole(hole_id);
  IEscapeTileContentData& man = RequireContent(man_id);
  hole.SetOnMapCollectStart(action_id, man_id);
  listeners_.HoleListeners.ForEach([&](EscapeDataListener_Hole& listener) {
    listener.OnHoleCollectManAnimStart(man_id, hole_id, action_id, man);
  });
}

// Covers the man's side of the arrival; the hole's counters move in SetHoleCollectManEnd.
void EscapeDataManager::SetManCollectByHoleEnd(int man_id, int hole_id, int action_id) {
  IEscapeTileContentData& man = RequireContent(man_id);
  man.SetOnMapCollectEnd(action_id, hole_id);
  listeners_.HoleListeners.ForEach([&](EscapeDataListener_Hole& listener) {
    listener.OnHoleCollectManAnimEnd(man_id, hole_id, action_id, man);
  });
}

// Finishes a collection on the hole's side and charges the man to at most one counter, chosen by
// his colour. The result names the hole whose counter was charged, which may differ from the one
// he entered. Nothing is destroyed here: that is left to TryDestroySecondLayerHole and
// TryDestroyLimitHole.
EscapeDataManager::HoleCollectEndUpdateInfo EscapeDataManager::SetHoleCollectManEnd(
    int hole_id, int man_id, int action_id, bool is_force_escape_to_goal) {
  EscapeTileContent_NormalHole& hole = RequireHole(hole_id);
  // Read before the hole changes, so an id that is not a man throws with the hole untouched.
  const int color = RequireMan(man_id).ColorId();
  HoleCollectEndUpdateInfo result;
  hole.SetOnMapCollectEnd(action_id, man_id);
  int counted_hole = 0;
  // A forced escape ignores the colours of the entered hole: a second layer of the man's colour
  // anywhere is charged first, and a limit hole only when no such layer is found.
  if (is_force_escape_to_goal) {
    if (DecreaseSecondLayerHoleByColor(action_id, color, man_id, counted_hole)) {
      result.UpdatedSecondLayerHoleIds.insert(counted_hole);
    } else if (DecreaseLimitHoleByColor(action_id, color, man_id, counted_hole)) {
      result.UpdatedLimitHoleIds.insert(counted_hole);
    }
    return result;
  }
  int layer_color = 0;
  int layer_need = 0;
  // An active layer hides the hole's own limit, so this branch returns without reaching the limit
  // code. Example: a man of colour 3 enters a hole whose layer has colour 5. The first hole with
  // an active layer of colour 3 is charged; if there is none, nothing is, even when a limit hole
  // of colour 3 exists.
  if (hole.IsSecondLayerActive(layer_color, layer_need)) {
    if (layer_color == color) {
      hole.UpdateSecondLayerHoleIfNeed(action_id, man_id, true);
      result.UpdatedSecondLayerHoleIds.insert(hole_id);
    } else if (DecreaseSecondLayerHoleByColor(action_id, color, man_id, counted_hole)) {
      result.UpdatedSecondLayerHoleIds.insert(counted_hole);
    }
    return result;
  }
  // Without a layer and without a limit there is nothing to count, and other holes are not
  // searched either.
  if (!hole.IsLimit()) {
    return result;
  }
  // The entered hole has priority for its own colour; otherwise the first limit hole of the man's
  // colour with room is charged.
  if (hole.ColorId() == color) {
    hole.UpdateLimitCountIfNeed(action_id, man_id, true);
    result.UpdatedLimitHoleIds.insert(hole_id);
  } else if (DecreaseLimitHoleByColor(action_id, color, man_id, counted_hole)) {
    result.UpdatedLimitHoleIds.insert(counted_hole);
  }
  return result;
}

// Charges the first hole in map order whose active second layer has the colour. On failure hole_id
// is set to 0 and no hole changes.
bool EscapeDataManager::DecreaseSecondLayerHoleByColor(int action_id, int color_id, int man_id,
                                                       int& hole_id) {
  for (IEscapeTileContentData* content : GetAllContentByType(MapElementType::NormalHole)) {
    auto& hole = static_cast<EscapeTileContent_NormalHole&>(*content);
    int layer_color = 0;
    int layer_need = 0;
    // Destroyed holes stay in the list by type, as destruction only clears their tiles, so they
    // have to be skipped by state.
    if (hole.State() != EscapeHoleState::Destroyed && hole.IsSecondLayerActive(layer_color, layer_need) &&
        layer_color == color_id) {
      hole.UpdateSecondLayerHoleIfNeed(action_id, man_id, true);
      hole_id = hole.GetContentId();
      return true;
    }
  }
  hole_id = 0;
  return false;
}

// Charges the first limit hole of the colour that still has room, with hole_id 0 when none has.
// Holes under an active layer take part too, but their men go to a separate count until the layer
// is gone.
bool EscapeDataManager::DecreaseLimitHoleByColor(int action_id, int color_id, int man_id, int& hole_id) {
  for (IEscapeTileContentData* content : GetAllContentByType(MapElementType::NormalHole)) {
    auto& hole = static_cast<EscapeTileContent_NormalHole&>(*content);
    int layer_color = 0;
    int layer_need = 0;
    // Example: with a limit of 5 and 3 men held back under the layer, room is 2; at 5 held back it
    // is 0 and the search moves on to the next hole.
    const bool layer_active = hole.IsSecondLayerActive(layer_color, layer_need);
    // While the layer is active its own capacity is kept for the layer's colour and the men already held back
    // take room, so that no more are held than the hole can count once the layer goes.
    const int room = layer_active ? hole.LimitCount() - hole.CollectedCountBeforeSecondLayerUnlock()
                                  : hole.RemainLimitCount();
    if (!hole.IsLimit() || hole.ColorId() != color_id || hole.State() == EscapeHoleState::Destroyed ||
        room <= 0) {
      continue;
    }
    hole_id = hole.GetContentId();
    if (layer_active) {
      hole.UpdateLimitCountIfNeed_WhenSecondLayerActive(action_id, man_id, true);
    } else {
      hole.UpdateLimitCountIfNeed(action_id, man_id, true);
    }
    return true;
  }
  hole_id = 0;
  return false;
}

// Returns true just once per hole: the Destroyed state set here makes later calls return false, as
// does a hole without a limit or with at least 1 left.
bool EscapeDataManager::TryDestroyLimitHole(int hole_id, int action_id) {
  EscapeTileContent_NormalHole& hole = RequireHole(hole_id);
  if (hole.State() == EscapeHoleState::Destroyed || !hole.IsLimit() || hole.RemainLimitCount() >= 1) {
    return false;
  }
  hole.DestroyWithLimitOver();
  // Covers are read after the destruction, so DestroyWithLimitOver has to leave them in place.
  // Listeners hear about the freed tiles first and about the hole last, when the whole footprint
  // is empty.
  for (const TileCoord& cover : hole.Covers()) {
    if (EscapeTileData* tile = MapData().TileDict().TryGetValue(cover)) {
      tile->RemoveContent();
    }
    listeners_.MapTileContentChangeListeners.ForEach([&](EscapeDataListener_MapTileContentChange& listener) {
      listener.OnTileContentRemoved(cover, hole);
    });
  }
  listeners_.HoleListeners.ForEach(
      [&](EscapeDataListener_Hole& listener) { listener.OnHoleLimitOverWillDestroyed(hole, action_id); });
  return true;
}

// Removes only the layer, and only once its need has reached exactly 0. The hole keeps its tiles
// and so no tile event is sent, unlike in TryDestroyLimitHole.
bool EscapeDataManager::TryDestroySecondLayerHole(int hole_id, int action_id) {
  EscapeTileContent_NormalHole& hole = RequireHole(hole_id);
  int layer_color = 0;
  int layer_need = 0;
  if (hole.State() == EscapeHoleState::Destroyed || !hole.IsSecondLayerActive(layer_color, layer_need) ||
      layer_need != 0) {
    return false;
  }
  hole.DestroySecondLayerWithLimitOver();
  listeners_.HoleListeners.ForEach([&](EscapeDataListener_Hole& listener) {
    listener.OnHoleSecondLayerOverWillDestroyed(hole, action_id);
  });
  return true;
}

// The id is passed on without a RequireHole check because with the carrier prop it belongs to a
// man.
void EscapeDataManager::NotifyHoleClicked(int hole_id, std::optional<PropType> prop_type) {
  listeners_.HoleListeners.ForEach(
      [&](EscapeDataListener_Hole& listener) { listener.OnHoleClicked(hole_id, prop_type); });
}

// Seats a man in the data, ahead of his animation. The seat follows from the order of the
// AddContent calls; seat_index is only compared with it, and a mismatch logs a warning without
// changing the outcome.
void EscapeDataManager::AddCollectToStation(int, int man_id, int station_index, int seat_index) {
  EscapeSubStationData& sub_station = RequireSubStation(station_index);
  const EscapeTileContent_Man& man = RequireMan(man_id);
  if (seat_index != sub_station.NextSeatIndex()) {
    Log::Warning("man ", man_id, " was given seat ", seat_index, " of sub-station ", station_index,
                 " but takes seat ", sub_station.NextSeatIndex());
  }
  // Has to run before AddContent, after which the sub-station is no longer empty. The first man
  // thus sets the stain colour, which holds until AddCollectStationToGoal empties the sub-station.
  if (sub_station.IsEmpty()) {
    sub_station.SetStainColorId(man.ColorId());
  }
  sub_station.AddContent(man_id);
}

// Man and sub-station both keep track of the move, so both are resolved before either is changed;
// an unknown id cannot leave them disagreeing.
void EscapeDataManager::SetManCollectByStationStart(int man_id, int station_index, int action_id) {
  IEscapeTileContentData& man = RequireContent(man_id);
  EscapeSubStationData& sub_station = RequireSubStation(station_index);
  man.SetOnStationCollectStart(action_id, station_index);
  sub_station.SetCollectingManStart(action_id, man_id);
}

void EscapeDataManager::SetManCollectByStationEnd(int man_id, int station_index, int action_id) {
  IEscapeTileContentData& man = RequireContent(man_id);
  EscapeSubStationData& sub_station = RequireSubStation(station_index);
  man.SetOnStationCollectEnd(action_id, station_index);
  sub_station.SetCollectingManEnd(action_id, man_id);
}

// Books the man and the score at once, before any animation. The bare RequireContent call is there
// to throw on an unknown id before the box is changed.
void EscapeDataManager::AddCollectMapToGoal(int, int man_id, int goal_id) {
  RequireContent(man_id);
  RequireGoal(goal_id).AddContent(man_id);
  OnGoalChanged_Data(GoalChangeFrom::MapContentToGoal, goal_id, 1);
}

// Lists the man as under way in the box until SetManCollectFromMapToGoalEnd takes him off again,
// so the two calls must come in pairs.
void EscapeDataManager::SetManCollectFromMapToGoalStart(int man_id, int goal_id, int action_id) {
  IEscapeTileContentData& man = RequireContent(man_id);
  EscapeGoalItemData& box = RequireGoal(goal_id);
  man.SetOnGoalCollectFromMapStart(action_id, goal_id);
  box.AddCollectingContent(man_id);
}

void EscapeDataManager::SetManCollectFromMapToGoalEnd(int man_id, int goal_id, int action_id) {
  IEscapeTileContentData& man = RequireContent(man_id);
  EscapeGoalItemData& box = RequireGoal(goal_id);
  man.SetOnGoalCollectFromMapEnd(action_id, goal_id);
  box.RemoveCollectingContent(man_id);
  OnGoalChanged_AnimEnd(GoalChangeFrom::MapContentToGoal, goal_id, 1);
}

// Moves men from a sub-station into a box and returns their ids, which the Start and End calls for
// the animation need. Score and event use collect_count rather than the size of the returned list,
// so the caller must ask for no more men than are seated.
std::vector<int> EscapeDataManager::AddCollectStationToGoal(int, int sub_station_index, int goal_id,
                                                            int collect_count) {
  EscapeSubStationData& sub_station = RequireSubStation(sub_station_index);
  EscapeGoalItemData& box = RequireGoal(goal_id);
  std::vector<int> man_ids = sub_station.PopOutContent(collect_count);
  box.AddContents(man_ids);
  // The stain is reset to -1 only when the last man has left; men who remain keep their colour on
  // the sub-station.
  if (sub_station.IsEmpty()) {
    sub_station.SetStainColorId(-1);
  }
  OnGoalChanged_Data(GoalChangeFrom::StationContentToGoal, goal_id, collect_count);
  return man_ids;
}

// This pair tracks the sub-station's side of the move; the men and the box are handled by the
// SetManCollectFromStationToGoal pair.
void EscapeDataManager::SetStationCollectOutToGoalStart(int, int station_id, int goal_id) {
  RequireSubStation(station_id).SetCollectToGoalStart(goal_id);
}

void EscapeDataManager::SetStationCollectOutToGoalEnd(int, int station_id, int goal_id) {
  RequireSubStation(station_id).SetCollectToGoalEnd(goal_id);
}

// Men are marked one after another, so an unknown id throws after those before it have been
// marked.
void EscapeDataManager::SetManCollectFromStationToGoalStart(int action_id, int station_id, int goal_id,
                                                            const std::vector<int>& man_ids) {
  EscapeGoalItemData& box = RequireGoal(goal_id);
  for (const int man_id : man_ids) {
    RequireContent(man_id).SetCollectFromStationToGoalStart(action_id, station_id, goal_id);
    box.AddCollectingContent(man_id);
  }
}

// Sends one event per man, whereas the data event covered them together: 3 men give a single
// OnGoalChanged_Data with count 3, then three OnGoalChanged_AnimEnd with count 1.
void EscapeDataManager::SetManCollectFromStationToGoalEnd(int action_id, int station_id, int goal_id,
                                                          const std::vector<int>& man_ids) {
  EscapeGoalItemData& box = RequireGoal(goal_id);
  for (const int man_id : man_ids) {
    RequireContent(man_id).SetCollectFromStationToGoalEnd(action_id, station_id, goal_id);
    box.RemoveCollectingContent(man_id);
    OnGoalChanged_AnimEnd(GoalChangeFrom::StationContentToGoal, goal_id, 1);
  }
}

// Fills the box and raises the score, but takes the man from no sub-station.
void EscapeDataManager::ReviveCollectManFromStationToGoal(int man_id, int goal_id) {
  RequireContent(man_id);
  RequireGoal(goal_id).AddContent(man_id);
  OnGoalChanged_Data(GoalChangeFrom::ReviveStationToGoal, goal_id, 1);
}

// The box is resolved before the man leaves the fail pool, so an unknown goal id cannot lose him.
void EscapeDataManager::AddFailPoolToGoal(int man_id, int goal_id) {
  RequireContent(man_id);
  EscapeGoalItemData& box = RequireGoal(goal_id);
  fail_data_.RemoveContent(man_id);
  box.AddContent(man_id);
  OnGoalChanged_Data(GoalChangeFrom::ReviveDeadPoolToGoal, goal_id, 1);
}

// Ends both kinds of revive, reusing the station-to-goal end with action 0 and station -1 in place
// of real ids. The box's collecting list is left alone, since the revive methods put nobody on it.
// Pass the same from value as the data event carried.
void EscapeDataManager::SetReviveManToGoalEnd(int man_id, int goal_id, GoalChangeFrom from) {
  RequireContent(man_id).SetCollectFromStationToGoalEnd(0, -1, goal_id);
  OnGoalChanged_AnimEnd(from, goal_id, 1);
}

// Puts the man in the fail pool, from which AddFailPoolToGoal can later take him.
void EscapeDataManager::AddFailCollectInfo(int action_id, int man_id) {
  RequireContent(man_id);
  fail_data_.AddContent(action_id, man_id);
}

void EscapeDataManager::SetManCollectFailStart(int man_id, int action_id) {
  RequireContent(man_id).SetCollectFailStart(action_id);
}

void EscapeDataManager::SetManCollectFailEnd(int man_id, int action_id) {
  RequireContent(man_id).SetCollectFailEnd(action_id);
}

// The score goes up before the listeners run, so they already read the new total.
void EscapeDataManager::OnGoalChanged_Data(GoalChangeFrom from, int goal_id, int count) {
  GoalData().AddScore(count);
  listeners_.GoalChangeListeners.ForEach(
      [&](EscapeDataListener_GoalChange& listener) { listener.OnGoalChanged_Data(from, goal_id, count); });
}

// Leaves the score alone: it was counted when the data changed, and adding it here would count
// each man twice.
void EscapeDataManager::OnGoalChanged_AnimEnd(GoalChangeFrom from, int goal_id, int count) {
  listeners_.GoalChangeListeners.ForEach(
      [&](EscapeDataListener_GoalChange& listener) { listener.OnGoalChanged_AnimEnd(from, goal_id, count); });
}

// Marks the boxes that will leave and puts the lane in Turning; the boxes themselves move in
// SetGoalTurnOutEnd. With an empty detail the lane keeps its state, so it cannot get stuck in
// Turning.
void EscapeDataManager::SetGoalTurnOutStart(int, int group_id,
                                            const std::vector<ItemTurnOutCalculateInfo>& detail) {
  if (detail.empty()) {
    return;
  }
  EscapeGoalGroupData& lane = GoalData().Item(group_id);
  // Only boxes that leave, alone or through a link, are marked; entries in other states are passed
  // over.
  for (const ItemTurnOutCalculateInfo& entry : detail) {
    if (entry.State == ItemTurnState::Remove || entry.State == ItemTurnState::Remove_linked) {
      entry.ItemData->SetTurningOut();
    }
  }
  lane.SetState(EscapeGoalGroupState::Turning);
}

// Must follow the update of the lane, because Count() decides between Empty and Idle and has to
// reflect the boxes that are left.
void EscapeDataManager::SetLaneStateAfterTurnOut(int lane_id) {
  EscapeGoalGroupData& lane = GoalData().Item(lane_id);
  lane.SetState(lane.Count() == 0 ? EscapeGoalGroupState::Empty : EscapeGoalGroupState::Idle);
}

void EscapeDataManager::SetGoalTurnOutEnd(int action_id, int group_id,
                                          const std::vector<ItemTurnOutCalculateInfo>& detail) {
  GoalData().UpdateTurnoutData(action_id, group_id, detail, listeners_.BoxLayoutChangeListener);
  SetLaneStateAfterTurnOut(group_id);
}

// Marks every linked box still present and sets all lanes of the link to Turning. Box ids that no
// longer resolve are skipped rather than thrown on.
void EscapeDataManager::SetGoalLinkTurnOutStart(int, int link_id) {
  const LinkGroup& link = GoalData().GetLinkGroup(link_id);
  for (const int item_id : link.ItemIds()) {
    if (EscapeGoalItemData* item = GoalData().GoalItem(item_id)) {
      item->SetTurningOutWithLink();
    }
  }
  for (const int lane_id : link.GroupIds()) {
    GoalData().Item(lane_id).SetState(EscapeGoalGroupState::Turning);
  }
}

// Applies the turn-out to all lanes of the link, settles their states and only then removes the
// link, to which the local reference points.
void EscapeDataManager::SetGoalLinkTurnOutEnd(int action_id, int link_id,
                                              const CalculateTurnInfoResult& detail) {
  const LinkGroup& link = GoalData().GetLinkGroup(link_id);
  // A copy of its own, so the loop after the update does not depend on what the update does to the
  // link.
  const std::vector<int> lane_ids = link.GroupIds();
  GoalData().UpdateLinkedTurnoutData(action_id, link, detail, listeners_.BoxLayoutChangeListener);
  for (const int lane_id : lane_ids) {
    SetLaneStateAfterTurnOut(lane_id);
  }
  GoalData().RemoveLink(link_id);
}

// Throws on the first occupied tile. A coordinate without a tile counts as free, matching the
// placing loops, which skip it.
void EscapeDataManager::RequireFreeTiles(const std::vector<TileCoord>& covers) const {
  for (const TileCoord& cover : covers) {
    const EscapeTileData* tile = MapData().TileDict().TryGetValue(cover);
    if (tile != nullptr && tile->ContentData() != nullptr) {
      Log::Error("tile ", cover.ToString(), " already holds content ", tile->ContentData()->GetContentId());
      throw PuzzleError("state err");
    }
  }
}

// Registers the content by id and points its tiles at it. Callers check the tiles first, as
// nothing is checked here.
void EscapeDataManager::PlaceOnBoard(std::shared_ptr<IEscapeTileContentData> content) {
  // Taken before the move, after which content is null. The reference and the tiles' raw pointers
  // are good only as long as the map data keeps the object alive.
  IEscapeTileContentData& placed = *content;
  MapData().AddTileContent(std::move(content));
  for (const TileCoord& cover : placed.Covers()) {
    if (EscapeTileData* tile = MapData().TileDict().TryGetValue(cover)) {
      tile->InitContent(&placed);
    }
  }
}

void EscapeDataManager::AddContentsFromEntrance(
    const std::vector<std::shared_ptr<EscapeTileContent_Man>>& men, int) {
  // All men are checked before the first is placed, so a blocked third man leaves the board as it
  // was. The check sees only the board, so the new men must not overlap one another.
  for (const auto& man : men) {
    RequireFreeTiles(man->Covers());
  }
  for (const auto& man : men) {
    PlaceOnBoard(man);
    // Sent right after each placement: at the first event, the men that follow are not on the
    // board yet.
    listeners_.MapTileContentChangeListeners.ForEach([&](EscapeDataListener_MapTileContentChange& listener) {
      listener.OnTileContentAdded(man->Cover(), *man);
    });
  }
}

// Fills the tiles given in covers instead of asking the wood for its own, which is why
// PlaceOnBoard is not used.
void EscapeDataManager::AddContentsFromManWood(const std::vector<TileCoord>& covers,
                                               const std::shared_ptr<EscapeTileContent_Wood>& wood) {
  RequireFreeTiles(covers);
  MapData().AddTileContent(wood);
  for (const TileCoord& cover : covers) {
    if (EscapeTileData* tile = MapData().TileDict().TryGetValue(cover)) {
      tile->InitContent(wood.get());
    }
  }
  // All tiles are filled before the first event, and each listener gets the full list of tiles
  // before the next listener is called.
  listeners_.MapTileContentChangeListeners.ForEach([&](EscapeDataListener_MapTileContentChange& listener) {
    for (const TileCoord& cover : covers) {
      listener.OnTileContentAdded(cover, *wood);
    }
  });
}

// Creates one man of the given colour on a single tile and returns him. The tile is checked first,
// so a blocked tile uses up no content id.
EscapeTileContent_Man& EscapeDataManager::AddContentsFromMultiManGroup(int, const TileCoord& coord,
                                                                       int color_id) {
  RequireFreeTiles({coord});
  auto man = std::make_shared<EscapeTileContent_Man>(EscapeGameDefine::MapContentIdGenerate());
  man->InitFromMultiGroup(coord, color_id);
  EscapeTileContent_Man& placed = *man;
  PlaceOnBoard(std::move(man));
  listeners_.MapTileContentChangeListeners.ForEach(
      [&](EscapeDataListener_MapTileContentChange& listener) { listener.OnTileContentAdded(coord, placed); });
  return placed;
}

// Ids of other content types are ignored, while an id without content throws.
void EscapeDataManager::SetHiddenManShown(const std::vector<int>& man_ids) {
  for (const int man_id : man_ids) {
    IEscapeTileContentData& content = RequireContent(man_id);
    if (content.GetContentType() == MapElementType::Man) {
      static_cast<EscapeTileContent_Man&>(content).UnHidden();
    }
  }
}

// Both holes are resolved before either changes, so a bad id cannot spend the key and leave the
// lock closed.
void EscapeDataManager::SetLockHoleUnlocked(int key_hole_id, int lock_hole_id) {
  EscapeTileContent_NormalHole& key_hole = RequireHole(key_hole_id);
  EscapeTileContent_NormalHole& lock_hole = RequireHole(lock_hole_id);
  key_hole.ClearKey();
  lock_hole.ClearLock();
}

// Takes one step off each listed hole; an id listed twice loses two.
void EscapeDataManager::DecreaseHoleIceLock(const std::vector<int>& hole_ids) {
  for (const int hole_id : hole_ids) {
    RequireHole(hole_id).DecreaseIceLock(1);
  }
}

// The first prepared prop wins: until it is used or unset, further calls do nothing and send no
// event, even for another type.
void EscapeDataManager::SetPreparedProp(PropType type) {
  if (game_state_data_.TryGetPreparedProp()) {
    return;
  }
  game_state_data_.SetPreparedProp(type);
  listeners_.PropActionListeners.ForEach(
      [&](EscapeDataListener_PropAction& listener) { listener.OnPropPrepared(type); });
}

// Reads the type before clearing it, since the event still needs it. Listeners are told only of a
// manual cancel; other resets are silent.
void EscapeDataManager::UnsetPreparedProp(bool manual_cancel) {
  const std::optional<PropType> prepared = game_state_data_.TryGetPreparedProp();
  if (!prepared) {
    return;
  }
  game_state_data_.UnsetPreparedProp();
  if (manual_cancel) {
    listeners_.PropActionListeners.ForEach(
        [&](EscapeDataListener_PropAction& listener) { listener.OnPropManualCancelPrepare(*prepared); });
  }
}

// Clears whatever is prepared without comparing types, so it also works for a prop that was never
// prepared.
void EscapeDataManager::SetUsedProp(PropType type) {
  game_state_data_.UnsetPreparedProp();
  listeners_.PropActionListeners.ForEach(
      [&](EscapeDataListener_PropAction& listener) { listener.OnPropUsed(type); });
}

// Only passes the count on to the listeners; no stock is kept here.
void EscapeDataManager::AddPropCount(PropType type, int count) {
  listeners_.PropActionListeners.ForEach(
      [&](EscapeDataListener_PropAction& listener) { listener.OnAddProp(type, count); });
}

// Offset 0: a prop entered at level 10 is reported at level 10.
std::optional<int> EscapeDataManager::TryPropUnlock(int level, const UnlockTable& prop_unlock_level,
                                                    int& cur_prop_unlock_lv) {
  return TryUnlock(level, prop_unlock_level, cur_prop_unlock_lv, 0);
}

// Offset 1: a feature entered at level 9 is reported at level 10, one level after its table entry.
std::optional<int> EscapeDataManager::TryFeatureUnlock(int level, const UnlockTable& gameplay_unlocked,
                                                       int& cur_feature_unlock_lv) {
  return TryUnlock(level, gameplay_unlocked, cur_feature_unlock_lv, 1);
}

}  // namespace escape
