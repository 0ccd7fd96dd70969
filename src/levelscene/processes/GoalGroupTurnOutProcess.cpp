/*
 * Plays one lane's turn-out as a tween sequence and reports its end through on_end, which a killed
 * process does not call.
 */
#include "levelscene/processes/GoalGroupTurnOutProcess.h"

#include "levelscene/views/EscapeGoalGroupMono.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"

namespace escape {

GoalGroupTurnOutProcess::GoalGroupTurnOutProcess(EscapeGoalMono* goal, int lane_id,
                                                 std::vector<ItemTurnOutCalculateInfo> plans)
    : goal_(goal), lane_id_(lane_id), plans_(std::move(plans)) {}

void GoalGroupTurnOutProcess::Start(std::function<void()> on_end) {
  // Kill before Start also leads here, so nothing plays.
  if (done_) {
    return;
  }
  EscapeGoalGroupMono* lane = goal_ != nullptr ? goal_->GetGroup(lane_id_) : nullptr;
  if (lane == nullptr) {
    platform::Log::Error("GoalGroupTurnOutProcess: lane ", lane_id_, " has no view");
    // Without a lane view the process ends at once, so the caller can move on.
    done_ = true;
    if (on_end) {
      on_end();
    }
    return;
  }
  sequence_ = lane->PlayTurnOut(plans_, false);
  sequence_->OnComplete([this, on_end = std::move(on_end)] {
    if (done_) {
      return;
    }
    done_ = true;
    sequence_.reset();
    if (on_end) {
      on_end();
    }
  });
}

void GoalGroupTurnOutProcess::Kill() {
  // Set before the sequence is killed, so a completion fired by the kill finds it and stays
  // silent.
  done_ = true;
  if (sequence_ != nullptr) {
    sequence_->Kill();
    sequence_.reset();
  }
}

}  // namespace escape
