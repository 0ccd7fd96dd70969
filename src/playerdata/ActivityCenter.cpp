/*
 * Stores the home pass after edits made in place and counts entered issues per pass type.
 */
#include "playerdata/ActivityCenter.h"

namespace escape {

void ActivityCenter::SaveHomeBattlePass() {
  homeBattlePass_.StoreCurrent();
}

int ActivityCenter::GetBattlePassOpenCount(BattlePassType battle_pass_type) const {
  const auto found = BattlePassOpenCount().find(battle_pass_type);
  return found == BattlePassOpenCount().end() ? 0 : found->second;
}

void ActivityCenter::AddBattlePassOpenCount(BattlePassType battle_pass_type) {
  // A missing type reads as 0, so its first call stores 1.
  SetBattlePassOpenCount(battle_pass_type, GetBattlePassOpenCount(battle_pass_type) + 1);
}

}  // namespace escape
