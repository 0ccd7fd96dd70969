/*
 * Stores a row's pass and config before Refresh, which reads both.
 */
#include "meta/battlepass/BattlePassScrollItemBase.h"

namespace escape {

void BattlePassScrollItemBase::Init(BattlePass& pass, const CfgBattlePass* config) {
  battle_pass_ = &pass;
  config_ = config;
  Refresh();
}

}  // namespace escape
