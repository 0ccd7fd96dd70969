/*
 * Exercises the sandbox store without any UI: purchases are begun, answered by the test and
 * reported to a listener. Answers are held back until the next Poll. Paid orders live in the
 * preference store, so several store objects over the same preferences play the part of successive
 * runs of the game. Such an order is delivered again in each new run until it is finished.
 */
#include "platform/store/SandboxStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/PreferenceStore.h"

namespace platform {
namespace {

// Writes every answer as "init" or "<outcome> <product> <transaction id>".
class RecordingListener final : public IStoreListener {
 public:
  void OnStoreInitialized() override { answers.push_back("init"); }
  void OnPurchaseUpdated(const PurchaseUpdate& update) override {
    // Indexed by the numeric value of the outcome, so the names must keep the order of that enum.
    static constexpr const char* kNames[] = {"success", "failed", "cancelled", "pending"};
    answers.push_back(std::string(kNames[static_cast<int>(update.outcome)]) + " " + update.product_id + " " +
                      update.transaction_id);
  }
  std::vector<std::string> answers;
};

class SandboxStoreTest : public ::testing::Test {
 protected:
  void Start(SandboxStore& store) { store.Initialize({{"coins", 1.99}, {"pass", 5.0}}, &listener_); }

  // Outlives the stores the tests create, which is how orders pass from one store to the next.
  PreferenceStore orders_ = PreferenceStore::InMemory();
  RecordingListener listener_;
};

TEST_F(SandboxStoreTest, AnswersReachTheListenerOnTheNextPollOnly) {
  struct Case {
    SandboxAnswer answer;
    std::string expected;
  };
  // The cases share one store and run in this order. Fail and Cancel use up no transaction id,
  // which is why Defer, the fourth, gets sandbox.2; their lines end in a space because the id is
  // empty.
  const Case cases[] = {
      {SandboxAnswer::Buy, "success coins sandbox.1"},
      {SandboxAnswer::Fail, "failed coins "},
      {SandboxAnswer::Cancel, "cancelled coins "},
      {SandboxAnswer::Defer, "pending coins sandbox.2"},
  };
  SandboxStore store(orders_);
  Start(store);
  store.Poll();
  ASSERT_EQ(listener_.answers, std::vector<std::string>{"init"});
  for (const Case& c : cases) {
    listener_.answers.clear();
    ASSERT_TRUE(store.BeginPurchase("coins"));
    EXPECT_EQ(store.AwaitingAnswer()->product_id, "coins");
    ASSERT_TRUE(store.Answer(c.answer));
    // Answer only queues the result; the listener hears of it in Poll.
    EXPECT_TRUE(listener_.answers.empty());
    store.Poll();
    EXPECT_EQ(listener_.answers, std::vector<std::string>{c.expected});
  }
  listener_.answers.clear();
  // Settling turns the pending purchase into a success under the id it already had.
  ASSERT_TRUE(store.SettleDeferred());
  store.Poll();
  EXPECT_EQ(listener_.answers, std::vector<std::string>{"success coins sandbox.2"});
  EXPECT_EQ(store.UnfinishedTransactionIds(), (std::vector<std::string>{"sandbox.1", "sandbox.2"}));
}

TEST_F(SandboxStoreTest, APurchaseStartsOnlyWhenInitialisedKnownAndAlone) {
  SandboxStore store(orders_);
  EXPECT_FALSE(store.BeginPurchase("coins"));
  EXPECT_EQ(store.GetPriceText("coins"), std::nullopt);
  Start(store);
  EXPECT_FALSE(store.BeginPurchase("gems"));
  EXPECT_TRUE(store.BeginPurchase("coins"));
  // "pass" is a known product, but "coins" is still waiting for its answer.
  EXPECT_FALSE(store.BeginPurchase("pass"));
  // The waiting purchase was not deferred, so there is nothing to settle.
  EXPECT_FALSE(store.SettleDeferred());
  EXPECT_EQ(store.GetPriceText("pass"), "$5.00");
  EXPECT_EQ(store.GetPriceText("gems"), std::nullopt);
  EXPECT_EQ(SandboxStore::FormatUsDollars(4.99), "$4.99");
  // A negative price is shown as zero.
  EXPECT_EQ(SandboxStore::FormatUsDollars(-1), "$0.00");
}

TEST_F(SandboxStoreTest, PaidOrdersAreDeliveredAgainByANewProcessUntilFinished) {
  {
    SandboxStore store(orders_);
    Start(store);
    store.BeginPurchase("coins");
    store.Answer(SandboxAnswer::Buy);
    store.Poll();
    Start(store);
    store.Poll();
    // Delivered once per process, however often the game initialises.
    EXPECT_EQ(listener_.answers, (std::vector<std::string>{"init", "success coins sandbox.1", "init"}));
  }
  listener_.answers.clear();
  // A second store over the same orders acts as the next process and delivers the unfinished order
  // once more.
  SandboxStore next_run(orders_);
  Start(next_run);
  next_run.Poll();
  EXPECT_EQ(listener_.answers, (std::vector<std::string>{"init", "success coins sandbox.1"}));
  next_run.FinishTransaction("sandbox.1");
  EXPECT_TRUE(next_run.UnfinishedTransactionIds().empty());
  listener_.answers.clear();
  SandboxStore last_run(orders_);
  Start(last_run);
  last_run.BeginPurchase("pass");
  last_run.Answer(SandboxAnswer::Buy);
  last_run.Poll();
  // The finished order is not repeated, yet the new one is numbered 2: ids go on counting in the
  // stored data even when no order is left.
  EXPECT_EQ(listener_.answers, (std::vector<std::string>{"init", "success pass sandbox.2"}));
}

TEST_F(SandboxStoreTest, UnreadableStoredOrdersAreLoggedAndDeliverNothing) {
  // A numeric id without a product and a bare string are passed over; the third entry is complete
  // and still delivered.
  orders_.SetString("SandboxStore.orders",
                    R"([{"id": 3}, "x", {"id": "sandbox.4", "product": "coins", "paid": true}])");
  SandboxStore store(orders_);
  Start(store);
  store.Poll();
  EXPECT_EQ(listener_.answers, (std::vector<std::string>{"init", "success coins sandbox.4"}));
  // Text that is not JSON at all reads as no orders and does not throw.
  orders_.SetString("SandboxStore.orders", "{");
  EXPECT_TRUE(store.UnfinishedTransactionIds().empty());
}

}  // namespace
}  // namespace platform
