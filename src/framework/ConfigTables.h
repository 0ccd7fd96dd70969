/*
 * Defines the storage that the ConfigManager accessors hand out as const references. The container
 * type states the expected file shape: an OrderedIntMap is filled from a JSON object keyed by
 * decimal id, a vector from a JSON array of rows. Clear and the later refill work on these same
 * objects, which lets a reader hold on to a table across loads.
 */
#pragma once

#include <vector>

#include "framework/ActivityConfigRecords.h"
#include "framework/AnalyticsConfigRecords.h"
#include "framework/CfgBattlePass.h"
#include "framework/FieldlessConfigRecords.h"
#include "framework/LevelConfigRecords.h"
#include "framework/OfferConfigRecords.h"
#include "framework/OrderedIntMap.h"

namespace escape {

// Every configuration table, one container each, named like its record type. The containers live as long
// as the process; a load refills them in place.
struct ConfigTables {
  // The escape:: prefix is needed because the member has the same name as its record type and
  // hides it inside the struct.
  OrderedIntMap<escape::BoosterDescCfg> BoosterDescCfg;
  OrderedIntMap<escape::CfgActivityCentral> CfgActivityCentral;
  OrderedIntMap<escape::CfgActivityDateTime> CfgActivityDateTime;
  OrderedIntMap<escape::CfgActivityInformation> CfgActivityInformation;
  // List tables have no id lookup; a row is found by position or by searching. A row that is left
  // out on loading moves the later ones up, so a position here can differ from the index in the
  // file.
  std::vector<escape::CfgBattlePass> CfgBattlePass;
  OrderedIntMap<escape::CfgBattlePassAttr> CfgBattlePassAttr;
  std::vector<escape::CfgLogAdRevenue> CfgLogAdRevenue;
  std::vector<escape::CfgLogCountTriggerPoint> CfgLogCountTriggerPoint;
  std::vector<escape::CfgNotification> CfgNotification;
  std::vector<escape::CfgNotificationMessage> CfgNotificationMessage;
  OrderedIntMap<escape::CfgProp> CfgProp;
  OrderedIntMap<escape::EventCodesFacebook> EventCodesFacebook;
  std::vector<escape::EventCodesFirebase> EventCodesFirebase;
  OrderedIntMap<escape::FeatureDescCfg> FeatureDescCfg;
  OrderedIntMap<escape::FireBaseAdUpAdRevenue> FireBaseAdUpAdRevenue;
  OrderedIntMap<escape::GameDirectPurchase> GameDirectPurchase;
  OrderedIntMap<escape::GameDirectPurchaseStalls> GameDirectPurchaseStalls;
  OrderedIntMap<escape::GameFixedLevelData> GameFixedLevelData;
  OrderedIntMap<escape::GameGift> GameGift;
  OrderedIntMap<escape::GameGiftPopConditionFilter> GameGiftPopConditionFilter;
  OrderedIntMap<escape::GameGiftPopConditionGroup> GameGiftPopConditionGroup;
  OrderedIntMap<escape::GameGiftStalls> GameGiftStalls;
  OrderedIntMap<escape::GameGoalData> GameGoalData;
  OrderedIntMap<escape::GameLevelData> GameLevelData;
  OrderedIntMap<escape::GameLevelLoopStage> GameLevelLoopStage;
  OrderedIntMap<escape::GameRevive> GameRevive;
  OrderedIntMap<escape::GameShapeData> GameShapeData;
  OrderedIntMap<escape::GameShopAdBox> GameShopAdBox;
  OrderedIntMap<escape::GameStores> GameStores;
  OrderedIntMap<escape::LevelDifficulty> LevelDifficulty;
  OrderedIntMap<escape::ReviveTypeUI> ReviveTypeUI;
  OrderedIntMap<escape::TypeLabelLevelData> TypeLabelLevelData;
  OrderedIntMap<escape::UserDifficultyLevel> UserDifficultyLevel;

  // Empties every container in place.
  void Clear();
};

}  // namespace escape
