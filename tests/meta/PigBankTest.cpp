/*
 * These tests drive the piggy bank through real level wins and a real purchase in the sandbox
 * store, then check the dialog's geometry on its own. Wins add gold through LevelWonRewards, the
 * manager judges when the bank is full, and the bank record keeps the gold and the two popup
 * flags. The purchase test goes through PurchaseService, whose grant reaches the manager by way of
 * RewardManager.
 */
#include <gtest/gtest.h>

#include "MetaTestBed.h"
#include "PurchaseTestSupport.h"
#include "framework/ConstGroups.h"
#include "meta/LevelWonRewards.h"
#include "meta/PurchaseService.h"
#include "meta/home/SceneMainContentStartStateManager.h"
#include "meta/pigbank/PigBankDialog.h"
#include "meta/pigbank/PigBankManager.h"
#include "platform/core/Log.h"
#include "platform/store/SandboxStore.h"
#include "playerdata/PigBank.h"

namespace escape {
namespace {

// The shipped bank: unlocked at level 10, the offer from 1500 coins, a cap of 4500, 50 coins a win.
class PigBankTest : public testing::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    DB::GameUser().SetLevel(10);
    // The offer's grant goes through the handler set here, so the purchase test pays out of the
    // real bank.
    RewardManager::SetPigBankPurchase(&PigBankManager::Instance());
  }
  static PigBank& Bank() { return DB::PigBank(); }
  static PigBankManager& Manager() { return PigBankManager::Instance(); }
};

TEST_F(PigBankTest, WinsFillTheBankUpToTheCapAndDueItsDialogOncePerFilling) {
  DB::GameUser().SetLevel(9);
  LevelWonRewards::OnLevelWon(0);
  EXPECT_EQ(Bank().Gold(), 0) << "locked below its level";

  DB::GameUser().SetLevel(10);
  Bank().SetGold(1450);
  LevelWonRewards::OnLevelWon(0);
  EXPECT_EQ(Bank().Gold(), 1500);
  EXPECT_TRUE(Bank().CanPop()) << "the minimum is reached";
  // Leaves the flags as they stand after a popup. The next win lifts the bank to 1550, still over
  // the minimum, and must not raise CanPop again.
  Bank().SetCanPop(false);
  Bank().SetPopEnd(true);  // the home page popped it
  LevelWonRewards::OnLevelWon(0);
  EXPECT_FALSE(Bank().CanPop()) << "once per filling";

  // Only 10 of the 50 coins fit under the cap of 4500. The animation total is cleared first so
  // that the 50 expected below comes from this win alone.
  Bank().SetGold(4490);
  Manager().ClearAnimGold();
  LevelWonRewards::OnLevelWon(0);
  EXPECT_EQ(Bank().Gold(), 4500);
  EXPECT_EQ(Manager().AnimAddGold(), 50) << "the fly shows the whole gain";
  LevelWonRewards::OnLevelWon(0);
  EXPECT_EQ(Bank().Gold(), 4500);
  EXPECT_EQ(Manager().AnimAddGold(), 50) << "a full bank takes nothing";
  EXPECT_TRUE(Manager().IsFull());
}

TEST_F(PigBankTest, TheOfferPaysOutAtLeastTheMinimumAndEmptiesTheBank) {
  platform::SandboxStore sandbox(store_);
  testing::RecordingFeedback feedback;
  PurchaseService service(sandbox, feedback);
  service.RefreshPrices();
  sandbox.Poll();
  // 1200 is under the minimum of 1500, so a payout of the plain balance would fail the check on
  // the coins.
  Bank().SetGold(1200);
  Bank().SetPopEnd(true);
  const int coins = Count(PropType::Money);
  ASSERT_NE(Manager().StoreData(), nullptr);
  ASSERT_TRUE(service.BuyProduct(*Manager().StoreData()));
  ASSERT_TRUE(sandbox.Answer(platform::SandboxAnswer::Buy));
  sandbox.Poll();
  EXPECT_EQ(Count(PropType::Money), coins + 1500) << "never below the minimum";
  EXPECT_EQ(Bank().Gold(), 0);
  EXPECT_FALSE(Bank().PopEnd()) << "a new filling may pop again";
}

// The limits are globals shared with the other tests in the process, so the shipped values are
// saved and put back at the end.
TEST(PigBankDialogTest, TheMarkerAndTheFillFollowTheMinimumAndTheCap) {
  const int shipped_min = cf_pig_const::CanBuyMinGoldCount;
  const int shipped_max = cf_pig_const::MaxGoldCount;
  cf_pig_const::CanBuyMinGoldCount = 1500;
  cf_pig_const::MaxGoldCount = 4500;
  // The minimum is a third of the cap: 600 * 1500 / 4500 = 200, less half the width, gives -100.
  EXPECT_DOUBLE_EQ(PigBankDialog::MinMarkerX(600), 600.0 / 3 - 300);
  EXPECT_DOUBLE_EQ(PigBankDialog::FillFor(2250), 0.5);
  cf_pig_const::MaxGoldCount = 0;
  EXPECT_DOUBLE_EQ(PigBankDialog::MinMarkerX(600), 0) << "no cap: no division by zero";
  EXPECT_DOUBLE_EQ(PigBankDialog::FillFor(10), 0);
  cf_pig_const::CanBuyMinGoldCount = shipped_min;
  cf_pig_const::MaxGoldCount = shipped_max;
}

}  // namespace
}  // namespace escape
