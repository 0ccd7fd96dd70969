#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/RewardData.h"

namespace escape {

class ConfigRecordReader;

// One season-pass level row. The reward lists are parsed from their texts on first read and kept.
struct CfgBattlePass {
  int Id = 0;
  int Level = 0;
  int Type = 0;
  int Issue = 0;
  int Score = 0;
  std::string FreeIcon;
  std::string PaidIcon;
  std::string FreeRewardList;
  std::string PaidRewardList;

  const std::vector<RewardData>& FreeReward() const;
  const std::vector<RewardData>& PaidReward() const;

  void ReadFrom(const ConfigRecordReader& reader);

 private:
  mutable std::optional<std::vector<RewardData>> free_reward_;
  mutable std::optional<std::vector<RewardData>> paid_reward_;
};

}  // namespace escape
