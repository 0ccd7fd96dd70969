/*
 * Follows a man through one state value, which the events write and the questions read. The spawn
 * and collect events do not check the state they replace, so callers must send each Start before
 * its End and in the right order; SetBufLocked is the one that checks. A man counts as on the map
 * only while Idle or BufLocked, so he leaves it as soon as a collect event starts. Two answers
 * compare states by enum order, so reordering EscapeManState changes them.
 */
#include "puzzle/model/EscapeTileContent_Man.h"

#include "platform/core/Log.h"
#include "puzzle/model/PuzzleError.h"

namespace escape {

using platform::Log;

// The flags are not touched, so the entrance and group paths rely on a newly built man for hidden_
// and is_inverse_wood_ to be false.
void EscapeTileContent_Man::Place(const TileCoord& cover, int color_id, EscapeManState state) {
  SetCovers({cover});
  color_id_ = color_id;
  state_ = state;
}

void EscapeTileContent_Man::Init(const TileCoord& cover, const MapElementProperty& property) {
  Place(cover, property.Value, EscapeManState::Idle);
  hidden_ = property.Hidden;
  is_inverse_wood_ = property.InverseWood;
  is_from_entrance_ = false;
}

void EscapeTileContent_Man::InitFromEntrance(const TileCoord& cover, int color_id) {
  Place(cover, color_id, EscapeManState::None);
  is_from_entrance_ = true;
}

void EscapeTileContent_Man::InitFromMultiGroup(const TileCoord& cover, int color_id) {
  Place(cover, color_id, EscapeManState::Idle);
}

void EscapeTileContent_Man::SetSpawnFromEntranceStart(int) {
  // With None he is neither attached to the map nor collectable on it until the end event makes
  // him Idle.
  state_ = EscapeManState::None;
}
void EscapeTileContent_Man::SetSpawnFromEntranceEnd(int) {
  state_ = EscapeManState::Idle;
}
void EscapeTileContent_Man::SetSpawnFromMultiGroupEnd() {
  state_ = EscapeManState::Idle;
}

void EscapeTileContent_Man::SetBufLocked(MapBufType buf_type, bool locked) {
  // Both permitted changes return early, so locking twice, or unlocking a man who is already
  // running, reaches the throw with the state unchanged.
  if (locked && state_ == EscapeManState::Idle) {
    state_ = EscapeManState::BufLocked;
    return;
  }
  if (!locked && state_ == EscapeManState::BufLocked) {
    state_ = EscapeManState::Idle;
    return;
  }
  Log::Error("SetBufLocked ", MapBufTypeName(buf_type), " lock=", locked ? "True" : "False",
             ". but curState = ", EscapeManStateName(state_));
  throw PuzzleError("state err");
}

bool EscapeTileContent_Man::IsAttachedToMap() const {
  return state_ == EscapeManState::Idle || state_ == EscapeManState::BufLocked;
}

bool EscapeTileContent_Man::IsCollectableOnMap(int target_color, bool ignore_hidden) const {
  // Ignoring hidden lifts this test alone: the man must still be Idle and of the target colour, so
  // a BufLocked man is refused either way.
  if (hidden_ && !ignore_hidden) {
    return false;
  }
  return state_ == EscapeManState::Idle && target_color == color_id_;
}

bool EscapeTileContent_Man::IsCollectableToGoal(int& goal_color) const {
  // The colour is written even when the answer is no, so callers must go by the return value.
  goal_color = color_id_;
  // BufLocked is excluded by name because the order comparison alone does not express it.
  return state_ < EscapeManState::CollectingStationToGoal && state_ != EscapeManState::BufLocked;
}

bool EscapeTileContent_Man::IsCollectableToStation(int& station_color) const {
  station_color = color_id_;
  // Strictly less, so the answer turns to no once SetOnStationCollectStart has run.
  return state_ < EscapeManState::CollectRunningToStation;
}

void EscapeTileContent_Man::SetOnMapCollectStart(int, int) {
  state_ = EscapeManState::CollectRunningToHole;
}
void EscapeTileContent_Man::SetOnMapCollectEnd(int, int) {
  state_ = EscapeManState::CollectEnterInHole;
}
void EscapeTileContent_Man::SetOnStationCollectStart(int, int) {
  state_ = EscapeManState::CollectRunningToStation;
}
void EscapeTileContent_Man::SetOnStationCollectEnd(int, int) {
  state_ = EscapeManState::IdleOnStation;
}
void EscapeTileContent_Man::SetOnGoalCollectFromMapStart(int, int) {
  state_ = EscapeManState::CollectingMapToGoal;
}
void EscapeTileContent_Man::SetOnGoalCollectFromMapEnd(int, int) {
  state_ = EscapeManState::Collected;
}
void EscapeTileContent_Man::SetCollectFromStationToGoalStart(int, int, int) {
  state_ = EscapeManState::CollectingStationToGoal;
}
void EscapeTileContent_Man::SetCollectFromStationToGoalEnd(int, int, int) {
  state_ = EscapeManState::Collected;
}
void EscapeTileContent_Man::SetCollectFailStart(int) {
  state_ = EscapeManState::CollectFailStart;
}
void EscapeTileContent_Man::SetCollectFailEnd(int) {
  state_ = EscapeManState::CollectFailEnd;
}

}  // namespace escape
