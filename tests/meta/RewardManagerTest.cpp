#include "meta/RewardManager.h"

#include "MetaTestBed.h"
#include "framework/EventListener.h"
#include "meta/IBattlePassPurchase.h"
#include "meta/IPigBankPurchase.h"
#include "meta/IRewardDisplay.h"
#include "meta/UnlimitedTimeAddEvent.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

// Keeps the dialogs it is asked to show; the test closes them.
class RecordingDisplay final : public IRewardDisplay {
 public:
  struct Shown {
    std::vector<RewardData> rewards;
    RewardSource source;
    int layer;
    std::function<void(bool)> close;
  };
  void ShowRewardDialog(const std::vector<RewardData>& rewards, RewardSource source, int layer,
                        std::function<void(bool)> close_callback) override {
    shown.push_back({rewards, source, layer, std::move(close_callback)});
  }
  std::vector<Shown> shown;
};

// Serves both offer interfaces with one call list, so a test sees at once that the right one was
// asked and the other was not.
class RecordingOffers final : public IBattlePassPurchase, public IPigBankPurchase {
 public:
  bool BuySuccess(const StoreData& store_data, std::string_view dill_id) override {
    calls.push_back("pass " + std::to_string(store_data.Stores().Id) + " " + std::string(dill_id));
    return answer;
  }
  bool GotBuyReward(std::string_view dill_id) override {
    calls.push_back("pig " + std::string(dill_id));
    return answer;
  }
  std::vector<std::string> calls;
  // The reply given to the manager; a test sets it to false to play an offer that refuses.
  bool answer = true;
};

class RewardManagerTest : public testing::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    RewardManager::SetDisplay(&display_);
    listener_.AddListen<GameBag::PropCountChangeEvent>([this](const GameBag::PropCountChangeEvent& event) {
      changes_.push_back(std::string(PropTypeName(event.Type())) + " " + std::to_string(event.OldCount()) +
                         "->" + std::to_string(event.NewCount()) + " " + event.TriggerPlace() + " " +
                         event.DillId());
    });
    listener_.AddListen<UnlimitedTimeAddEvent>([this](const UnlimitedTimeAddEvent& event) {
      changes_.push_back("unlimited " + event.drillId() + " " + RewardSourceName(event.source()));
    });
  }
  void TearDown() override {
    // The listeners write to this fixture, so they are removed before the shared state is taken
    // down.
    listener_.Dispose();
    MetaTest::TearDown();
  }
  static RewardManager& Rewards() { return RewardManager::Instance(); }

  RecordingDisplay display_;
  EventListener listener_;
  std::vector<std::string> changes_;
};

TEST_F(RewardManagerTest, ItemsAreGrantedOneByOneInListOrder) {
  struct Case {
    std::string text;
    int coins_before;
    std::vector<std::string> changes;
    int coins_after;
    std::int64_t unlimited_seconds;
    bool no_ad;
  };
  // Type 21 counts minutes, so 30 gives 1800 seconds; an amount of 0 still raises the event but
  // adds no time. Type 20 turns advertisements off without raising either event. A negative amount
  // takes coins away: 50 - 30 = 20.
  const Case cases[] = {
      {"0:100|10:2", 0, {"Money 0->100 Stores t1", "StationPlus 0->2 Stores t1"}, 100, 0, false},
      {"21:30", 0, {"unlimited t1 Stores"}, 0, 1800, false},
      {"21:0", 0, {"unlimited t1 Stores"}, 0, 0, false},
      {"20:0", 0, {}, 0, 0, true},
      {"0:-30", 50, {"Money 50->20 Stores t1"}, 20, 0, false},
      // Coins never go below zero: the item is refused, the rest still granted.
      {"0:-30|12:1", 10, {"UFO 0->1 Stores t1"}, 10, 0, false},
  };
  for (const Case& c : cases) {
    // Wiping the store and starting the records anew keeps the no-ad flag and the unlimited period
    // of one case out of the next.
    store_.DeleteAll();
    StartRecords();
    SetCount(PropType::Money, c.coins_before);
    // Cleared after the coins are set, so that the list holds the grants alone.
    changes_.clear();
    ASSERT_TRUE(Rewards().GetRewardsByString(c.text, "t1", RewardSource::Stores, true)) << c.text;
    EXPECT_EQ(changes_, c.changes) << c.text;
    EXPECT_EQ(Count(PropType::Money), c.coins_after) << c.text;
    const std::int64_t end = DB::GameBag().UnlimitedEnergyEndUTCTime();
    // An end time of 0 means that no period was ever granted; subtracting the clock from it would
    // give a large negative number.
    EXPECT_EQ(end == 0 ? 0 : end - UtcNow(), c.unlimited_seconds) << c.text;
    EXPECT_EQ(DB::GameUser().NoAd(), c.no_ad) << c.text;
  }
}

