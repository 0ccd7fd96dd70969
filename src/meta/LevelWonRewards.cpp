/*
 * Feeds one won level to two features: the piggy bank gets a configured coin amount, and only the
 * season pass call receives the difficulty.
 */
#include "meta/LevelWonRewards.h"

#include "framework/ConstGroups.h"
#include "meta/battlepass/BattlePass.h"
#include "meta/pigbank/PigBankManager.h"

namespace escape {

void LevelWonRewards::OnLevelWon(int hard) {
  PigBankManager::Instance().AddGold(cf_pig_const::FillGoldCount);
  BattlePass::LevelVictory(hard);
}

}  // namespace escape
