/*
 * Stores the level state, prepared prop and fail cause as plain fields; a change is taken whatever
 * the previous state was, so the order of changes rests with the caller.
 */
#include "puzzle/model/EscapeGameStateData.h"

namespace escape {

bool EscapeGameStateData::IsAlreadyFailOrSuccess() const {
  return state_ == EscapeGameState::RunningButWillFail || state_ == EscapeGameState::FailWaitRevive ||
         state_ == EscapeGameState::Failed || state_ == EscapeGameState::Success;
}

void EscapeGameStateData::SetPreparedProp(PropType type) {
  prepared_prop_ = type;
  is_prop_prepared_ = true;
}

void EscapeGameStateData::UnsetPreparedProp() {
  // Money is only the resting value here; is_prop_prepared_ alone decides whether a prop is
  // reported.
  prepared_prop_ = PropType::Money;
  is_prop_prepared_ = false;
}

std::optional<PropType> EscapeGameStateData::TryGetPreparedProp() const {
  return is_prop_prepared_ ? std::optional<PropType>(prepared_prop_) : std::nullopt;
}

void EscapeGameStateData::ChangeState_FailWaitRevive(GameFailType fail_type) {
  fail_type_ = fail_type;
  state_ = EscapeGameState::FailWaitRevive;
}

}  // namespace escape
