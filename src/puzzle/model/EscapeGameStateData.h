#pragma once

#include <optional>

#include "playerdata/PropType.h"
#include "puzzle/model/PuzzleTypes.h"

namespace escape {

// Where the level stands, which prop is prepared and the cause of the latest failure.
class EscapeGameStateData {
 public:
  EscapeGameState State() const { return state_; }
  GameFailType RecentFailType() const { return fail_type_; }

  // A tap on the board is taken only while Running.
  bool IsUserActionConsiderValid() const { return state_ == EscapeGameState::Running; }
  bool IsAlreadyFailOrSuccess() const;

  void SetPreparedProp(PropType type);
  void UnsetPreparedProp();
  // The prepared prop, if any.
  std::optional<PropType> TryGetPreparedProp() const;

  void ChangeState_Running() { state_ = EscapeGameState::Running; }
  void ChangeState_WillFail() { state_ = EscapeGameState::RunningButWillFail; }
  void ChangeState_FailWaitRevive(GameFailType fail_type);
  void ChangeState_Reviving() { state_ = EscapeGameState::Reviving; }
  void ChangeState_Succ() { state_ = EscapeGameState::Success; }

 private:
  EscapeGameState state_ = EscapeGameState::None;
  PropType prepared_prop_ = PropType::Money;
  bool is_prop_prepared_ = false;
  GameFailType fail_type_ = GameFailType::CollectDead;
};

}  // namespace escape
