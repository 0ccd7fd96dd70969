/*
 * These tests run PurchaseService against the sandbox store and check what the player sees, which
 * events go out and what lands in the bag. A purchase starts with BuyProduct, the sandbox's answer
 * decides it, and Poll brings the result back to the service, which grants the goods and sends the
 * event. The fixture writes the events down as text and can restart the game on the same records,
 * with the sandbox's orders kept in a separate store. The ledger's record of paid and granted
 * orders is what carries a purchase over a restart.
 */
#include "meta/PurchaseService.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "MetaTestBed.h"
#include "PurchaseTestSupport.h"
#include "framework/EventListener.h"
#include "meta/IAPBuyFailEvent.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/IAPInitFinishedEvent.h"
#include "meta/IBattlePassPurchase.h"
#include "meta/IPigBankPurchase.h"
#include "meta/PurchaseLedger.h"
#include "platform/core/Log.h"
#include "platform/store/SandboxStore.h"

namespace escape {
namespace {

using platform::SandboxAnswer;
using testing::kBundle;
using testing::RecordingFeedback;

constexpr int kCoinPack = 1201;  // 500 coins

class PurchaseServiceTest : public testing::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    sandbox_.emplace(sandbox_orders_);
    // Listening starts before the service does, because the init event arrives during the first
    // poll.
    Listen();
    StartService();
  }
  // The listener and the service go before the base class takes down the records they work on.
  void TearDown() override {
    listener_.Dispose();
    service_.reset();
    MetaTest::TearDown();
  }

  void Listen() {
    // An entry reads like "success 1201 button sandbox.1 coins 500". The coins are counted while
    // the event is being handled, so the text also shows whether the grant came first.
    listener_.AddListen<IAPBuySuccessEvent>([this](const IAPBuySuccessEvent& event) {
      events_.push_back("success " + std::to_string(event.GetStoreData().Stores().Id) + " " +
                        (event.IsUserBuy() ? "button" : "delivered") + " " + event.DillID() + " coins " +
                        std::to_string(Count(PropType::Money)));
    });
    listener_.AddListen<IAPBuyFailEvent>([this](const IAPBuyFailEvent& event) {
      events_.push_back("fail " + std::to_string(event.GetStoreData().Stores().Id));
    });
    listener_.AddListen<IAPInitFinishedEvent>(
        [this](const IAPInitFinishedEvent&) { events_.push_back("init"); });
  }
  // Unfinished orders from the ledger come first. The poll then brings the store's readiness, the
  // prices and any order the store still holds.
  void StartService() {
    service_.emplace(*sandbox_, feedback_);
    service_->DeliverUnfinished();
    service_->RefreshPrices();
    sandbox_->Poll();
  }
  // A new process: records, catalogue and service again; the sandbox keeps its orders in its own store.
  void RestartService() {
    listener_.Dispose();
    // The service holds a reference to the sandbox, so it is destroyed before the sandbox is
    // replaced.
    service_.reset();
    Restart();
    sandbox_.emplace(sandbox_orders_);
    // Cleared before listening again, so that afterwards the list holds only the events of the new
    // process.
    events_.clear();
    Listen();
    StartService();
  }
  // Answer only settles the order inside the sandbox; the service hears of it at Poll. A failed
  // ASSERT leaves this helper, not the test that called it.
  void Buy(int store_id, SandboxAnswer answer) {
    ASSERT_TRUE(service_->BuyProduct(*Entry(store_id)));
    ASSERT_NE(sandbox_->AwaitingAnswer(), nullptr);
    ASSERT_TRUE(sandbox_->Answer(answer));
    sandbox_->Poll();
  }

  platform::PreferenceStore sandbox_orders_ = platform::PreferenceStore::InMemory();
  std::optional<platform::SandboxStore> sandbox_;
  RecordingFeedback feedback_;
  std::optional<PurchaseService> service_;
  EventListener listener_;
  std::vector<std::string> events_;
};

