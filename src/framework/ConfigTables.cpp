/*
 * Empties the tables ahead of a refill, keeping the container objects themselves, so a reference
 * to a table stays valid while references to its rows do not.
 */
#include "framework/ConfigTables.h"

namespace escape {

// The list is kept by hand: a container added to ConfigTables needs its own line here, or rows of
// an earlier load stay in it.
void ConfigTables::Clear() {
  BoosterDescCfg.Clear();
  CfgActivityCentral.Clear();
  CfgActivityDateTime.Clear();
  CfgActivityInformation.Clear();
  CfgBattlePass.clear();
  CfgBattlePassAttr.Clear();
  CfgLogAdRevenue.clear();
  CfgLogCountTriggerPoint.clear();
  CfgNotification.clear();
  CfgNotificationMessage.clear();
  CfgProp.Clear();
  EventCodesFacebook.Clear();
  EventCodesFirebase.clear();
  FeatureDescCfg.Clear();
  FireBaseAdUpAdRevenue.Clear();
  GameDirectPurchase.Clear();
  GameDirectPurchaseStalls.Clear();
  GameFixedLevelData.Clear();
  GameGift.Clear();
  GameGiftPopConditionFilter.Clear();
  GameGiftPopConditionGroup.Clear();
  GameGiftStalls.Clear();
  GameGoalData.Clear();
  GameLevelData.Clear();
  GameLevelLoopStage.Clear();
  GameRevive.Clear();
  GameShapeData.Clear();
  GameShopAdBox.Clear();
  GameStores.Clear();
  LevelDifficulty.Clear();
  ReviveTypeUI.Clear();
  TypeLabelLevelData.Clear();
  UserDifficultyLevel.Clear();
}

}  // namespace escape
