/*
 * Files each click action id under what it was used for, so that a holder of the id alone can ask
 * whether a prop was behind it.
 */
#include "puzzle/seam/InputActionInfoRecorder.h"

namespace escape {

void InputActionInfoRecorder::RecordHole_NormalClick(int action_id, int) {
  action_types_[action_id] = InputActionType::NormalClickHole;
}

void InputActionInfoRecorder::Record_PropUfo(int action_id, int) {
  action_types_[action_id] = InputActionType::Prop_Ufo;
}

void InputActionInfoRecorder::Record_PropRainbow(int action_id, int) {
  action_types_[action_id] = InputActionType::Prop_Rainbow;
}

void InputActionInfoRecorder::Record_ReviveUfo(int action_id) {
  action_types_[action_id] = InputActionType::Revive_AutoUfo;
}

bool InputActionInfoRecorder::IsActionConsiderPropUse(int action_id) const {
  const auto found = action_types_.find(action_id);
  // find adds no entry for an unknown id; operator[] would add one reading as Prop_Rainbow, the
  // enum's zero.
  return found != action_types_.end() && found->second != InputActionType::NormalClickHole;
}

}  // namespace escape
