/*
 * Seated men form a stack popped from the back, while two separate records, the ids flying in and
 * a count of flights out, decide the state.
 */
#include "puzzle/model/EscapeSubStationData.h"

#include <algorithm>

#include "puzzle/model/PuzzleError.h"

namespace escape {

std::vector<int> EscapeSubStationData::PopOutContent(int collect_count) {
  if (collect_count < 0 || collect_count > UsedSeatCount()) {
    throw PuzzleError("bounds overflow");
  }
  // Seats {4, 7, 9} with a count of 2 give {7, 9} and keep {4}. The copy must come before the
  // erase, which destroys the range.
  const auto first = seats_.end() - collect_count;
  std::vector<int> popped(first, seats_.end());
  seats_.erase(first, seats_.end());
  return popped;
}

EscapeSubStationState EscapeSubStationData::State() const {
  if (!in_collecting_man_id_set_.Empty()) {
    return EscapeSubStationState::Collecting_In;
  }
  return out_flight_count_ > 0 ? EscapeSubStationState::Collecting_Out : EscapeSubStationState::Idle;
}

void EscapeSubStationData::SetCollectingManStart(int, int man_id) {
  in_collecting_man_id_set_.Insert(man_id);
}

void EscapeSubStationData::SetCollectingManEnd(int, int man_id) {
  in_collecting_man_id_set_.Erase(man_id);
}

void EscapeSubStationData::SetCollectToGoalEnd(int) {
  // Held at 0, since a negative count would hide the next flight out from State.
  out_flight_count_ = std::max(0, out_flight_count_ - 1);
}

}  // namespace escape
