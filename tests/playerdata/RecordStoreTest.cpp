/*
 * Checks how the player records behave around their preference store: defaults, immediate writes,
 * restarts, and values that are damaged or out of range. Most tests put something into a store,
 * call Restart to drop the records and load them again, then compare the getters with the raw
 * keys. Restart reads whichever store is bound at that moment, so tests with a store file bind it
 * first and bind store_ again at the end. Two tests write rows with SQLite or JSON text directly,
 * to reach states that the setters do not produce.
 */
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "PlayerDataTestSupport.h"
#include "framework/InvalidOperationError.h"
#include "platform/core/Log.h"
#include "playerdata/ActivityCenter.h"
#include "playerdata/DBCorruptEntry.h"
#include "playerdata/FirebaseLogEvent.h"
#include "playerdata/GameAdRewardBox.h"
#include "playerdata/GameAdsData.h"
#include "playerdata/GameUser.h"
#include "playerdata/GiftCombination.h"
#include "playerdata/GiftStalls.h"
#include "playerdata/UserSetting.h"
#include "playerdata/UserTrack.h"

namespace escape {
namespace {

class RecordStoreTest : public PlayerDataTest {
 protected:
  // A restart of the game on the same store.
  static void Restart() {
    // Without the reset the old records would survive with their values in memory, and a check
    // after the restart would say nothing about the store.
    GameDataManager::ResetInstance();
    Start();
  }
};

TEST_F(RecordStoreTest, FreshInstallHoldsTheDefaultsAndWritesNoKey) {
  // Creating and loading the records must not write defaults. A key in the store therefore means
  // that something was assigned or was there before.
  EXPECT_TRUE(store_.Keys().empty());
  EXPECT_EQ(DB::GameUser().Level(), 1);
  EXPECT_EQ(DB::GameUser().GetCurrentUILevel(), 1);
  EXPECT_TRUE(DB::GameUser().IsCanShowRate());
  EXPECT_TRUE(DB::UserSetting().MusicAndSound());
  EXPECT_TRUE(DB::UserSetting().Vibrate());
  // Here -1 is the starting value and differs from 0, which other counters and indexes such as
  // CurrentStall start with.
  EXPECT_EQ(DB::GiftStalls().PurchasePoint(), -1);
  EXPECT_EQ(DB::GiftStalls().LastBoughtLevel(), -1);
  EXPECT_EQ(DB::GiftCombination().ShowCombinationGiftIndex(), -1);
  EXPECT_EQ(DB::GiftCombination().ShowDailyCombinationLoopGiftIndex(), -1);
  EXPECT_EQ(DB::GiftCombination().ShowDailyCombinationLoopGiftOrderIndex(), -1);
  EXPECT_EQ(DB::GiftStalls().CurrentStall(), 0);
  EXPECT_TRUE(DB::GiftStalls().GiftsBoughtCount().empty());
  EXPECT_EQ(DB::ActivityCenter().HomeBattlePass(), BattlePassData{});
}

TEST_F(RecordStoreTest, AnAssignmentIsStoredAtOnceAndSurvivesReopeningTheStoreFile) {
  // Declared before the stores, so it is destroyed after them and the file is closed by the time
  // the folder is removed.
  const TemporaryStoreFolder folder;
  const std::filesystem::path file = folder.File();
  {
    platform::PreferenceStore on_disk(file);
    PrefsStorageManager::Bind(on_disk);
    Restart();
    DB::GameUser().SetLevel(7);
    DB::GameAdsData().SetNoAdsShowTimes(3);
    DB::GameUser().RateStarShowIds().Add(2, true);
    DB::FirebaseLogEvent().SetAdValue("banner", 0.1f);
    // The float is written in its short form, 0.1, not as the longer decimal expansion of the
    // nearest float. Reading it back below gives exactly 0.1f again.
    EXPECT_EQ(on_disk.GetString("FirebaseLogEvent.adValue"), "{\"banner\":0.1}");
    // The store ends with this block, so it is unbound first. Its closing also lets the file be
    // opened afresh below, which proves the values came from disk.
    PrefsStorageManager::Unbind();
  }
  platform::PreferenceStore reopened(file);
  PrefsStorageManager::Bind(reopened);
  Restart();
  EXPECT_EQ(DB::GameUser().Level(), 7);
  // The stored name differs from the one in the setter, so the key is checked literally. Deriving
  // it from the method name would lose the value of existing players.
  EXPECT_EQ(reopened.GetInt("GameAdsData.noAdsPopShowTimes"), 3);
  EXPECT_EQ(DB::GameAdsData().NoAdsShowTimes(), 3);
  EXPECT_EQ(DB::GameUser().RateStarShowIds().Get(), std::vector<int>{2});
  EXPECT_EQ(DB::FirebaseLogEvent().AdValue().at("banner"), 0.1f);
  PrefsStorageManager::Unbind();
  // The reopened store ends with the test body, before TearDown runs, so the fixture's own store
  // is bound again.
  PrefsStorageManager::Bind(store_);
}

TEST_F(RecordStoreTest, ABoolReadsTrueOnlyForExactlyOne) {
  // 2 is neither 0 nor 1 and must read as false, not as true for being non-zero.
  store_.SetInt("GameUser.noAd", 2);
  store_.SetInt("UserSetting.vibrate", 0);
  store_.SetInt("UserSetting.musicAndSound", 1);
  Restart();
  EXPECT_FALSE(DB::GameUser().NoAd());
  EXPECT_FALSE(DB::UserSetting().Vibrate());
  EXPECT_TRUE(DB::UserSetting().MusicAndSound());
}

TEST_F(RecordStoreTest, ReadingWritesNothingBack) {
  store_.SetInt("GameUser.level", 12);
  Restart();
  EXPECT_EQ(DB::GameUser().Level(), 12);
  // Loading leaves the one key that was there: no defaults are filled in for the other fields.
  EXPECT_EQ(store_.Keys(), std::vector<std::string>{"GameUser.level"});
}

// One damaged value and how to observe it: store plants it, holds_default looks at the field after
// loading, and assign makes an ordinary change that would overwrite it.
struct UnreadableCase {
  const char* name;
  std::function<void(platform::PreferenceStore&)> store;
  const char* key;
  std::function<bool()> holds_default;
  std::function<void()> assign;
};

TEST_F(RecordStoreTest, AStoredValueThatDoesNotReadIsKeptAsideAndNeverOverwritten) {
  // An object is refused whole: with IsBought holding text, the valid Level of 3 is dropped too
  // and the pass equals BattlePassData{}. The last case covers a prop count, which has its own key
  // per type and must follow the same rule.
  const std::vector<UnreadableCase> cases = {
      {"list with broken JSON", [](auto& s) { s.SetString("GameUser.rateStarShowIds", "[1,2"); },
       "GameUser.rateStarShowIds", [] { return DB::GameUser().RateStarShowIds().Count() == 0; },
       [] { DB::GameUser().RateStarShowIds().Add(5, true); }},
      {"object member of the wrong type",
       [](auto& s) { s.SetString("ActivityCenter.homeBattlePass", R"({"IsBought":"yes","Level":3})"); },
       "ActivityCenter.homeBattlePass",
       [] { return DB::ActivityCenter().HomeBattlePass() == BattlePassData{}; },
       [] { DB::ActivityCenter().SaveHomeBattlePass(); }},
      {"map key naming no enumeration value",
       [](auto& s) { s.SetString("ActivityCenter.battlePassOpenCount", R"({"Away":2})"); },
       "ActivityCenter.battlePassOpenCount",
       [] { return DB::ActivityCenter().BattlePassOpenCount().empty(); },
       [] { DB::ActivityCenter().AddBattlePassOpenCount(BattlePassType::Home); }},
      {"int field holding text", [](auto& s) { s.SetString("GameUser.level", "seven"); }, "GameUser.level",
       [] { return DB::GameUser().Level() == 1; }, [] { DB::GameUser().SetLevel(2); }},
      {"64-bit field holding no number",
       [](auto& s) { s.SetString("GameBag.unlimitedEnergyEndUTCTime", "soon"); },
       "GameBag.unlimitedEnergyEndUTCTime", [] { return DB::GameBag().UnlimitedEnergyEndUTCTime() == 0; },
       [] { DB::GameBag().SetUnlimitedEnergyEndUTCTime(5); }},
      {"prop count holding text", [](auto& s) { s.SetString("GameBag.props.Money", "lots"); },
       "GameBag.props.Money", [] { return DB::GameBag().GetPropCount(PropType::Money) == 0; },
       [] { DB::GameBag().ModifyCount(PropType::Money, 5, false, RewardSource::Game); }},
  };
  for (const UnreadableCase& unreadable : cases) {
    SCOPED_TRACE(unreadable.name);
    // Clears the side copy left by the previous case, so that each case has to produce its own.
    store_.DeleteAll();
    unreadable.store(store_);
    // Taken before the restart, as the reference for both later comparisons of the side copy.
    const nlohmann::json stored = DumpStore(store_)[unreadable.key]["value"];
    platform::ScopedLogCapture capture;
    Restart();
    EXPECT_TRUE(unreadable.holds_default());
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, unreadable.key));
    const std::string side_key = DBCorruptEntry::SideKey(unreadable.key);
    EXPECT_EQ(DumpStore(store_)[side_key]["value"], stored);
    // The change replaces the value under the field's own key. The side copy must still hold the
    // damaged text afterwards, or the last trace of it would be lost.
    unreadable.assign();
    EXPECT_NE(DumpStore(store_)[unreadable.key]["value"], stored);
    EXPECT_EQ(DumpStore(store_)[side_key]["value"], stored);
  }
}

