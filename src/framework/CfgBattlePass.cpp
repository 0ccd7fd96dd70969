#include "framework/CfgBattlePass.h"

#include "framework/ConfigRecordReader.h"
#include "framework/RewardDataExtend.h"

namespace escape {
namespace {

const std::vector<RewardData>& ParsedOnce(std::optional<std::vector<RewardData>>& parsed,
                                          const std::string& text) {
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

void CfgBattlePass::ReadFrom(const ConfigRecordReader& reader) {
  reader.Field("Id", Id);
  reader.Field("Level", Level);
  reader.Field("Type", Type);
  reader.Field("Issue", Issue);
  reader.Field("Score", Score);
  reader.Field("FreeIcon", FreeIcon);
  reader.Field("PaidIcon", PaidIcon);
  reader.Field("FreeRewardList", FreeRewardList);
  reader.Field("PaidRewardList", PaidRewardList);
  free_reward_.reset();
  paid_reward_.reset();
}

}  // namespace escape