TEST_F(PurchaseServiceTest, EveryAnswerClosesTheWaitingDialogAndOnlyAPaymentGrants) {
  struct Case {
    SandboxAnswer answer;
    std::vector<std::string> journal;
    std::vector<std::string> events;
    int coins;
  };
  const std::string failure = "message: " + std::string(PurchaseService::kFailureMessage);
  const std::string pending = "message: " + std::string(PurchaseService::kPendingMessage);
  // A cancelled purchase sends the fail event but shows no message. A deferred one shows the
  // pending message and sends no event, as it has neither succeeded nor failed.
  const Case cases[] = {
      {SandboxAnswer::Buy, {"open", "close"}, {"success 1201 button sandbox.1 coins 500"}, 500},
      {SandboxAnswer::Fail, {"open", "close", failure}, {"fail 1201"}, 0},
      {SandboxAnswer::Cancel, {"open", "close"}, {"fail 1201"}, 0},
      {SandboxAnswer::Defer, {"open", "close", pending}, {}, 0},
  };
  for (const Case& c : cases) {
    // Coins, journal, events and stored orders are emptied so that no row sees the results of the
    // row before it.
    SetCount(PropType::Money, 0);
    feedback_.journal.clear();
    events_.clear();
    sandbox_orders_.DeleteAll();
    Buy(kCoinPack, c.answer);
    EXPECT_EQ(feedback_.journal, c.journal) << static_cast<int>(c.answer);
    EXPECT_EQ(events_, c.events) << static_cast<int>(c.answer);
    EXPECT_EQ(Count(PropType::Money), c.coins) << static_cast<int>(c.answer);
    // This holds for the deferred order as well: while it waits for payment it does not count as
    // unfinished.
    EXPECT_TRUE(sandbox_->UnfinishedTransactionIds().empty());
  }
}

TEST_F(PurchaseServiceTest, StoreReadinessAndPricesArriveOnThePollAfterInitialisation) {
  // The poll in SetUp has already brought this event.
  EXPECT_EQ(events_, std::vector<std::string>{"init"});
  EXPECT_TRUE(service_->IsInitialized());
  EXPECT_EQ(Entry(kCoinPack)->Price(), "$1.99");
  // Init builds the catalogue anew without the store's prices. The store is ready by now, so
  // RefreshPrices fills them in without another poll and without a second init event.
  GameStoreRef::Instance().Init();
  service_->RefreshPrices();
  EXPECT_EQ(Entry(kBundle)->Price(), "$4.99");
  EXPECT_EQ(events_.size(), 1u);
}

TEST_F(PurchaseServiceTest, APurchaseThatCannotStartClosesTheWaitingDialogAtOnce) {
  // This purchase is left unanswered and keeps the store busy, so the next one is refused. The
  // journal's only "close" belongs to the refused one.
  ASSERT_TRUE(service_->BuyProduct(*Entry(kCoinPack)));
  EXPECT_FALSE(service_->BuyProduct(*Entry(kBundle)));
  EXPECT_EQ(feedback_.journal, (std::vector<std::string>{"open", "open", "close"}));
  // An entry the catalogue keeps out of sale never reaches the store.
  StoreData unsold(GameStores{9, "escape.unsold", "", 0, 1.0f}, "$1.00");
  // The journal stays at three entries: the waiting dialog is not even opened for such an entry.
  EXPECT_FALSE(service_->BuyProduct(unsold));
  EXPECT_EQ(feedback_.journal.size(), 3u);
}

TEST_F(PurchaseServiceTest, TheGrantComesBeforeTheEventAndMarksThePlayerAsPaying) {
  DB::GameUser().SetLevel(7);
  Buy(kBundle, SandboxAnswer::Buy);
  EXPECT_EQ(events_.back(), "success 1101 button sandbox.1 coins 1000");
  EXPECT_EQ(Count(PropType::StationPlus), 1);
  EXPECT_TRUE(DB::GameUser().IsSubscriber());
  EXPECT_EQ(DB::GameUser().FirstConsumptionLevel(), 7);
  // The level of the first payment must stay at 7 although the second purchase is made at level 9.
  DB::GameUser().SetLevel(9);
  Buy(kCoinPack, SandboxAnswer::Buy);
  EXPECT_EQ(DB::GameUser().FirstConsumptionLevel(), 7);
  EXPECT_EQ(PurchaseLedger::GetState("sandbox.2"), PurchaseLedger::State::Granted);
}

TEST_F(PurchaseServiceTest, ARepeatedOrAnUnverifiedSuccessGrantsNothing) {
  Buy(kCoinPack, SandboxAnswer::Buy);
  ASSERT_EQ(Count(PropType::Money), 500);
  // In order: the identifier granted just above, an empty one, one with a space and a line break,
  // and a new identifier for a product the catalogue does not have.
  const platform::PurchaseUpdate updates[] = {
      {"escape.coins.1201", platform::PurchaseOutcome::Success, "sandbox.1", {}},
      {"escape.coins.1201", platform::PurchaseOutcome::Success, "", {}},
      {"escape.coins.1201", platform::PurchaseOutcome::Success, "bad id\n", {}},
      {"escape.unknown", platform::PurchaseOutcome::Success, "sandbox.77", {}},
  };
  platform::ScopedLogCapture capture;
  for (const auto& update : updates) {
    service_->OnPurchaseUpdated(update);
  }
  EXPECT_EQ(Count(PropType::Money), 500);
  // The init event and the first success; none of the four updates adds a success or a failure.
  EXPECT_EQ(events_.size(), 2u);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "unknown product"));
}

