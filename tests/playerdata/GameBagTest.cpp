/*
 * Checks the prop counts of the bag together with their stored copies, spending totals, events and
 * analytics calls. The fixture listens for both bag events and records them, so a test changes a
 * count through DB::GameBag and then compares the bag, the store and the recorded lists. Restarts
 * are imitated by dropping the data manager and starting again on the same store. The purchase
 * test uses a real file and a child process, because only a process that really ends shows what
 * had reached the disk.
 */
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "PlayerDataTestSupport.h"
#include "framework/ConstGroups.h"
#include "framework/EventListener.h"
#include "platform/core/Log.h"
#include "playerdata/DBTransaction.h"

namespace escape {
namespace {

// Records what analytics hear, in order.
class RecordingAnalytics final : public IBagAnalytics {
 public:
  void FB_Adjust_Hint(int count) override { calls.push_back("hint " + std::to_string(count)); }
  // The type is written as its number, so "trigger 5 1" stands for type 5 with a count of 1.
  void LogCountTrigger(LogCountTriggerPointType type, int count) override {
    calls.push_back("trigger " + std::to_string(static_cast<int>(type)) + " " + std::to_string(count));
  }
  std::vector<std::string> calls;
};

// The contents of one count change event, plus the count found in the store at the moment the
// event arrived.
struct PostedChange {
  PropType type;
  int old_count;
  int new_count;
  int total_used;
  std::string trigger_place;
  std::string dill_id;
  int stored_count;

  // Comparing member by member lets whole lists of events be checked with one EXPECT_EQ.
  friend bool operator==(const PostedChange&, const PostedChange&) = default;
};

class GameBagTest : public PlayerDataTest {
 protected:
  void SetUp() override {
    PlayerDataTest::SetUp();
    // A limit of 5 is what the stamina rows of the table below are calculated against.
    stamina_const::MaxStaminaUpperLimit = 5;
    GameBag::SetAnalytics(&analytics_);
    listener_.AddListen<GameBag::PropCountChangeEvent>([this](const GameBag::PropCountChangeEvent& event) {
      // The store is read inside the handler, which proves that the new count was written before
      // the event was posted. The fallback of -99 makes a key that is still absent stand out.
      changes_.push_back({event.Type(), event.OldCount(), event.NewCount(), event.TotalUsedCount(),
                          event.TriggerPlace(), event.DillId(),
                          store_.GetInt("GameBag.props." + std::string(PropTypeName(event.Type())), -99)});
    });
    listener_.AddListen<GameBag::UpdateModifiedPropCountEvent>(
        [this](const GameBag::UpdateModifiedPropCountEvent& event) {
          redraws_.push_back({event.Type(), event.OldCount(), event.NewCount()});
        });
  }
  void TearDown() override {
    // The handlers capture this fixture and read its store, so they are detached before the base
    // class tears anything down.
    listener_.Dispose();
    stamina_const::MaxStaminaUpperLimit = 0;
    // The coin gaps are global, so entries left by one test would change the icon paths in the
    // next.
    common_const::CoinGap.Clear();
    PlayerDataTest::TearDown();
  }

  // What a redraw request carries: the prop and the counts to move between, which are equal when
  // nothing changed.
  struct Redraw {
    PropType type;
    int old_count;
    int new_count;
    friend bool operator==(const Redraw&, const Redraw&) = default;
  };

