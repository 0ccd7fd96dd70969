/*
 * Assigns a value to the stored fields of the player records and compares the resulting store, key
 * by key, with a JSON fixture. AssignEveryStoredField writes through the records into the bound
 * store, DumpStore turns that store into JSON, and ExpectSameEntries compares it in both
 * directions. A second test sends the same values through a restart and writes them to an empty
 * store, which covers reading as well as writing. The last test pins the record order and the
 * number of fields, so a new field shows up even before it has a fixture entry.
 */
#include <fstream>
#include <string>

#include "PlayerDataTestSupport.h"
#include "framework/BattlePassData.h"
#include "playerdata/ActivityCenter.h"
#include "playerdata/FirebaseLogEvent.h"
#include "playerdata/GameAdRewardBox.h"
#include "playerdata/GameAdsData.h"
#include "playerdata/GameDataStatistics.h"
#include "playerdata/GameProcess.h"
#include "playerdata/GameUser.h"
#include "playerdata/GiftCombination.h"
#include "playerdata/GiftNoAds.h"
#include "playerdata/GiftStalls.h"
#include "playerdata/LogCountTriggerPoint.h"
#include "playerdata/LowLevelUserDetect.h"
#include "playerdata/PigBank.h"
#include "playerdata/UserInfo.h"
#include "playerdata/UserSetting.h"
#include "playerdata/UserTrack.h"