// This parser is strict where the one for displayed lists is lenient. One bad item, or merely an
// empty one as in 0:100|, refuses the whole text, so the 100 coins in front of it are not granted
// either. An empty text is a valid list of nothing.
TEST_F(RewardManagerTest, ATextThatDoesNotParseGrantsNothingOfTheList) {
  for (const char* text : {"0:100|", "0:100|10", "0:100|a:1", "0:100||10:1"}) {
    // A new capture for each text, so that a log line from an earlier text cannot satisfy the
    // check.
    platform::ScopedLogCapture capture;
    EXPECT_FALSE(Rewards().GetRewardsByString(text, "", RewardSource::Gift, true)) << text;
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "is refused")) << text;
  }
  EXPECT_TRUE(changes_.empty());
  EXPECT_TRUE(Rewards().GetRewardsByString("", "", RewardSource::Gift, true));
}

TEST_F(RewardManagerTest, StarterPropsComeOnceWithTheirAbsoluteAmounts) {
  common_const::EnergyAndPropInfo.Clear();
  common_const::EnergyAndPropInfo.InsertOrAssign(0, 100);
  // The sign is dropped, so -2 grants two. The 1 for type 20 is passed over and leaves
  // advertisements on, and 5 for type 21 gives 5 * 60 = 300 seconds.
  common_const::EnergyAndPropInfo.InsertOrAssign(10, -2);
  common_const::EnergyAndPropInfo.InsertOrAssign(20, 1);
  common_const::EnergyAndPropInfo.InsertOrAssign(21, 5);
  Rewards().AddNoviceProps();
  // The second call must add nothing; the flag that prevents it is stored and is still set after a
  // restart.
  Rewards().AddNoviceProps();
  EXPECT_EQ(changes_,
            (std::vector<std::string>{"Money 0->100 InitialAccess ", "StationPlus 0->2 InitialAccess ",
                                      "unlimited  InitialAccess"}));
  EXPECT_FALSE(DB::GameUser().NoAd());
  EXPECT_EQ(DB::GameBag().UnlimitedEnergyEndUTCTime(), UtcNow() + 300);
  Restart();
  RewardManager::SetDisplay(&display_);
  EXPECT_TRUE(DB::GameBag().IsSetNoviceProp());
}