  RecordingAnalytics analytics_;
  EventListener listener_;
  std::vector<PostedChange> changes_;
  std::vector<Redraw> redraws_;
};

// A starting count, one ModifyCount call and the results expected from it. The expected total is
// the amount spent, so it stays 0 for gains.
struct ModifyCase {
  const char* name;
  PropType type;
  int start;
  int count;
  bool is_update;
  RewardSource source;
  const char* dill_id;
  int expected_count;
  int expected_total_used;
};

TEST_F(GameBagTest, ModifyCountStoresCapsCountsSpendingAndAnnouncesTheChange) {
  // With the limit at 5, stamina 4 + 3 stops at 5, while 7 + 1 stays at 7: a gain neither passes
  // the limit nor pulls a higher count down. Spending is not capped, so 7 - 2 gives 5 with 2 used,
  // and 10 - 30 gives -20 with 30 used.
  const std::vector<ModifyCase> cases = {
      {"coins won, redraw later", PropType::Money, 0, 50, false, RewardSource::Game, "", 50, 0},
      {"extra seats used", PropType::StationPlus, 2, -1, true, RewardSource::Game, "", 1, 1},
      {"stamina gain below the limit", PropType::Energy, 4, 1, true, RewardSource::Time, "", 5, 0},
      {"stamina gain stops at the limit", PropType::Energy, 4, 3, true, RewardSource::Ads, "", 5, 0},
      {"stamina above the limit is not lowered by a gain", PropType::Energy, 7, 1, true, RewardSource::Time,
       "", 7, 0},
      {"stamina spent above the limit", PropType::Energy, 7, -2, true, RewardSource::Game, "", 5, 2},
      {"offer grant with its transaction id", PropType::UFO, 1, 3, true, RewardSource::Stores, "order-17", 4,
       0},
      {"spend below zero is applied", PropType::Money, 10, -30, true, RewardSource::Revive, "", -20, 30},
  };
  for (const ModifyCase& change : cases) {
    SCOPED_TRACE(change.name);
    // The store is emptied before the manager is dropped and started again, so the new bag loads
    // nothing from the previous row and the spending totals begin at zero.
    store_.DeleteAll();
    GameDataManager::ResetInstance();
    Start();
    DB::GameBag().SetPropCount(change.type, change.start);
    // Whatever setting the starting count recorded is discarded, leaving only the effects of the
    // ModifyCount call.
    changes_.clear();
    redraws_.clear();
    analytics_.calls.clear();

    const int old_count =
        DB::GameBag().ModifyCount(change.type, change.count, change.is_update, change.source, change.dill_id);

    const std::string name(PropTypeName(change.type));
    // The return value is the count before the change, not the new one.
    EXPECT_EQ(old_count, change.start);
    EXPECT_EQ(DB::GameBag().GetPropCount(change.type), change.expected_count);
    EXPECT_EQ(store_.GetInt("GameBag.props." + name), change.expected_count);
    EXPECT_EQ(DB::GameBag().GetPropUsedTotalCount(change.type), change.expected_total_used);
    EXPECT_EQ(DB::GameBag().GetPropUsedCount(change.type), change.expected_total_used);
    // The totals are stored as one JSON object that is written only once something was spent; a
    // gain must leave the key absent.
    if (change.expected_total_used > 0) {
      EXPECT_EQ(store_.GetString("GameBag.usedPropsTotalCount"),
                "{\"" + name + "\":" + std::to_string(change.expected_total_used) + "}");
    } else {
      EXPECT_FALSE(store_.HasKey("GameBag.usedPropsTotalCount"));
    }
    const PostedChange expected{change.type,
                                change.start,
                                change.expected_count,
                                change.expected_total_used,
                                RewardSourceName(change.source),
                                change.dill_id,
                                change.expected_count};
    EXPECT_EQ(changes_, std::vector<PostedChange>{expected});
    // The flag controls only the redraw request. The count change event is posted either way, as
    // the comparison above requires.
    if (change.is_update) {
      EXPECT_EQ(redraws_, (std::vector<Redraw>{{change.type, change.start, change.expected_count}}));
    } else {
      EXPECT_TRUE(redraws_.empty());
    }
  }
}

TEST_F(GameBagTest, SpendingExtraSeatsReportsTheTotalToAnalyticsInOrder) {
  DB::GameBag().SetPropCount(PropType::StationPlus, 3);
  DB::GameBag().ModifyCount(PropType::StationPlus, -1, true, RewardSource::Game);
  DB::GameBag().ModifyCount(PropType::StationPlus, -1, true, RewardSource::Game);
  DB::GameBag().ModifyCount(PropType::StationPlus, 2, true, RewardSource::BuyProp);
  DB::GameBag().ModifyCount(PropType::Rainbow, -1, true, RewardSource::Game);
  // Two seats spent one at a time report the running totals 1 and 2, each as a hint followed by a
  // trigger. The gain of 2 and the spent Rainbow add no calls.
  EXPECT_EQ(analytics_.calls, (std::vector<std::string>{"hint 1", "trigger 5 1", "hint 2", "trigger 5 2"}));
}

TEST_F(GameBagTest, SpendingTotalsSurviveARestartButTheSinceStartUpCountDoesNot) {
  DB::GameBag().SetPropCount(PropType::Money, 100);
  DB::GameBag().ModifyCount(PropType::Money, -40, true, RewardSource::BuyProp);
  GameDataManager::ResetInstance();
  Start();
  EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Money), 60);
  EXPECT_EQ(DB::GameBag().GetPropUsedTotalCount(PropType::Money), 40);
  // Two counters are kept: the total is read back as 40, while the count since start-up begins
  // again at 0.
  EXPECT_EQ(DB::GameBag().GetPropUsedCount(PropType::Money), 0);
  DB::GameBag().ModifyCount(PropType::Money, -10, true, RewardSource::Gift);
  // The event carries the lasting total, 40 from before the restart plus 10 now.
  EXPECT_EQ(changes_.back().total_used, 50);
}

