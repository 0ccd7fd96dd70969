#pragma once

#include <vector>

#include "framework/RewardData.h"

namespace escape {

// A claim list: the rewards of several cells, and for each cell its level and track.
struct BattlePassRewardInfo {
  std::vector<escape::RewardData> RewardData;
  std::vector<int> LevelList;
  std::vector<bool> IsPaidList;

  void Add(const std::vector<escape::RewardData>& rewards, int level, bool is_paid) {
    RewardData.insert(RewardData.end(), rewards.begin(), rewards.end());
    LevelList.push_back(level);
    IsPaidList.push_back(is_paid);
  }
};

}  // namespace escape
