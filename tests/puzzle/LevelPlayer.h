#pragma once

#include <random>
#include <string>
#include <vector>

#include "RuleLevel.h"

namespace escape::test {

// How the process ends of a played level run.
struct EndOrder {
  std::string Name;
  ProcessEndMode Mode = ProcessEndMode::NextStep;
  // Manual only: 0 runs the newest end first; any other value shuffles the ends with that seed.
  unsigned Seed = 0;
};

// The orders every whole-level test plays in: each completion mode of the doubles, and shuffled ends.
std::vector<EndOrder> AllEndOrders();

// Plays taps and revives on a level and runs the ends they cause in one order, checking the model's
// invariants after the tap and after every end, and lets the level's tasks run between steps as game time
// goes on. The first broken invariant is kept with the step it broke at.
class LevelPlayer {
 public:
  LevelPlayer(RuleLevel& level, const EndOrder& order);

  // Taps the content, then settles the board. False when the reply did not come exactly once or an invariant
  // broke.
  bool TapAndSettle(int content_id);
  // The level scene's revive from the fail screen ("wait_revive" locked until the completion), then settles
  // the board. False when the completion did not come exactly once or an invariant broke.
  bool ReviveAndSettle();
  // Empty while every invariant held.
  const std::string& Broken() const { return broken_; }
  int TapCount() const { return tap_count_; }

 private:
  void Settle(const std::string& step);
  void RunEnds(const std::string& step);
  void CheckMidway(const std::string& step);
  void Check(const std::string& step);

  RuleLevel& level_;
  EndOrder order_;
  std::mt19937 shuffle_;
  std::string broken_;
  int tap_count_ = 0;
  int revive_count_ = 0;
};

}  // namespace escape::test