// Rows that no setter writes (left by another program or a damaged write): the field keeps its default, the
// row is logged and copied aside exactly, and the next write of the field leaves the copy alone.
TEST_F(RecordStoreTest, ARowOfNoKnownKindOrValueIsKeptAsideAndNeverOverwritten) {
  // row_sql is the kind and the value as they appear in the INSERT, so "7, 120" is a row of kind 7
  // with value 120. The int beyond 32 bits is 4294967296 + 120: a read that cut it to 32 bits
  // would give 120 coins, where the default of 0 is expected.
  const struct {
    const char* name;
    const char* key;
    const char* row_sql;
    std::function<bool()> holds_default;
    std::function<void()> assign;
  } cases[] = {
      {"unknown kind", "GameUser.level", "7, 120", [] { return DB::GameUser().Level() == 1; },
       [] { DB::GameUser().SetLevel(2); }},
      {"NULL int", "GameUser.level", "0, NULL", [] { return DB::GameUser().Level() == 1; },
       [] { DB::GameUser().SetLevel(2); }},
      {"int beyond 32 bits", "GameBag.props.Money", "0, 4294967416",
       [] { return DB::GameBag().GetPropCount(PropType::Money) == 0; },
       [] { DB::GameBag().ModifyCount(PropType::Money, 20, false, RewardSource::Game); }},
      {"coins of unknown kind", "GameBag.props.Money", "9, 120",
       [] { return DB::GameBag().GetPropCount(PropType::Money) == 0; },
       [] { DB::GameBag().ModifyCount(PropType::Money, 20, false, RewardSource::Game); }},
      {"NULL text", "GameUser.rateLastUpdateTime", "2, NULL",
       [] { return DB::GameUser().RateLastUpdateTime().empty(); },
       [] { DB::GameUser().SetRateLastUpdateTime("20240101000000"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TemporaryStoreFolder folder;
    { platform::PreferenceStore created(folder.File()); }
    // The store was opened and closed just above so that its table exists. The row is then
    // inserted over a separate connection, closed again before the store opens the file.
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(folder.File().c_str(), &connection), SQLITE_OK);
    const std::string insert =
        std::string("INSERT INTO preferences VALUES('") + c.key + "', " + c.row_sql + ")";
    ASSERT_EQ(sqlite3_exec(connection, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);

    platform::PreferenceStore on_disk(folder.File());
    PrefsStorageManager::Bind(on_disk);
    {
      platform::ScopedLogCapture capture;
      Restart();
      EXPECT_TRUE(c.holds_default());
      EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, c.key));
    }
    c.assign();
    // A second load shows that the value just assigned replaced the damaged row and reads
    // normally.
    Restart();
    EXPECT_FALSE(c.holds_default()) << "the field's own write reads back";
    PrefsStorageManager::Unbind();
    ASSERT_EQ(sqlite3_open(folder.File().c_str(), &connection), SQLITE_OK);
    // Joining text with NULL gives NULL in SQL, so ifnull spells it out. A copied row of kind 0
    // without a value comes back as "0,NULL".
    const std::string aside = "SELECT kind || ',' || ifnull(value, 'NULL') FROM preferences WHERE key = '" +
                              DBCorruptEntry::SideKey(c.key) + "'";
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(connection, aside.c_str(), -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    std::string expected = c.row_sql;
    // The query result has no blank after the comma, so "0, 4294967416" is reduced to
    // "0,4294967416" before the comparison.
    expected.erase(std::remove(expected.begin(), expected.end(), ' '), expected.end());
    EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), expected);
    sqlite3_finalize(statement);
    sqlite3_close(connection);
  }
  // Each on-disk store ended with its pass through the loop, so the fixture's store is bound again
  // for TearDown.
  PrefsStorageManager::Bind(store_);
}

