/*
 * Checks the figures computed from a loaded board and the counters kept in the player's record.
 * Each test loads a small board with StartLevel, which rebuilds the model singleton before it
 * reports the level start, then drives the statistics and reads the results back. The purchase
 * test also needs a level scene, because a purchase counts as in-level only while a level is on
 * screen. The model, the statistics and the player data are process-wide, so the fixture tears
 * them down after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LevelSceneFixture.h"
#include "framework/EventSender.h"
#include "framework/PrefsStorageManager.h"
#include "framework/SingletonRegistry.h"
#include "levelscene/flow/EscapeDataStatistics.h"
#include "meta/IAPBuySuccessEvent.h"
#include "platform/storage/PreferenceStore.h"
#include "playerdata/DB.h"
#include "playerdata/GameDataStatistics.h"
#include "playerdata/GiftStalls.h"
#include "puzzle/PuzzleFixtures.h"
#include "puzzle/model/EscapeDataManager.h"

namespace escape {
namespace {

using testing::Colour;
using testing::EmptyMapRecord;
using testing::FillTiles;

constexpr int kManTile = 2;
constexpr int kHoleTile = 10;

// A board of men, one per colour given,, in a row under one 4 x 4 hole.
EscapeMapEditorData MenInARow(const std::vector<int>& colours) {
  // The width never drops below 4 because the hole covers four columns from column 0; eight men
  // widen the board to 8. The men stand in row 0 and the hole fills rows 4 to 7, which the height
  // of 8 just holds.
  auto map = EmptyMapRecord(std::max(static_cast<int>(colours.size()), 4), 8);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    FillTiles(map, static_cast<int>(i), 0, 1, kManTile, Colour(colours[i]));
  }
  // The hole takes the first man's colour, so the list must not be empty.
  FillTiles(map, 0, 4, 4, kHoleTile, Colour(colours.front()));
  return map;
}

class EscapeDataStatisticsTest : public ::testing::Test {
 protected:
  EscapeDataStatisticsTest() {
    // The store is bound before the player data is initialised, so the records work on memory and
    // start empty for each test.
    PrefsStorageManager::Bind(store_);
    DB::InitData();
    statistics().InitData();
    // Repeated on purpose: the purchase test relies on a second InitData not adding a second
    // listener, which would count each purchase twice.
    statistics().InitData();
  }
  ~EscapeDataStatisticsTest() override {
    // The model and the singletons go first, while the preference store they may use is still
    // bound.
    EscapeDataManager::Destroy();
    SingletonRegistry::ResetAll();
    PrefsStorageManager::Unbind();
  }

  static EscapeDataStatistics& statistics() { return EscapeDataStatistics::Instance(); }
  static GameDataStatistics& record() { return DB::GameDataStatistics(); }

  void StartLevel(const std::vector<int>& colours, int level = 4) {
    EscapeDataManager::Destroy();
    auto& model = EscapeDataManager::Create();
    FinalLoadedLevelConfig config;
    config.Level = level;
    // Gives the model one target in the first man's colour and two stations, the numbers that the
    // target and station test reads back.
    model.Load(MenInARow(colours), {{4, 4}}, {{{{1, colours.front(), 4, false, 0}}}, {}}, config);
    statistics().LevelStart(config, model.MapData());
  }

  static void Buy(const StoreData& entry, bool is_user_buy) {
    // Raises the purchase event directly, without a shop. With is_user_buy false it stands for a
    // delivery, which must not count as a purchase made during the level.
    EventSender::ScheduleEvent<IAPBuySuccessEvent>(nullptr, std::make_shared<const StoreData>(entry),
                                                   is_user_buy, std::string("order"));
  }

  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
};

TEST_F(EscapeDataStatisticsTest, ColourSharesRoundHalvesToEvenAndListColoursOneToEightFirst) {
  // Three of four men have colour 1, giving 0.75, and one has colour 2, giving 0.25. Colours 3 to
  // 8 are still listed, with a share of zero.
  StartLevel({1, 1, 2, 1});
  GemInfo info = statistics().GetOrigionGemInfo();
  ASSERT_EQ(info.Ratios.size(), 8u);
  EXPECT_EQ(info.Ratios[0], (std::pair<int, float>{1, 0.75f}));
  EXPECT_EQ(info.Ratios[1], (std::pair<int, float>{2, 0.25f}));
  for (std::size_t i = 2; i < 8; ++i) {
    EXPECT_EQ(info.Ratios[i].second, 0.0f) << "colour " << info.Ratios[i].first;
  }
  EXPECT_EQ(info.Counts.at(1), 3);
  EXPECT_EQ(statistics().GetDistinctManColorCount(), 2);

  // One man in eight is 12.5 percent; rounding halves up would give 0.13 here.
  StartLevel({1, 2, 2, 2, 2, 2, 2, 2});
  info = statistics().GetOrigionGemInfo();
  EXPECT_EQ(info.Ratios[0].second, 0.12f) << "12.5 rounds to the even 12";

  // Colour 9 is half of the two men. Indexes 0 to 7 belong to colours 1 to 8, so it lands at index
  // 8 although it comes first on the board.
  StartLevel({9, 1});
  info = statistics().GetRestGemInfo();
  ASSERT_EQ(info.Ratios.size(), 9u) << "a colour past 8 follows the listed ones";
  EXPECT_EQ(info.Ratios[8], (std::pair<int, float>{9, 0.5f}));
}

TEST_F(EscapeDataStatisticsTest, LevelStartZeroesPerLevelCountersAndVictoryZeroesTheSinceVictoryOnes) {
  StartLevel({1});
  statistics().AddValidStep(3);
  statistics().AddPropUseCount(PropType::UFO, 2);
  statistics().AddPropUseCount(PropType::Money, 5);
  statistics().LevelShowRevive();
  statistics().LevelRevived_Gold(90);
  statistics().LevelRevived_Ad();
  statistics().LevelPropBuyUI_AfterCoinPurchased(PropType::Rainbow, 10);
  EXPECT_EQ(record().ClickHoleValid(), 3);
  EXPECT_EQ(record().UfoUse(), 2);
  // 90 for the gold revive plus 10 for the prop purchase; the 5 Money used is not part of the
  // cost.
  EXPECT_EQ(record().CurLevelCost(), 100);
  // One revive by gold and one by ad; showing the revive offer does not add a third.
  EXPECT_EQ(record().ReviveCount(), 2);

  // A restart: per-level counters again at zero, the since-victory ones kept; a retry ends the win streak.
  record().SetWinSeqCount(4);
  statistics().LevelWillRestart_FromFailRetry();
  StartLevel({1}, 4);
  EXPECT_EQ(record().ClickHoleValid(), 0);
  EXPECT_EQ(record().UfoUse(), 0);
  EXPECT_EQ(record().FailCount(), 1);
  EXPECT_EQ(record().CurLevelCost(), 100);
  EXPECT_EQ(record().WinSeqCount(), 0);
  EXPECT_EQ(record().MaxLevelId(), 4);

  // Read beforehand so that the check is on the increase, not on an absolute count.
  const int passed_today = DB::GiftStalls().DailyPassLevel();
  statistics().LevelVictory();
  // 1 rather than 5, because the retry had already cleared the streak of 4.
  EXPECT_EQ(record().WinSeqCount(), 1);
  EXPECT_EQ(record().FailCount(), 0);
  EXPECT_EQ(record().ReviveCount(), 0);
  EXPECT_EQ(record().CurLevelCost(), 0);
  EXPECT_EQ(DB::GiftStalls().DailyPassLevel(), passed_today + 1) << "the offers' Daily_Pass_Level";
}

TEST_F(EscapeDataStatisticsTest, PurchasesCountOnceWhenTheUsersOwnWhileALevelIsOnTheBoard) {
  GameStores row;
  row.UsDollor = 1.99f;
  const StoreData entry(row, "$1.99");
  StartLevel({1});
  // StartLevel has created a model but nothing is on screen, so this purchase is ignored.
  Buy(entry, true);
  EXPECT_EQ(record().LevelPayedTimes(), 0) << "a model without a world zone is no level on screen";

  test::LevelSceneFixture scene;
  ASSERT_TRUE(scene.Preview().ShowSampleLevel(1));
  Buy(entry, true);
  Buy(entry, false);
  EXPECT_EQ(record().LevelPayedTimes(), 1) << "InitData twice listens once; a delivery is no in-level buy";
  // A single 1.99: a double listener or a counted delivery would make it 3.98.
  EXPECT_FLOAT_EQ(record().LevelPayedNum(), 1.99f);

  // The colours as loaded stay readable after the level is gone.
  const GemInfo loaded = statistics().GetOrigionGemInfo();
  // After unloading, a purchase no longer counts, while the colour figures must still come from
  // what was captured at load.
  scene.Controller().UnloadLevel();
  Buy(entry, true);
  EXPECT_EQ(record().LevelPayedTimes(), 1);
  EXPECT_EQ(statistics().GetOrigionGemInfo().Counts, loaded.Counts);
  EXPECT_FALSE(loaded.Counts.empty());
}

TEST_F(EscapeDataStatisticsTest, TargetAndStationFactsFollowTheModel) {
  StartLevel({1, 1});
  EXPECT_EQ(statistics().GetTotalTargetCount(), 1);
  EXPECT_EQ(statistics().GetRemainingTargetCount(), 1);
  EXPECT_EQ(statistics().GetCompletedTargetCount(), 0);
  EXPECT_FLOAT_EQ(statistics().GetRestTargetPercent(), 1.0f);
  EXPECT_EQ(statistics().GetStationCount(), 2);
  EXPECT_EQ(statistics().GetStationOccupancyRates(), (std::vector<std::string>{"0.00%", "0.00%"}));
  // With no model at all the station count has to fall back to 0 instead of reaching into a
  // destroyed one.
  EscapeDataManager::Destroy();
  EXPECT_EQ(statistics().GetStationCount(), 0);
}

}  // namespace
}  // namespace escape
