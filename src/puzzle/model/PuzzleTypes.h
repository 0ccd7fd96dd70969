#pragma once

#include <string_view>

namespace escape {

// Kind of a level-document tile and of a board content. 6 to 9 are unused; any other value is no tile.
enum class MapElementType {
  None = 0,
  Empty = 1,
  Man = 2,
  Wood = 3,
  Entrance = 4,
  UpDownBarrier = 5,
  NormalHole = 10
};

// Side toward which an entrance releases its men.
enum class MapDirection { None = 0, Left = 1, Top = 2, Right = 3, Bottom = 4 };

enum class MapBufType { None = 0, Ice = 1, ManBomb = 2 };

// A state "comes before" another when its number is smaller; the collectability tests rely on it.
enum class EscapeManState {
  None = 0,
  Idle = 1,
  BufLocked = 2,
  CollectRunningToHole = 3,
  CollectEnterInHole = 4,
  CollectRunningToStation = 5,
  IdleOnStation = 6,
  CollectingStationToGoal = 7,
  CollectingMapToGoal = 8,
  CollectFailStart = 9,
  CollectFailEnd = 10,
  Collected = 11,
};

enum class EscapeHoleState { Idle = 0, Collecting = 1, Destroyed = 2 };
enum class EscapeTileState { Idle = 0, HasObject = 1 };
enum class EscapeSubStationState { Idle = 0, Collecting_In = 1, Collecting_Out = 2 };

enum class EscapeGameState {
  None = 0,
  Running = 1,
  RunningButWillFail = 2,
  FailWaitRevive = 3,
  Failed = 4,
  Reviving = 5,
  Success = 6,
};

enum class GameFailType {
  CollectDead = 0,
  AllHoleBlocked = 1,
  BombFire = 2,
  AllHoleBlockedByBarrier = 3,
  ManBomb = 4
};

// Where men reaching a goal box come from.
enum class GoalChangeFrom {
  MapContentToGoal = 0,
  StationContentToGoal = 1,
  ReviveStationToGoal = 2,
  ReviveDeadPoolToGoal = 3
};

enum class EscapeGoalGroupState { Idle = 0, Turning = 1, Empty = 2 };
enum class EscapeGoalItemState { Idle = 0, Collecting = 1, TurningOut = 2, Destroyed = 3 };

// Plan of one box in a turn-out.
enum class ItemTurnState { None = 0, Remove = 1, Remove_linked = 2, Stay = 3 };
// Which boxes a turn-out calculation may turn out or move: all, linked ones only, unlinked ones only.
enum class CalculateWillTurnInfoFlag { All = 0, LinkedOnly = 1, NonLinkedOnly = 2 };

constexpr std::string_view MapElementTypeName(MapElementType type) {
  switch (type) {
    case MapElementType::None:
      return "None";
    case MapElementType::Empty:
      return "Empty";
    case MapElementType::Man:
      return "Man";
    case MapElementType::Wood:
      return "Wood";
    case MapElementType::Entrance:
      return "Entrance";
    case MapElementType::UpDownBarrier:
      return "UpDownBarrier";
    case MapElementType::NormalHole:
      return "NormalHole";
  }
  return "None";
}

constexpr std::string_view MapBufTypeName(MapBufType type) {
  switch (type) {
    case MapBufType::None:
      return "None";
    case MapBufType::Ice:
      return "Ice";
    case MapBufType::ManBomb:
      return "ManBomb";
  }
  return "None";
}

constexpr std::string_view EscapeManStateName(EscapeManState state) {
  switch (state) {
    case EscapeManState::None:
      return "None";
    case EscapeManState::Idle:
      return "Idle";
    case EscapeManState::BufLocked:
      return "BufLocked";
    case EscapeManState::CollectRunningToHole:
      return "CollectRunningToHole";
    case EscapeManState::CollectEnterInHole:
      return "CollectEnterInHole";
    case EscapeManState::CollectRunningToStation:
      return "CollectRunningToStation";
    case EscapeManState::IdleOnStation:
      return "IdleOnStation";
    case EscapeManState::CollectingStationToGoal:
      return "CollectingStationToGoal";
    case EscapeManState::CollectingMapToGoal:
      return "CollectingMapToGoal";
    case EscapeManState::CollectFailStart:
      return "CollectFailStart";
    case EscapeManState::CollectFailEnd:
      return "CollectFailEnd";
    case EscapeManState::Collected:
      return "Collected";
  }
  return "None";
}

// The document's integer kind as a board kind; values that are no board tile give None.
constexpr MapElementType ToMapElementType(int value) {
  switch (value) {
    case 1:
      return MapElementType::Empty;
    case 2:
      return MapElementType::Man;
    case 3:
      return MapElementType::Wood;
    case 4:
      return MapElementType::Entrance;
    case 5:
      return MapElementType::UpDownBarrier;
    case 10:
      return MapElementType::NormalHole;
    default:
      return MapElementType::None;
  }
}

}  // namespace escape