// Values that read but lie outside what the game can play with are brought into range, with a warning.
TEST_F(RecordStoreTest, AbsurdStoredLevelsAndCountsAreClampedAsTheyAreRead) {
  // The limits differ by field: a level of -5 or 0 becomes 1 and a huge one becomes kLevelCeiling,
  // while a negative prop count becomes 0. The extreme ints check that the clamping itself does
  // not overflow.
  const struct {
    const char* key;
    int stored;
    std::function<int()> read;
    int expected;
  } cases[] = {
      {"GameUser.level", -5, [] { return DB::GameUser().Level(); }, 1},
      {"GameUser.level", 0, [] { return DB::GameUser().Level(); }, 1},
      {"GameUser.level", std::numeric_limits<int>::max(), [] { return DB::GameUser().Level(); },
       GameUser::kLevelCeiling},
      {"GameBag.props.Money", -50, [] { return DB::GameBag().GetPropCount(PropType::Money); }, 0},
      {"GameBag.props.UFO", std::numeric_limits<int>::min(),
       [] { return DB::GameBag().GetPropCount(PropType::UFO); }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    store_.DeleteAll();
    store_.SetInt(c.key, c.stored);
    platform::ScopedLogCapture capture;
    Restart();
    EXPECT_EQ(c.read(), c.expected);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, c.key));
  }
  // The counterpart: a level within range keeps its value and raises no warning.
  store_.DeleteAll();
  store_.SetInt("GameUser.level", 12);
  platform::ScopedLogCapture capture;
  Restart();
  EXPECT_EQ(DB::GameUser().Level(), 12);
  EXPECT_FALSE(capture.Contains(platform::LogLevel::Warning, "GameUser.level"));
}

