#pragma once

namespace escape {

// One reward: a PropType value and a count.
struct RewardData {
  int Id = 0;
  int Count = 0;

  friend bool operator==(const RewardData&, const RewardData&) = default;
};

}  // namespace escape
