/*
 * Makes each tap or revive on the level, runs the process ends it causes and judges the model as
 * it goes. A public step acts first, checks once if ends are pending, then passes RunEnds to the
 * level's own Settle as a callback and checks again when that returns. Failures go to broken_,
 * where the first one stays, so once something has broken each later step returns false too.
 */
#include "LevelPlayer.h"

#include "ModelInvariants.h"
#include "puzzle/services/EscapeReviveService.h"

namespace escape::test {

std::vector<EndOrder> AllEndOrders() {
  return {{"next step", ProcessEndMode::NextStep, 0},  {"inside start", ProcessEndMode::InsideStart, 0},
          {"newest first", ProcessEndMode::Manual, 0}, {"shuffled 1", ProcessEndMode::Manual, 1},
          {"shuffled 2", ProcessEndMode::Manual, 2},   {"shuffled 3", ProcessEndMode::Manual, 3}};
}

LevelPlayer::LevelPlayer(RuleLevel& level, const EndOrder& order)
    : level_(level), order_(order), shuffle_(order.Seed) {}

bool LevelPlayer::TapAndSettle(int content_id) {
  ++tap_count_;
  const std::string tap = "tap " + std::to_string(tap_count_) + " on " + std::to_string(content_id);
  // Tap stands first in the condition, so the tap is made even after an earlier failure; just the
  // new message is dropped then.
  if (!level_.Tap(content_id) && broken_.empty()) {
    broken_ = tap + ": the reply did not come exactly once";
  }
  CheckMidway(tap);
  Settle(tap);
  return broken_.empty();
}

bool LevelPlayer::ReviveAndSettle() {
  const std::string revive = "revive " + std::to_string(++revive_count_);
  LevelSceneDouble& scene = level_.Scene();
  scene.SetInteractEnable(false, "wait_revive");
  int completions = 0;
  level_.Rules().Revive().PostRevive([&scene, &completions] {
    ++completions;
    scene.SetInteractEnable(true, "wait_revive");
  });
  CheckMidway(revive);
  Settle(revive);
  // Counted after Settle, so a completion that comes with one of the process ends is included.
  if (completions != 1 && broken_.empty()) {
    broken_ = revive + ": the completion came " + std::to_string(completions) + " times";
  }
  return broken_.empty();
}

void LevelPlayer::Settle(const std::string& step) {
  int round = 0;
  level_.Settle([this, &step, &round] { RunEnds(step + ", round " + std::to_string(++round)); });
  Check(step + ", settled");
}

void LevelPlayer::RunEnds(const std::string& step) {
  ProcessDriver& processes = level_.Processes();
  int end_count = 0;
  // The count is read anew each turn, so processes started by an end are run in the same round.
  while (processes.PendingCount() > 0) {
    const std::string end = step + ", end " + std::to_string(++end_count);
    if (order_.Mode == ProcessEndMode::NextStep) {
      processes.Step();
    } else if (order_.Seed == 0) {
      processes.EndPending(processes.PendingCount() - 1);
    } else {
      // Both bounds are inclusive: with 3 pending the draw is 0, 1 or 2. The loop condition keeps
      // the count above 0, so the subtraction cannot wrap.
      processes.EndPending(
          std::uniform_int_distribution<std::size_t>(0, processes.PendingCount() - 1)(shuffle_));
    }
    CheckMidway(end);
  }
}

void LevelPlayer::CheckMidway(const std::string& step) {
  // With no end pending the model is judged at rest, which it only is once the level's tasks have had their
  // time: a failure shows its screen at its next poll. Settle checks then.
  if (level_.Processes().PendingCount() > 0) {
    Check(step);
  }
}

void LevelPlayer::Check(const std::string& step) {
  if (!broken_.empty()) {
    return;
  }
  const std::vector<std::string> broken = ModelInvariants::Check(level_);
  if (!broken.empty()) {
    broken_ = step + ": " + broken.front();
  }
}

}  // namespace escape::test