TEST_F(RecordStoreTest, ObjectsReadLenientlyAndFieldsThatGrewKeepTheirValue) {
  // A number is accepted for the text member Issues and becomes "12", the unknown member Later is
  // skipped, and the absent Level stays 0. Text for a bool, by contrast, makes the whole object
  // unreadable in the test of damaged values.
  store_.SetString("ActivityCenter.homeBattlePass", R"({"Issues":12,"IsBought":true,"Later":{"x":1}})");
  // Plain ints are planted for a 64-bit field and a float field. Both must still read, so a field
  // can be widened without losing what was stored in the narrower kind.
  store_.SetInt("GameBag.energyAutoReplyStartUTCTime", 1700000000);
  store_.SetInt("UserTrack.payTotalMoney", 4);
  Restart();
  EXPECT_EQ(DB::ActivityCenter().HomeBattlePass().Issues, "12");
  EXPECT_TRUE(DB::ActivityCenter().HomeBattlePass().IsBought);
  EXPECT_EQ(DB::ActivityCenter().HomeBattlePass().Level, 0);
  EXPECT_EQ(DB::GameBag().EnergyAutoReplyStartUTCTime(), 1700000000);
  EXPECT_EQ(DB::UserTrack().PayTotalMoney(), 4.0f);
  EXPECT_FALSE(store_.HasKey(DBCorruptEntry::SideKey("ActivityCenter.homeBattlePass")));
}

