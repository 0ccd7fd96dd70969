/*
 * Connects the pass and piggy bank singletons to the managers that use them, through static
 * setters. One pass object serves as activity, purchase handler and stamina state, so a bought
 * pass shows in all three roles at once.
 */
#include "meta/PassAndPiggyFeatures.h"

#include "meta/OfferBuyer.h"
#include "meta/RewardManager.h"
#include "meta/StaminaManager.h"
#include "meta/activity/ActivityManager.h"
#include "meta/battlepass/HomeBattlePass.h"
#include "meta/pigbank/PigBankEntrance.h"
#include "meta/pigbank/PigBankManager.h"

namespace escape {

void PassAndPiggyFeatures::Wire(PurchaseService* purchase_service, TrackEvent* track) {
  HomeBattlePass& pass = HomeBattlePass::Instance();
  // The same pass object fills both parameters of the activity entry.
  ActivityManager::Instance().SetActivities(
      {{ActivityType::HomeBattlePass, ActivityAndTime::Create(pass, pass)}});
  RewardManager::SetBattlePassPurchase(&pass);
  RewardManager::SetPigBankPurchase(&PigBankManager::Instance());
  StaminaManager::SetBattlePass(&pass);
  OfferBuyer::SetService(purchase_service);
  BattlePass::SetTrack(track);
  PigBankEntrance::SetTrack(track);
}

}  // namespace escape
