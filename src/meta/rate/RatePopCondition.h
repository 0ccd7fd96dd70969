#pragma once

namespace escape {

// When the rating prompt may be asked: after ConditionPlayDays days of play (negative: no such condition,
// then the level is compared) and ConditionPassLevel levels (won today when play days count).
struct RatePopCondition {
  int Id = 0;
  int ConditionPlayDays = -1;
  int ConditionPassLevel = 0;

  friend bool operator==(const RatePopCondition&, const RatePopCondition&) = default;
};

}  // namespace escape