TEST_F(RecordStoreTest, FieldsOfStoreKindNoneLiveInMemoryOnly) {
  DB::GameUser().SetCurrentStars(5);
  // This sets the map in memory, not the stored key of a single prop, which is why the coins are
  // gone after the restart.
  DB::GameBag().SetProps({{"Money", 9}});
  EXPECT_EQ(DB::GameUser().CurrentStars(), 5);
  EXPECT_TRUE(store_.Keys().empty());
  Restart();
  EXPECT_EQ(DB::GameUser().CurrentStars(), 0);
  EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Money), 0);
}

TEST_F(RecordStoreTest, ListsStoreTheWholeListOnlyWhenAskedTo) {
  // The reference points into the current GiftCombination record. Restart would discard that
  // record, so it must not run while order is in use.
  DBList<int>& order = DB::GiftCombination().DailyCombinationLoopGiftOrder();
  order.Add(4, false);
  EXPECT_FALSE(store_.HasKey("GiftCombination.dailyCombinationLoopGiftOrder"));
  order.Add(6, true);
  // The 4 was added without storing, yet it is written now: storing writes the list as it stands,
  // not just the new item.
  EXPECT_EQ(store_.GetString("GiftCombination.dailyCombinationLoopGiftOrder"), "[4,6]");
  order.Set(0, 5, true);
  EXPECT_TRUE(order.Remove(6, true));
  // The 6 is already gone, and removing an absent value reports false.
  EXPECT_FALSE(order.Remove(6, true));
  EXPECT_EQ(store_.GetString("GiftCombination.dailyCombinationLoopGiftOrder"), "[5]");
  {
    platform::ScopedLogCapture capture;
    // Both calls reach outside the single remaining item. They are refused as a whole with an
    // error, so the range does not remove the one item it does cover.
    order.RemoveRange(0, 2, true);
    order.Set(3, 1, true);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "RemoveRange(0, 2) outside 1 items"));
  }
  EXPECT_EQ(order.ToString(), "[5]");
  order.Clear(true);
  // Clearing stores an empty list and does not delete the key. Unlike the refused calls above,
  // reading by index on the empty list throws.
  EXPECT_EQ(store_.GetString("GiftCombination.dailyCombinationLoopGiftOrder"), "[]");
  EXPECT_THROW((void)order[0], std::out_of_range);
}

TEST_F(RecordStoreTest, AMapEntryHelperStoresTheWholeMap) {
  // The overload with a key changes one entry and keeps the others, as the second call shows: 3 is
  // still there beside 7.
  DB::GiftStalls().SetGiftsBoughtCount(3, 1);
  DB::GiftStalls().SetGiftsBoughtCount(7, 2);
  EXPECT_EQ(store_.GetString("GiftStalls.giftsBoughtCount"), R"({"3":1,"7":2})");
  DB::GiftStalls().SetGiftsLastPopTime(3, 1704067200123);
  EXPECT_EQ(store_.GetString("GiftStalls.giftsLastPopTime"), R"({"3":1704067200123})");
  DB::GameAdsData().SetRemainAdBuyPropCount(PropType::Energy, 4);
  EXPECT_EQ(store_.GetString("GameAdsData.remainAdBuyPropCount"), R"({"Energy":4})");
  Restart();
  EXPECT_EQ(DB::GiftStalls().GiftsBoughtCount(), (std::map<int, int>{{3, 1}, {7, 2}}));
  EXPECT_EQ(DB::GameAdsData().RemainAdBuyPropCount().at(PropType::Energy), 4);
}

