/*
 * Answers from the live home pass on each call, so no sale state is stored.
 */
#include "meta/battlepass/HomePassSaleState.h"

#include "meta/battlepass/HomeBattlePass.h"

namespace escape {

bool HomePassSaleState::IsOpenAndNotBought() const {
  HomeBattlePass& pass = HomeBattlePass::Instance();
  return pass.IsActivityOpen() && !pass.IsBought();
}

}  // namespace escape
