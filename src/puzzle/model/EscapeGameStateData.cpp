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
  prepared_prop_ = PropType::Money;
  is_prop_prepared_ = false;
}

bool EscapeGameStateData::TryGetPreparedProp(PropType& type) const {
  type = is_prop_prepared_ ? prepared_prop_ : PropType::Money;
  return is_prop_prepared_;
}

void EscapeGameStateData::ChangeState_FailWaitRevive(GameFailType fail_type) {
  fail_type_ = fail_type;
  state_ = EscapeGameState::FailWaitRevive;
}

}  // namespace escape