TEST_F(RecordStoreTest, SeasonPassCountsAndTheHomePassAreStoredWhole) {
  // A type without an entry counts as 0, so the first Add makes it 1.
  EXPECT_EQ(DB::ActivityCenter().GetBattlePassOpenCount(BattlePassType::Home), 0);
  DB::ActivityCenter().AddBattlePassOpenCount(BattlePassType::Home);
  EXPECT_EQ(DB::ActivityCenter().GetBattlePassOpenCount(BattlePassType::Home), 1);
  EXPECT_EQ(store_.GetString("ActivityCenter.battlePassOpenCount"), R"({"Home":1})");
  // The callback edits the record's pass in place, and the change is stored once it has run; the
  // restart below would otherwise lose it.
  DB::ActivityCenter().ChangeHomeBattlePass([](BattlePassData& pass) { pass.IsBought = true; });
  Restart();
  EXPECT_TRUE(DB::ActivityCenter().HomeBattlePass().IsBought);
  // A default pass is written like any other value. If it were skipped, the bought pass would
  // return after the restart.
  DB::ActivityCenter().SetHomeBattlePass(BattlePassData{});
  Restart();
  EXPECT_FALSE(DB::ActivityCenter().HomeBattlePass().IsBought);
}

TEST_F(RecordStoreTest, APassMemberIsSetByNameAndAnUnknownOrMistypedOneIsRefused) {
  EXPECT_TRUE(DB::ActivityCenter().SetHomeBattlePass("Score", 40));
  EXPECT_TRUE(DB::ActivityCenter().SetHomeBattlePass("Issues", "2024-3"));
  EXPECT_TRUE(DB::ActivityCenter().SetHomeBattlePass("FreeGotRewards", DBJsonValue::array({1, 2})));
  const std::string stored = store_.GetString("ActivityCenter.homeBattlePass");
  platform::ScopedLogCapture capture;
  // Member names are matched by case, so "score" is unknown although "Score" exists. The next call
  // has the right name but text for a number. Neither may alter the stored object.
  EXPECT_FALSE(DB::ActivityCenter().SetHomeBattlePass("score", 41));
  EXPECT_FALSE(DB::ActivityCenter().SetHomeBattlePass("Score", "many"));
  EXPECT_TRUE(
      capture.Contains(platform::LogLevel::Error, "ActivityCenter.homeBattlePass: no member \"score\""));
  EXPECT_EQ(store_.GetString("ActivityCenter.homeBattlePass"), stored);
  Restart();
  EXPECT_EQ(DB::ActivityCenter().HomeBattlePass().Score, 40);
  EXPECT_EQ(DB::ActivityCenter().HomeBattlePass().Issues, "2024-3");
  EXPECT_EQ(DB::ActivityCenter().HomeBattlePass().FreeGotRewards, (std::vector<int>{1, 2}));
}

TEST_F(RecordStoreTest, SixtyFourBitFieldsHaveNoMembersToSetByKey) {
  DB::GameAdRewardBox().SetTimeStamp(1704067200);
  // Emptying the store first means that a refused setter that still wrote something would leave a
  // visible key. The value in memory is not affected by this.
  store_.DeleteAll();
  platform::ScopedLogCapture capture;
  const std::function<bool()> setters[] = {
      [] { return DB::GameAdRewardBox().SetTimeStamp("Ticks", 5); },
      [] { return DB::GameAdsData().SetNoAdsNextShowTimesInGame("Value", 5); },
      [] { return DB::GameAdsData().SetNoAdsNextShowTimesEndGame("Value", 5); },
      [] { return DB::GameBag().SetEnergyAutoReplyStartUTCTime("Value", 5); },
      [] { return DB::GameBag().SetUnlimitedEnergyEndUTCTime("Value", 5); },
  };
  for (const auto& setter : setters) {
    EXPECT_FALSE(setter());
  }
  EXPECT_EQ(DB::GameAdRewardBox().TimeStamp(), 1704067200);
  EXPECT_TRUE(store_.Keys().empty());
  EXPECT_TRUE(
      capture.Contains(platform::LogLevel::Error, "GameBag.unlimitedEnergyEndUTCTime: no member \"Value\""));
}

