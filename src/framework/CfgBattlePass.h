/*
 * Describes one season-pass level row: plain members filled from the table file through Fields,
 * and reward lists derived from two of those texts when asked for.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/ConfigField.h"
#include "framework/RewardData.h"

namespace escape {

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

  // The reference points into this row, so it must not outlive the row.
  const std::vector<RewardData>& FreeReward() const;
  const std::vector<RewardData>& PaidReward() const;

  // Each name must match the table file; a new column needs both a member and an entry here.
  static constexpr auto Fields() {
    using R = CfgBattlePass;
    return std::tuple{ConfigField("Id", &R::Id),
                      ConfigField("Level", &R::Level),
                      ConfigField("Type", &R::Type),
                      ConfigField("Issue", &R::Issue),
                      ConfigField("Score", &R::Score),
                      ConfigField("FreeIcon", &R::FreeIcon),
                      ConfigField("PaidIcon", &R::PaidIcon),
                      ConfigField("FreeRewardList", &R::FreeRewardList),
                      ConfigField("PaidRewardList", &R::PaidRewardList)};
  }

 private:
  // Mutable so that const rows can fill it; a reward text changed after the first read has no
  // effect on the list.
  mutable std::optional<std::vector<RewardData>> free_reward_;
  mutable std::optional<std::vector<RewardData>> paid_reward_;
};

}  // namespace escape