TEST_F(GameBagTest, AFreshBagReadsEveryPropTypeAsZero) {
  EXPECT_EQ(DB::GameBag().Props().size(), 13u);
  for (PropType type : kAllPropTypes) {
    EXPECT_EQ(DB::GameBag().GetPropCount(type), 0) << PropTypeName(type);
  }
  // Reading a count that was never set must not create a key for it.
  EXPECT_TRUE(store_.Keys().empty());
}

TEST_F(GameBagTest, WriteLocalDataStoresEveryHeldCountAndDeleteLocalDataRemovesThemAll) {
  DB::GameBag().SetPropCount(PropType::Money, 30);
  DB::GameBag().SetIsSetNoviceProp(true);
  // Emptying the store behind the bag's back means that the keys found below can only come from
  // WriteLocalData.
  store_.DeleteAll();
  DB::GameBag().WriteLocalData();
  for (PropType type : kAllPropTypes) {
    // The fallback of -1 tells a stored zero from a missing key: props that are not held are
    // written too.
    EXPECT_EQ(store_.GetInt("GameBag.props." + std::string(PropTypeName(type)), -1),
              type == PropType::Money ? 30 : 0)
        << PropTypeName(type);
  }
  EXPECT_EQ(store_.GetInt("GameBag.isSetNoviceProp"), 1);
  // Counts are stored under one key per prop, so the containers themselves leave no key.
  EXPECT_FALSE(store_.HasKey("GameBag.props"));
  EXPECT_FALSE(store_.HasKey("GameBag.usedPropsCount"));

  DB::GameBag().DeleteLocalData();
  for (const std::string& key : store_.Keys()) {
    EXPECT_FALSE(key.starts_with("GameBag.props.")) << key;
  }
  // Only the per-prop keys are removed. The novice flag stays in the store, and the bag still
  // holds 30 coins in memory.
  EXPECT_TRUE(store_.HasKey("GameBag.isSetNoviceProp"));
  EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Money), 30);
}

TEST_F(GameBagTest, AValueOutsidePropTypeIsRefused) {
  platform::ScopedLogCapture capture;
  // A refused type returns 0, posts no event and writes nothing; the error names the number.
  EXPECT_EQ(DB::GameBag().ModifyCount(static_cast<PropType>(99), 5, true, RewardSource::None), 0);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "99 is not a prop type"));
  EXPECT_TRUE(changes_.empty());
  EXPECT_TRUE(store_.Keys().empty());
}

TEST_F(GameBagTest, UpdateModifiedAsksForARedrawOfTheCurrentCount) {
  // With the redraw flag off the count changes silently for the display, until UpdateModified asks
  // for the redraw with 50 as both old and new count.
  DB::GameBag().ModifyCount(PropType::Money, 50, false, RewardSource::Game);
  EXPECT_TRUE(redraws_.empty());
  DB::GameBag().UpdateModified(PropType::Money);
  EXPECT_EQ(redraws_, (std::vector<Redraw>{{PropType::Money, 50, 50}}));
  // Given a count and a change, this form returns their sum, 50 - 20 = 30.
  EXPECT_EQ(DB::GameBag().UpdateModified(PropType::Money, 50, -20), 30);
}