TEST_F(PurchaseServiceTest, APendingOrderArrivesLaterAsADeliveryWithoutAButton) {
  Buy(kCoinPack, SandboxAnswer::Defer);
  ASSERT_EQ(Count(PropType::Money), 0);
  // The button's purchase ended with the pending answer, so the later payment is reported as
  // "delivered".
  ASSERT_TRUE(sandbox_->SettleDeferred());
  sandbox_->Poll();
  EXPECT_EQ(events_.back(), "success 1201 delivered sandbox.1 coins 500");
}

TEST_F(PurchaseServiceTest, APendingOrderSurvivesARestartAndIsDeliveredOnce) {
  Buy(kCoinPack, SandboxAnswer::Defer);
  RestartService();
  ASSERT_TRUE(sandbox_->SettleDeferred());
  sandbox_->Poll();
  EXPECT_EQ(Count(PropType::Money), 500);
  // The order is granted by now, and a further start must not grant it again.
  RestartService();
  EXPECT_EQ(Count(PropType::Money), 500);
}

TEST_F(PurchaseServiceTest, AnOrderPaidButNotGrantedIsGrantedAtTheNextStart) {
  // The store has taken the money but the app stopped before it heard.
  ASSERT_TRUE(service_->BuyProduct(*Entry(kCoinPack)));
  // There is no poll after the answer, so the paid order exists only in the sandbox's store when
  // the service is destroyed.
  ASSERT_TRUE(sandbox_->Answer(SandboxAnswer::Buy));
  RestartService();
  sandbox_->Poll();
  EXPECT_EQ(Count(PropType::Money), 500);
  EXPECT_EQ(events_, (std::vector<std::string>{"init", "success 1201 delivered sandbox.1 coins 500"}));
  EXPECT_TRUE(sandbox_->UnfinishedTransactionIds().empty());
  // Recorded as paid in the ledger only (the grant never committed): the ledger delivers it too, once.
  PurchaseLedger::RecordPaid("sandbox.9", kBundle);
  // The sandbox knows nothing of sandbox.9, so these coins can come only from the ledger: 500 +
  // 1000 = 1500. The second restart finds the order granted and adds nothing.
  RestartService();
  EXPECT_EQ(Count(PropType::Money), 1500);
  RestartService();
  EXPECT_EQ(Count(PropType::Money), 1500);
}

// Stands in for the season pass and the piggy bank, which grant their own goods.
class GrantingOffers final : public IBattlePassPurchase, public IPigBankPurchase {
 public:
  // The comma operator counts the call and then returns true, which tells the caller that the
  // goods were granted.
  bool BuySuccess(const StoreData&, std::string_view) override { return ++pass_grants, true; }
  bool GotBuyReward(std::string_view) override { return ++pig_grants, true; }
  int pass_grants = 0;
  int pig_grants = 0;
};

TEST_F(PurchaseServiceTest, EveryShippedEntryIsForSaleAndGrantsWhenBought) {
  GrantingOffers offers;
  RewardManager::SetBattlePassPurchase(&offers);
  RewardManager::SetPigBankPurchase(&offers);
  std::set<int> kinds;
  int bought = 0;
  for (const auto& entry : GameStoreRef::Instance().DictionaryStoreInfos()) {
    ASSERT_TRUE(entry->IsSellable()) << entry->Stores().Id;
    // Entries give different things, so the bag, the no-ad flag, the end of unlimited energy and
    // the two special offers are all noted before the purchase. A change in one of them is enough.
    const std::map<std::string, int> before = DB::GameBag().Props();
    const bool no_ad_before = DB::GameUser().NoAd();
    const std::int64_t unlimited_before = DB::GameBag().UnlimitedEnergyEndUTCTime();
    const int special_before = offers.pass_grants + offers.pig_grants;
    Buy(entry->Stores().Id, SandboxAnswer::Buy);
    ++bought;
    const bool changed = DB::GameBag().Props() != before || DB::GameUser().NoAd() != no_ad_before ||
                         DB::GameBag().UnlimitedEnergyEndUTCTime() != unlimited_before ||
                         offers.pass_grants + offers.pig_grants != special_before;
    EXPECT_TRUE(changed) << entry->Stores().Id;
    // Entries without a direct purchase have no type to collect.
    if (entry->DirectPurchase() != nullptr) {
      kinds.insert(entry->DirectPurchase()->PurchaseType);
    }
    // Left on, the flag would hide the effect of a later entry that gives nothing but the removal
    // of ads.
    DB::GameUser().SetNoAd(false);
  }
  // The set must match exactly, so a type added to or dropped from the shipped tables shows up
  // here.
  EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 10, 11, 12, 13, 20, 21, 22}));
  EXPECT_EQ(std::count_if(events_.begin(), events_.end(),
                          [](const std::string& e) { return e.starts_with("success"); }),
            bought);
  EXPECT_EQ(DB::GameUser().IsSubscriber(), true);
}

}  // namespace
}  // namespace escape