TEST_F(RecordStoreTest, WritingARecordWholeStoresEveryFieldButThoseOfStoreKindNone) {
  DB::GameUser().SetCurrentStars(5);
  DB::GameUser().SetLevel(6);
  // Removes the keys that the setters wrote, so the ones found afterwards come from
  // WriteLocalData. The level is still 6 in memory.
  store_.DeleteAll();
  DB::GameUser().WriteLocalData();
  EXPECT_EQ(store_.GetInt("GameUser.level"), 6);
  EXPECT_FALSE(store_.HasKey("GameUser.currentStars"));
  // Fields that still hold their default must get a key here too, unlike on a fresh install, where
  // nothing is written until an assignment.
  for (const BaseDBField* field : DB::GameUser().Ass().Fields()) {
    EXPECT_EQ(store_.HasKey(field->Key()), field->Attribute().Store != DBStoreType::None) << field->Key();
  }
  Restart();
  EXPECT_EQ(DB::GameUser().Level(), 6);
}

TEST_F(RecordStoreTest, TheRegistryKeepsItsUnusedLoginState) {
  GameDataManager& manager = GameDataManager::Instance();
  EXPECT_FALSE(manager.IsLogin());
  EXPECT_TRUE(manager.UserId().empty());
  manager.SetIsLogin(true);
  manager.SetUserId("player-1");
  EXPECT_TRUE(manager.IsLogin());
  EXPECT_EQ(manager.UserId(), "player-1");
  EXPECT_EQ(manager.DictData().size(), 17u);
}

TEST_F(RecordStoreTest, TheShownLevelIsPinnedUntilSynced) {
  // Setting the shown level pins it at 4, so raising the real level to 5 does not move it.
  // SyncUILevel then brings it to 5, and neither step stores the shown level.
  DB::GameUser().SetUILevel(4);
  DB::GameUser().SetLevel(5);
  EXPECT_EQ(DB::GameUser().GetCurrentUILevel(), 4);
  EXPECT_EQ(DB::GameUser().GetCurrentLevel(), 5);
  DB::GameUser().SyncUILevel();
  EXPECT_EQ(DB::GameUser().GetCurrentUILevel(), 5);
  EXPECT_FALSE(store_.HasKey("GameUser._uiLevel"));
}

TEST_F(RecordStoreTest, RecordsAreReachedOnlyWhileCreated) {
  // Code that keeps a reference to a record must not use it past this point; going through DB
  // throws until InitData has created the records again.
  GameDataManager::Instance().Clear();
  EXPECT_THROW(DB::GameUser(), InvalidOperationError);
  DB::InitData();
  EXPECT_EQ(GameDataManager::Instance().DictData().size(), 17u);
  // Repeating the call must leave 17 records, not append a second set. Position 7 also depends on
  // the creation order, so a record inserted before GameUser moves it.
  DB::InitData();
  EXPECT_EQ(GameDataManager::Instance().DictData().size(), 17u);
  EXPECT_EQ(GameDataManager::Instance().DictData()[7]->Ass().DBName(), "GameUser");
}

TEST_F(RecordStoreTest, WithoutAStoreAnAssignmentIsRefusedLoudlyAndKeptInMemory) {
  PrefsStorageManager::Unbind();
  platform::ScopedLogCapture capture;
  // The assignment does not throw. The new level holds for the running game, but the logged error
  // is the only sign that it will not survive a restart.
  DB::GameUser().SetLevel(3);
  EXPECT_EQ(DB::GameUser().Level(), 3);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "GameUser.level"));
  EXPECT_TRUE(store_.Keys().empty());
}

}  // namespace
}  // namespace escape