TEST_F(GameBagTest, IconPathsComeFromThePropNumberAndTheCoinGapsInFileOrder) {
  EXPECT_EQ(GameBag::GetSpriteByPropID(PropType::UFO), "PropIcon/Prop_12");
  EXPECT_EQ(GameBag::GetSpriteByPropID(PropType::StationPlus), "PropIcon/Prop_10");
  // The gaps are added out of numeric order on purpose of the lookup: 20 fits the first entry, but
  // 60 gets the 1000 entry because it comes before the closer 100. An amount above all three,
  // 5000, gets the largest gap and not the last one added.
  common_const::CoinGap.InsertOrAssign(50, "Coins/Few");
  common_const::CoinGap.InsertOrAssign(1000, "Coins/Heap");
  common_const::CoinGap.InsertOrAssign(100, "Coins/Some");
  EXPECT_EQ(GameBag::GetMoneySpritePath(20), "Coins/Few");
  EXPECT_EQ(GameBag::GetMoneySpritePath(60), "Coins/Heap");
  EXPECT_EQ(GameBag::GetMoneySpritePath(5000), "Coins/Heap");
  common_const::CoinGap.Clear();
  EXPECT_EQ(GameBag::GetMoneySpritePath(5), "");
}

// A purchase paid with coins, killed before its grant was committed: nothing of it may reach the disk.
void KillDuringACoinPurchase(const std::filesystem::path& file, bool finish) {
  // Runs in the child process of an exit test and loads the player data from the file, so the
  // purchase starts from the 100 coins seeded there.
  platform::PreferenceStore on_disk(file);
  PrefsStorageManager::Bind(on_disk);
  DB::InitData();
  GameDataManager::Instance().LoadLocalData();
  {
    DBTransaction purchase;
    DB::GameBag().ModifyCount(PropType::Money, -30, true, RewardSource::BuyProp);
    DB::GameBag().ModifyCount(PropType::UFO, 1, true, RewardSource::BuyProp);
    if (!finish) {
      // Ends the process with the transaction still open. _Exit runs no destructors, so nothing
      // can be committed or saved on the way out.
      std::_Exit(3);
    }
  }
  // The transaction has ended with its block by now. Leaving through _Exit again means that the
  // commit itself must have put the data on disk.
  std::_Exit(0);
}

TEST_F(GameBagTest, AKillBeforeAPurchaseCommitsTakesNoCoins) {
  const TemporaryStoreFolder folder;
  const std::filesystem::path file = folder.File();
  {
    // The block ends this store's life before the child opens the same file.
    platform::PreferenceStore on_disk(file);
    on_disk.SetInt("GameBag.props.Money", 100);
  }
  // The child's memory is lost with it, so the file is the only evidence; the exit code 3 confirms
  // that it stopped inside the purchase.
  EXPECT_EXIT(KillDuringACoinPurchase(file, false), ::testing::ExitedWithCode(3), "");
  {
    platform::PreferenceStore on_disk(file);
    EXPECT_EQ(on_disk.GetInt("GameBag.props.Money"), 100);
    EXPECT_FALSE(on_disk.HasKey("GameBag.props.UFO"));
    EXPECT_FALSE(on_disk.HasKey("GameBag.usedPropsTotalCount"));
  }
  EXPECT_EXIT(KillDuringACoinPurchase(file, true), ::testing::ExitedWithCode(0), "");
  platform::PreferenceStore on_disk(file);
  // The same file still held 100 coins after the first attempt, so the finished purchase leaves
  // 100 - 30 = 70, one UFO and 30 coins counted as spent.
  EXPECT_EQ(on_disk.GetInt("GameBag.props.Money"), 70);
  EXPECT_EQ(on_disk.GetInt("GameBag.props.UFO"), 1);
  EXPECT_EQ(on_disk.GetString("GameBag.usedPropsTotalCount"), R"({"Money":30})");
}

}  // namespace
}  // namespace escape
