#include "LevelPlayer.h"

#include "ModelInvariants.h"

namespace escape::test {

std::vector<EndOrder> AllEndOrders() {
  return {{"next step", ProcessEndMode::NextStep, 0},
          {"inside start", ProcessEndMode::InsideStart, 0},
          {"newest first", ProcessEndMode::Manual, 0},
          {"shuffled 1", ProcessEndMode::Manual, 1},
          {"shuffled 2", ProcessEndMode::Manual, 2},
          {"shuffled 3", ProcessEndMode::Manual, 3}};
}

LevelPlayer::LevelPlayer(RuleLevel& level, const EndOrder& order)
    : level_(level), order_(order), shuffle_(order.Seed) {}

bool LevelPlayer::TapAndSettle(int content_id) {
  ++tap_count_;
  const std::string tap = "tap " + std::to_string(tap_count_) + " on " + std::to_string(content_id);
  if (!level_.Tap(content_id) && broken_.empty()) {
    broken_ = tap + ": the reply did not come exactly once";
  }
  CheckAfter(tap);
  ProcessDriver& processes = level_.Processes();
  int end_count = 0;
  while (processes.PendingCount() > 0) {
    const std::string step = tap + ", end " + std::to_string(++end_count);
    if (order_.Mode == ProcessEndMode::NextStep) {
      processes.Step();
    } else if (order_.Seed == 0) {
      processes.EndPending(processes.PendingCount() - 1);
    } else {
      processes.EndPending(std::uniform_int_distribution<std::size_t>(0, processes.PendingCount() - 1)(shuffle_));
    }
    CheckAfter(step);
  }
  return broken_.empty();
}

void LevelPlayer::CheckAfter(const std::string& step) {
  if (!broken_.empty()) {
    return;
  }
  const std::vector<std::string> broken = ModelInvariants::Check(level_);
  if (!broken.empty()) {
    broken_ = step + ": " + broken.front();
  }
}

}  // namespace escape::test