// The stored format of the player records is pinned here: the fixture lists every key with its kind and
// encoded value. A rename or re-encoding of any field makes these tests fail; an intended format change must
// come with a migration of stored data, not only a new fixture.
namespace escape {
namespace {

// The folder comes from a macro that the build has to define. A missing or empty file makes parse
// throw, so the test fails instead of comparing against an empty fixture.
nlohmann::json ReadFixture() {
  std::ifstream file(std::string(ESCAPE_FIXTURES_DIR) + "/playerdata/record_keys.json");
  return nlohmann::json::parse(file);
}

// A pass with its members filled in, stored as one JSON object under a single key. Renaming a
// member therefore changes the stored text just as renaming a field changes a key.
BattlePassData SampleBattlePass() {
  BattlePassData pass;
  pass.Issues = "issue-3";
  pass.StartTime = "20240101000000";
  pass.EndTime = "20240131000000";
  pass.CoolingDuration = 2;
  pass.CoolingEndTime = "20240202000000";
  pass.CurrentDayOfYear = 31;
  pass.State = 1;
  pass.IsLastActivated = true;
  pass.Level = 4;
  pass.Score = 120;
  pass.BeforeLevelInPanel = 3;
  pass.BeforeScoreInPanel = 100;
  pass.ScoreAnimInPanel = 1;
  pass.BeforeLevelInHome = 3;
  pass.BeforeScoreInHome = 90;
  pass.ScoreAnimInHome = 1;
  pass.IsBought = true;
  pass.IsGuided = true;
  pass.IsPreviewPop = true;
  pass.IssueIndex = 3;
  pass.DayPopCount = 2;
  // This value needs more than 32 bits, so cutting the member down to an int would change the
  // stored number.
  pass.DayPopTimestamp = 1704067200123;
  // The two reward lists differ in length, so storing one in place of the other is noticed.
  pass.FreeGotRewards = {1, 2};
  pass.PaidGotRewards = {1};
  return pass;
}

// Assigns a value other than its default to every stored field, through the fields' own setters.
void AssignEveryStoredField() {
  // Each setter writes to the bound store at once, so no separate save follows. A new stored field
  // needs a line in this function and an entry in the fixture; without the line its key is missing
  // from the dump.
  DB::ActivityCenter().SetHomeBattlePass(SampleBattlePass());
  DB::ActivityCenter().SetBattlePassOpenCount({{BattlePassType::Home, 1}});
  // 3.25 is exact in binary, as are the other fractions used below, such as 33.5 and 125.25. The
  // comparison with the fixture therefore needs no tolerance.
  DB::FirebaseLogEvent().SetAdValue({{"k3", 3.25f}});
  DB::GameAdRewardBox().SetTimeStamp(1704067204LL);
  DB::GameAdRewardBox().SetOpenLevel(1005);
  // The second argument asks the list to store itself. With false only the copy in memory would
  // change and the key would be missing from the dump.
  DB::GameAdRewardBox().BoxIDList().Set({6, 7}, true);
  // Running numbers such as 1007 and 1008 give neighbouring fields different values, so two
  // swapped keys show up as two wrong entries.
  DB::GameAdsData().SetRevivalAdTimes(1007);
  DB::GameAdsData().SetBuyHintAdTimes(1008);
  DB::GameAdsData().SetAdFreeGoldUtcTime("t9");
  DB::GameAdsData().SetAdFreeGoldUtcDay("t10");
  DB::GameAdsData().SetAdFreeGoldTimes(1011);
  DB::GameAdsData().SetNoAdsShowTimes(1012);
  DB::GameAdsData().SetNoAdsNextShowTimesInGame(1704067213LL);
  DB::GameAdsData().SetNoAdsNextShowTimesEndGame(1704067214LL);
  // Maps keyed by an enumeration are stored with the names of its values, so renaming Energy or
  // StationPlus changes the stored text too.
  DB::GameAdsData().SetRemainAdBuyPropCount({{PropType::Energy, 15}, {PropType::StationPlus, 2}});
  DB::GameAdsData().SetAdCountLastUpdateTime("t16");
  DB::GameBag().SetEnergyAutoReplyStartUTCTime(1704067219LL);
  DB::GameBag().SetUnlimitedEnergyEndUTCTime(1704067220LL);
  DB::GameBag().SetIsSetNoviceProp(true);
  DB::GameBag().SetUsedPropsTotalCount({{"k22", 22}});
  DB::GameDataStatistics().SetClickHoleValid(1023);
  DB::GameDataStatistics().SetStationPlusUse(1024);
  DB::GameDataStatistics().SetRainbowUse(1025);
  DB::GameDataStatistics().SetUfoUse(1026);
  DB::GameDataStatistics().SetReviveCount(1027);
  DB::GameDataStatistics().SetFailCount(1028);
  DB::GameDataStatistics().SetWinSeqCount(1029);
  DB::GameDataStatistics().SetCurLevelCost(1030);
  DB::GameDataStatistics().SetMaxLevelId(1031);
  DB::GameDataStatistics().SetLevelPayedTimes(1032);
  DB::GameDataStatistics().SetLevelPayedNum(33.5f);
  DB::GameProcess().SetCurFeatureUnlockLv(1034);
  DB::GameProcess().SetCurPropUnlockLv(1035);
  DB::GameProcess().SetNewGuideEnd(true);
  DB::GameProcess().SetAlreadyPlayInterGameAd(true);
  DB::GameProcess().SetNewGuideEnd_level2(true);
  DB::GameUser().SetNoAd(true);
  DB::GameUser().SetIsSubscriber(true);
  DB::GameUser().SetFirstConsumptionLevel(1041);
  DB::GameUser().SetTotalConsumption(43.5f);
  DB::GameUser().SetLevel(1044);
  DB::GameUser().SetTotalStars(1045);
  DB::GameUser().SetResurrectionTimes(1046);
  // False is the value that differs here, since a fresh record starts with true. The two
  // UserSetting switches below are set to false for the same reason.
  DB::GameUser().SetIsCanShowRate(false);
  DB::GameUser().RateStarShowIds().Set({48, 49}, true);
  DB::GameUser().SetRateLastUpdateTime("t49");
  DB::GameUser().SetRateDailyPassLevelCount(1050);
  DB::GameUser().SetDueLevelCoins(40);
  DB::GiftCombination().SetDailyUsedHintPropTimes(1051);
  DB::GiftCombination().SetDailyUsedFreezePropTimes(1052);
  DB::GiftCombination().SetDailyUsedRefreshPropTimes(1053);
  DB::GiftCombination().SetDailyUseGoldCoinTimes(1054);
  DB::GiftCombination().SetLastDailyUsedHintPropTimes(1055);
  DB::GiftCombination().SetLastDailyUsedRefreshPropTimes(1056);
  DB::GiftCombination().SetLastDailyUsedFreezePropTimes(1057);
  DB::GiftCombination().SetLastDailyUseGoldCoinTimes(1058);
  DB::GiftCombination().SetLastRefreshTime("t59");
  DB::GiftCombination().DailyCombinationLoopGiftOrder().Set({60, 61}, true);
  DB::GiftCombination().SetShowDailyCombinationLoopGiftOrderIndex(1061);
  DB::GiftCombination().SetShowDailyCombinationLoopGiftIndex(1062);
  DB::GiftCombination().SetShowCombinationGiftIndex(1063);
  DB::GiftCombination().SetCombinationGiftStartShowTime("t64");
  DB::GiftCombination().SetDailyCombinationLoopGiftStartShowTime("t65");
  DB::GiftCombination().SetIsCombinationNoviceGift(1066);
  DB::GiftCombination().SetIsPurchasedCombinationGift(1067);
  DB::GiftCombination().SetUseGiftStall(1068);
  DB::GiftNoAds().SetLastRefreshTime("t69");
  DB::GiftNoAds().SetPlayInterstitialSuccessCount(1070);
  DB::GiftNoAds().SetAutoPopCount(1071);
  DB::GiftNoAds().SetIsCloseAutoPop(1072);
  DB::GiftStalls().SetCurrentStall(1073);
  DB::GiftStalls().SetStallRefreshTime("t74");
  DB::GiftStalls().SetCurrentStallBoughtCount(1075);
  // The gift maps have int keys, which JSON can only hold as text: 7 becomes "7" in the stored
  // object.
  DB::GiftStalls().SetGiftsBoughtCount({{7, 76}});
  DB::GiftStalls().SetGiftsLastPopTime({{3, 1704067277LL}});
  DB::GiftStalls().SetGiftsAutoPopCount({{7, 78}});
  DB::GiftStalls().SetGiftsLastPopLevel({{7, 79}});
  DB::GiftStalls().SetGiftsShowInMainScene({{3, 1704067280LL}});
  DB::GiftStalls().SetInternalPurchaseTotalCount(1081);
  DB::GiftStalls().SetUseGoldCoinBuyHintPropCount(1082);
  DB::GiftStalls().SetBuyHintPropDirectPurchaseCount(1083);
  DB::GiftStalls().SetUseGoldCoinBuyFreezePropCount(1084);
  DB::GiftStalls().SetBuyFreezePropDirectPurchaseCount(1085);
  DB::GiftStalls().SetUseGoldCoinBuyEnergyCount(1086);
  DB::GiftStalls().SetReviveCount(1087);
  DB::GiftStalls().SetAdReviveCount(1088);
  DB::GiftStalls().SetGoldCoinReviveCount(1089);
  DB::GiftStalls().SetInternalPurchaseGoldCoinBuyCount(1090);
  DB::GiftStalls().SetDailyPassLevel(1091);
  DB::GiftStalls().SetLastBoughtTime("t92");
  DB::GiftStalls().SetLastBoughtLevel(1093);
  DB::GiftStalls().SetInterstitialPlayCount(1094);
  DB::GiftStalls().SetLastRefreshPopConditionDataTime("t95");
  DB::GiftStalls().SetDailyUsedHintPropCount(1096);
  DB::GiftStalls().SetDailyUseGoldCoinBuyHintPropCount(1097);
  DB::GiftStalls().SetDailyAdBuyHintPropCount(1098);
  DB::GiftStalls().SetAdBuyHintPropCount(1099);
  DB::GiftStalls().SetDailyUsedFreezePropCount(1100);
  DB::GiftStalls().SetDailyUseGoldCoinBuyFreezePropCount(1101);
  DB::GiftStalls().SetDailyAdBuyFreezePropCount(1102);
  DB::GiftStalls().SetAdBuyFreezePropCount(1103);
  DB::GiftStalls().SetDailyUseGoldCoinBuyEnergyCount(1104);
  DB::GiftStalls().SetDailyConsumeEnergy(1105);
  DB::GiftStalls().SetDailyAdBuyEnergyCount(1106);
  DB::GiftStalls().SetAdBuyEnergyCount(1107);
  DB::GiftStalls().SetDailyConsumeMoney(1108);
  DB::GiftStalls().SetDailyReviveCount(1109);
  DB::GiftStalls().SetDailyAdReviveCount(1110);
  DB::GiftStalls().SetDailyGoldCoinReviveCount(1111);
  DB::GiftStalls().SetDailyInterstitialPlayCount(1112);
  DB::GiftStalls().RecordStoreIndexData().Set({113, 114}, true);
  DB::GiftStalls().SetDailyUsedRefreshPropCount(1114);
  DB::GiftStalls().SetDailyUseGoldCoinBuyRefreshPropCount(1115);
  DB::GiftStalls().SetDailyAdBuyRefreshPropCount(1116);
  DB::GiftStalls().SetAdBuyRefreshPropCount(1117);
  DB::GiftStalls().SetUseGoldCoinBuyRefreshPropCount(1118);
  DB::GiftStalls().SetBuyRefreshPropDirectPurchaseCount(1119);
  DB::GiftStalls().SetPurchasePoint(1120);
  DB::GiftStalls().SetTotalPurchasePoint(1121);
  DB::GiftStalls().SetLastPurchasePointUpTime("t122");
  DB::GiftStalls().SetLastPurchasePointDownTime("t123");
  // The names are deliberately out of alphabetical order, so a list that came back sorted would
  // not match the fixture.
  DB::LogCountTriggerPoint().LogNames().Set({"n124", "m124"}, true);
  DB::LogCountTriggerPoint().SetAdRevenue({{"k125", 125.25f}});
  DB::LogCountTriggerPoint().AdRevenueLogNames().Set({"n126", "m126"}, true);
  DB::LogCountTriggerPoint().SetLevelFailCount(1127);
  DB::LowLevelUserDetect().SetLowLevelFlag(true);
  DB::LowLevelUserDetect().SetFailCountForAddFlag(1129);
  DB::LowLevelUserDetect().SetFailCountForRemoveFlag(1130);
  DB::LowLevelUserDetect().SetIsLowFlagRemoved(true);
  DB::PigBank().SetGold(1132);
  DB::PigBank().SetCanPop(true);
  DB::PigBank().SetPopEnd(true);
  DB::UserInfo().SetUserName("t135");
  DB::UserInfo().SetUserEmail("t136");
  DB::UserInfo().SetUserProviderid("t137");
  DB::UserInfo().SetUserUID("t138");
  DB::UserInfo().SetUserID("t139");
  DB::UserInfo().SetUserDeviceid("t140");
  DB::UserInfo().SetUserToken("t141");
  DB::UserInfo().SetUserDefaultName("t142");
  DB::UserInfo().SetIsChangeName(true);
  DB::UserInfo().SetIsOpenRankRename(true);
  DB::UserInfo().SetRenameCount(1145);
  DB::UserSetting().SetMusicAndSound(false);
  DB::UserSetting().SetVibrate(false);
  DB::UserTrack().SetOpenAppCount(1148);
  DB::UserTrack().SetLastLoginDay(1149);
  DB::UserTrack().SetPlayDays(1150);
  DB::UserTrack().SetLoginTime("t151");
  DB::UserTrack().SetBuyNum(1152);
  DB::UserTrack().SetBuyInterval("t153");
  DB::UserTrack().SetPayTotalMoney(154.5f);
  DB::UserTrack().SetAdsRevenue(155.5f);
  DB::UserTrack().SetAdsRevenueMax(156.5f);
  DB::UserTrack().SetLifetimeRevenue(157.5f);
  DB::UserTrack().SetConsecutiveVictory(1158);
  DB::UserTrack().SetCurrentLevelFailCount(1159);
  DB::UserTrack().SetCurrentLevelCostMoney(1160);
  DB::UserTrack().SetAdBannerCount(1161);
  DB::UserTrack().SetAdRewardCount(1162);
  DB::UserTrack().SetAdInsertionCount(1163);
  DB::UserTrack().SetPopNetworkBoxCount(1164);
  // Prop counts have a key per prop type, such as GameBag.props.Money, outside the field setters
  // above. They are numbered from 10 in the order of kAllPropTypes, so a type inserted in the
  // middle shifts the expected count of each type after it.
  int count = 10;
  for (PropType type : kAllPropTypes) {
    DB::GameBag().SetPropCount(type, count++);
  }
}

// Compares both ways: the first loop finds missing keys and changed entries, the second finds keys
// the fixture does not know. Each entry holds the kind beside the value, so an int 3 that turned
// into a float 3.0 fails although the numbers compare equal.
void ExpectSameEntries(const nlohmann::json& actual, const nlohmann::json& expected) {
  for (const auto& [key, entry] : expected.items()) {
    // Reading an absent key of a const JSON object is undefined, so presence is asserted before
    // the entry is read. A failed assertion leaves this helper only, which means the first missing
    // key hides the differences after it.
    ASSERT_TRUE(actual.contains(key)) << "missing key " << key;
    EXPECT_EQ(actual[key], entry) << "key " << key;
  }
  for (const auto& [key, entry] : actual.items()) {
    EXPECT_TRUE(expected.contains(key)) << "unexpected key " << key << " = " << entry;
  }
}

class RecordKeysTest : public PlayerDataTest {};

TEST_F(RecordKeysTest, EveryStoredFieldKeepsItsKeyAndEncoding) {
  AssignEveryStoredField();
  ExpectSameEntries(DumpStore(store_), ReadFixture());
}

TEST_F(RecordKeysTest, StartUpReadsEveryPinnedValueBackUnchanged) {
  const nlohmann::json fixture = ReadFixture();
  AssignEveryStoredField();
  // Dropping the instance discards the values in memory, so what the new records hold after Start
  // can only come from store_.
  GameDataManager::ResetInstance();
  Start();

  platform::PreferenceStore rewritten = platform::PreferenceStore::InMemory();
  // From here on writes go to an empty store. Its dump holds only what the restarted records
  // write, so a field that failed to load appears with its default and does not match the fixture.
  PrefsStorageManager::Bind(rewritten);
  for (const auto& record : GameDataManager::Instance().DictData()) {
    record->Ass().WriteLocalData();
  }
  // The counts are not written by WriteLocalData, so each one is set to the value just read. The
  // dump relies on SetPropCount writing even when the count stays the same.
  for (PropType type : kAllPropTypes) {
    DB::GameBag().SetPropCount(type, DB::GameBag().GetPropCount(type));
  }
  ExpectSameEntries(DumpStore(rewritten), fixture);
}

// Guards against a field that is declared but left out of its record's table, which would be
// neither loaded nor written by the loops over Fields.
TEST_F(RecordKeysTest, FieldTablesHoldEveryDeclaredFieldInCreationOrder) {
  std::vector<std::string> names;
  std::size_t fields = 0;
  std::size_t stored = 0;
  for (const auto& record : GameDataManager::Instance().DictData()) {
    names.push_back(record->Ass().DBName());
    for (const BaseDBField* field : record->Ass().Fields()) {
      ++fields;
      // Fields of store kind None count as declared but not as stored.
      stored += field->Attribute().Store != DBStoreType::None ? 1 : 0;
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"ActivityCenter", "FirebaseLogEvent", "GameAdRewardBox",
                                             "GameAdsData", "GameBag", "GameDataStatistics", "GameProcess",
                                             "GameUser", "GiftCombination", "GiftNoAds", "GiftStalls",
                                             "LogCountTriggerPoint", "LowLevelUserDetect", "PigBank",
                                             "UserInfo", "UserSetting", "UserTrack"}));
  // The difference of three is the fields that live in memory only. A new stored field raises both
  // numbers, a memory-only field just the first.
  EXPECT_EQ(fields, 165u);
  EXPECT_EQ(stored, 162u);
}

}  // namespace
}  // namespace escape