TEST_F(RewardManagerTest, ATakenOfferIsGrantedByItsKind) {
  struct Case {
    int store_id;
    bool answer;
    bool granted;
    std::vector<std::string> offer_calls;
    std::size_t dialogs;
    int coins;
  };
  // Packs and gifts are granted from their own items and open a dialog. A pass or a piggy bank is
  // handed to its own module, whose reply becomes the result, and the manager adds neither coins
  // nor a dialog.
  const Case cases[] = {
      {1201, true, true, {}, 1, 500},                // coin pack: its items, source Stores
      {3001, true, true, {}, 1, 1000},               // gift: its items, source Gift
      {1401, true, true, {"pass 1401 t9"}, 0, 0},    // pass: the pass grants, no dialog
      {1401, false, false, {"pass 1401 t9"}, 0, 0},  // a pass that refuses: nothing granted
      {1301, true, true, {"pig t9"}, 0, 0},          // piggy bank: the bank pays out
  };
  RecordingOffers offers;
  RewardManager::SetBattlePassPurchase(&offers);
  RewardManager::SetPigBankPurchase(&offers);
  for (const Case& c : cases) {
    SetCount(PropType::Money, 0);
    offers.calls.clear();
    offers.answer = c.answer;
    display_.shown.clear();
    int completed = 0;
    EXPECT_EQ(
        Rewards().DealWithRewardByDirectPurchase(*Entry(c.store_id), "t9", [&completed] { ++completed; }),
        c.granted)
        << c.store_id;
    EXPECT_EQ(offers.calls, c.offer_calls) << c.store_id;
    EXPECT_EQ(Count(PropType::Money), c.coins) << c.store_id;
    ASSERT_EQ(display_.shown.size(), c.dialogs) << c.store_id;
    // Completion is tied to the closing of the dialog, not to the grant: it is still 0 here
    // although the coins are already in the bag, and becomes 1 when the stored callback is called.
    EXPECT_EQ(completed, 0) << c.store_id;
    if (c.dialogs == 1) {
      EXPECT_EQ(display_.shown[0].layer, 140);
      EXPECT_EQ(display_.shown[0].source, c.store_id == 3001 ? RewardSource::Gift : RewardSource::Stores);
      display_.shown[0].close(false);
      EXPECT_EQ(completed, 1) << c.store_id;
    }
  }
  // The first recorded change is the coin pack's grant, which carries the order id of the
  // purchase.
  EXPECT_EQ(changes_[0], "Money 0->500 Stores t9");
}

TEST_F(RewardManagerTest, AnEntryWithoutAnOfferGrantsNothing) {
  StoreData bare(GameStores{9, "escape.bare", "", 0, 1.0f}, "$1.00");
  bare.SetSellable(true);
  // The entry is sellable but carries no offer, so there is nothing to grant. The completion
  // callback fails the test if it runs.
  EXPECT_FALSE(Rewards().DealWithRewardByDirectPurchase(bare, "t1", [] { FAIL(); }));
  bare.SetSellable(false);
  bare.SetDirectPurchase(GameDirectPurchase{9, 9, 0, "x", 0, "0:-5", "", "", 0, ""});
  EXPECT_FALSE(Rewards().DealWithRewardByDirectPurchase(bare, "t1", [] { FAIL(); }));
  EXPECT_TRUE(changes_.empty());
  EXPECT_TRUE(display_.shown.empty());
}

// One coin too many is refused and so is a spend of 0, while spending exactly what the bag holds
// succeeds and leaves 0.
TEST_F(RewardManagerTest, ASpendIsRefusedWhenTheBagHoldsTooLittle) {
  SetCount(PropType::Money, 30);
  platform::ScopedLogCapture capture;
  EXPECT_FALSE(Rewards().TrySpend(PropType::Money, 31, RewardSource::BuyEnergy));
  EXPECT_FALSE(Rewards().TrySpend(PropType::Money, 0, RewardSource::BuyEnergy));
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "is refused"));
  EXPECT_TRUE(Rewards().TrySpend(PropType::Money, 30, RewardSource::BuyEnergy));
  EXPECT_EQ(Count(PropType::Money), 0);
}

TEST_F(RewardManagerTest, ShowWithGetGrantsThenShows) {
  Rewards().ShowRewardDialogWithGet({{0, 5}, {12, 1}}, RewardSource::SnipPass, 145, nullptr);
  // The lines end in a space because this way of granting has no order id.
  EXPECT_EQ(changes_, (std::vector<std::string>{"Money 0->5 SnipPass ", "UFO 0->1 SnipPass "}));
  ASSERT_EQ(display_.shown.size(), 1u);
  EXPECT_EQ(display_.shown[0].layer, 145);
  RewardManager::SetDisplay(nullptr);
  bool closed = false;
  // With no display set there is no dialog to close, so the callback runs at once with false and
  // the caller is not left waiting.
  Rewards().ShowRewardDialog({{0, 1}}, RewardSource::Stores, 140,
                             [&closed](bool answer) { closed = !answer; });
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace escape
