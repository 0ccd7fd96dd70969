/*
 * Parses a level row's reward texts on demand, with "|" between rewards and ":" inside one.
 */
#include "framework/CfgBattlePass.h"

#include "framework/RewardDataExtend.h"

namespace escape {
namespace {

const std::vector<RewardData>& ParsedOnce(std::optional<std::vector<RewardData>>& parsed,
                                          const std::string& text) {
  // An empty result also counts as parsed, so an empty text is not read again.
  if (!parsed) {
    parsed = RewardDataExtend::ParseList(text, "|", ":");
  }
  return *parsed;
}

}  // namespace

const std::vector<RewardData>& CfgBattlePass::FreeReward() const {
  return ParsedOnce(free_reward_, FreeRewardList);
}

const std::vector<RewardData>& CfgBattlePass::PaidReward() const {
  return ParsedOnce(paid_reward_, PaidRewardList);
}

}  // namespace escape
