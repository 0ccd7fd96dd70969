/*
 * Plays failed levels through their end screens: the fail dialog with its coin, ad and offer
 * revives, the coin shop, and the retry and stamina dialogs. A typical test loads level 10, fails
 * it, runs some time, clicks a button, runs time again and then compares the bag, the revive
 * counts and the level's state. The counts sit in the GameReviveDataManager singleton, while
 * prices and limits are global constants, so both outlast a single dialog. Ad answers and level
 * exits are read from the fixture's ads_ and exits_ records.
 */
#include <gtest/gtest.h>

#include "EndScreensFixture.h"
#include "framework/ConfigManager.h"
#include "framework/CustomButton.h"
#include "levelscene/input/EscapeWorldInputControl.h"
#include "levelscene/screens/GameFailUI.h"
#include "levelscene/screens/GameFailUI_BannerArrow.h"
#include "levelscene/screens/GameFailUI_BannerTile.h"
#include "levelscene/screens/GameRetryFromFailUI.h"
#include "levelscene/screens/GameReviveDataManager.h"
#include "levelscene/screens/GameShopUI.h"
#include "levelscene/screens/StaminaBuyUI.h"
#include "meta/StoreData.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/VideoPlayer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"

namespace escape::test {
namespace {

TEST(GameReviveDataManagerTest, AdRevivesFollowTheLimitOfALevel) {
  const int saved = EscapeMan_revive_const::ReviveByAdCountEachLevel;
  struct Case {
    int limit;
    std::vector<bool> enabled;  // before the 1st, 2nd, 3rd ad revive
    std::vector<int> remaining;
  };
  // With limit 2 the remaining count runs 2, 1, 0 and the offer goes off at 0. A limit of -1 stays
  // at -1 and enabled however often it is used, and a limit of 0 is off from the start.
  for (const Case& c : {Case{2, {true, true, false}, {2, 1, 0}}, Case{-1, {true, true, true}, {-1, -1, -1}},
                        Case{0, {false, false, false}, {0, 0, 0}}}) {
    SCOPED_TRACE("limit " + std::to_string(c.limit));
    EscapeMan_revive_const::ReviveByAdCountEachLevel = c.limit;
    GameReviveDataManager& revives = GameReviveDataManager::Instance();
    revives.InitData();
    revives.HandleLevelStart();
    for (std::size_t i = 0; i < c.enabled.size(); ++i) {
      ReviveInfoGold gold;
      ReviveInfoRewardAd ad;
      // The info is read before the revive of the same round, so row i shows the state after i ad
      // revives.
      revives.GetCurrentReviveTypesInfo(gold, ad);
      EXPECT_EQ(ad.Enabled, c.enabled[i]) << i;
      EXPECT_EQ(ad.RemainTimes, c.remaining[i]) << i;
      revives.HandleRevive(ReviveType::RewardAd);
    }
    revives.HandleRevive(ReviveType::Snippass);
    // The count is 3 even under limits 2 and 0: the limit governs what is offered, while
    // HandleRevive counts whatever it is told. The Snippass revive adds to neither count.
    EXPECT_EQ(revives.LevelAdRevivedCount(), 3);
    EXPECT_EQ(revives.LevelGiftRevivedCount(), 0);
    revives.HandleLevelStart();
    EXPECT_EQ(revives.LevelAdRevivedCount(), 0);
  }
  // The limit and the singleton outlive this test, which has no fixture to put them back. Without
  // this, later tests in the process would start with the last case's limit of 0.
  EscapeMan_revive_const::ReviveByAdCountEachLevel = saved;
  GameReviveDataManager::ResetInstance();
}

TEST(GameReviveDataManagerTest, EveryFailTypeHasItsRowAndAnUnknownOneTheSecond) {
  EXPECT_EQ(GameFailUI::ReviveTypeRow(GameFailType::CollectDead), 1);
  EXPECT_EQ(GameFailUI::ReviveTypeRow(GameFailType::AllHoleBlocked), 2);
  EXPECT_EQ(GameFailUI::ReviveTypeRow(GameFailType::BombFire), 3);
  EXPECT_EQ(GameFailUI::ReviveTypeRow(GameFailType::AllHoleBlockedByBarrier), 4);
  EXPECT_EQ(GameFailUI::ReviveTypeRow(GameFailType::ManBomb), 5);
  // A value without a row of its own falls back to row 2, the one AllHoleBlocked uses.
  EXPECT_EQ(GameFailUI::ReviveTypeRow(static_cast<GameFailType>(9)), 2);
}

TEST_F(EndScreensTest, ACoinReviveTappedTwiceTakesThePriceOnceAndRevivesTheLevelOnce) {
  PlayAt(10);
  SetCount(PropType::Money, 1000);
  FailLevel();
  GameFailUI& dialog = Opened<GameFailUI>();
  Run(0.5);
  // No time runs between the two clicks, so the second arrives while the first revive is still
  // under way. One charge of the first price, 100, takes 1000 to 900; a second charge would leave
  // less.
  dialog.continueBtn->ClickSelf();
  dialog.continueBtn->ClickSelf();
  Run(3.0);
  EXPECT_EQ(Count(PropType::Money), 900);
  EXPECT_EQ(GameReviveDataManager::Instance().LevelCoinRevivedCount(), 1);
  EXPECT_EQ(Open<GameFailUI>(), nullptr);
  EXPECT_EQ(State(), EscapeGameState::Running);
  EXPECT_TRUE(scene_->Controller().InputControl()->InteractEnable());
}

TEST_F(EndScreensTest, CoinRevivesCostThePricesInTurnThenTheLastAndANewLevelStartsAgain) {
  PlayAt(10);
  SetCount(PropType::Money, 10000);
  // The third revive costs 200 again because the last price repeats. The three take 500 of the
  // 10000 coins, so the shop never comes into play.
  for (const int price : {100, 200, 200}) {
    FailLevel();
    GameFailUI& dialog = Opened<GameFailUI>();
    EXPECT_EQ(dialog.continueValueText->Text(), std::to_string(price));
    const int before = Count(PropType::Money);
    Run(0.5);
    dialog.continueBtn->ClickSelf();
    Run(3.0);
    EXPECT_EQ(Count(PropType::Money), before - price);
  }
  // Starting another level sets the price back to the first one, 100, where a fourth revive in the
  // old level would cost 200.
  Play(1);
  FailLevel();
  EXPECT_EQ(Opened<GameFailUI>().continueValueText->Text(), "100");
}

TEST_F(EndScreensTest, WithoutPricesTheCoinReviveIsFree) {
  // An empty price list gives a price of 0, so even an empty purse can pay and the coin shop stays
  // closed.
  EscapeMan_revive_const::ReviveGold = {};
  PlayAt(10);
  SetCount(PropType::Money, 0);
  FailLevel();
  GameFailUI& dialog = Opened<GameFailUI>();
  EXPECT_EQ(dialog.continueValueText->Text(), "0");
  Run(0.5);
  dialog.continueBtn->ClickSelf();
  Run(3.0);
  EXPECT_EQ(Open<GameShopUI>(), nullptr);
  EXPECT_EQ(Count(PropType::Money), 0);
  EXPECT_EQ(State(), EscapeGameState::Running);
}

TEST_F(EndScreensTest, TheFailDialogExplainsItsCause) {
  PlayAt(10);
  FailLevel(GameFailType::BombFire);
  const GameFailUI& dialog = Opened<GameFailUI>();
  EXPECT_EQ(dialog.title->Text(), "A bomb went off!");
  EXPECT_EQ(dialog.title2->Text(), "A bomb went off!");
  EXPECT_EQ(dialog.packText->Text(), "Revive to defuse it and go on");
  ASSERT_NE(dialog.videoPlayer, nullptr);
  // The whole list of played clips is compared, so the clip of this cause must have been started
  // exactly once and no other before it.
  EXPECT_EQ(dialog.videoPlayer->PlayedClips(), std::vector<std::string>{"Video/Revive_BombFire"});
  EXPECT_TRUE(dialog.videoPlayer->IsPlaying());
  // Without a carousel its title and arrows stay hidden; the coin revive is offered whatever the board.
  ASSERT_NE(dialog._failBannerTitle, nullptr);
  ASSERT_NE(dialog._failBannerArrow, nullptr);
  EXPECT_FALSE(dialog._failBannerTitle->GetGameObject().ActiveSelf());
  EXPECT_FALSE(dialog._failBannerArrow->GetGameObject().ActiveSelf());
  EXPECT_TRUE(dialog.continueBtn->GetGameObject().ActiveSelf());
}

TEST_F(EndScreensTest, HoldingTheBoardViewAreaHidesTheWholeDialogUntilRelease) {
  PlayAt(10);
  FailLevel();
  GameFailUI& dialog = Opened<GameFailUI>();
  Run(0.5);
  // The dialog is hidden through the alpha of the canvas group on its root object. It is not
  // closed, so the trigger is still there to take the release.
  const auto* group = dialog.GetGameObject().GetComponent<platform::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  platform::PointerEventData press;
  dialog.boardBtnEventTrigger->OnPointerDown(press);
  EXPECT_DOUBLE_EQ(group->Alpha(), 0.0);
  dialog.boardBtnEventTrigger->OnPointerUp(press);
  EXPECT_DOUBLE_EQ(group->Alpha(), 1.0);
}

TEST_F(EndScreensTest, TooFewCoinsOpenTheCoinShopOverTheFailDialogAndTakeNothing) {
  int store_pages = 0;
  // Counts how often the shop asks for its store page and checks that it is told the money falls
  // short.
  End().SetStorePage([&store_pages](GameShopUI&, bool is_money_enough) {
    EXPECT_FALSE(is_money_enough);
    ++store_pages;
  });
  PlayAt(10);
  // One coin below the first price of 100, the nearest amount that must be refused.
  SetCount(PropType::Money, 99);
  FailLevel();
  Run(0.5);
  Opened<GameFailUI>().continueBtn->ClickSelf();
  Run(0.5);
  EXPECT_TRUE(IsShown(Open<GameShopUI>()));
  EXPECT_EQ(store_pages, 1);
  EXPECT_NE(Open<GameFailUI>(), nullptr);
  EXPECT_EQ(Count(PropType::Money), 99);
  // The level goes on waiting for a revive while the shop is open, so closing the shop can lead
  // back to the same fail dialog.
  EXPECT_EQ(State(), EscapeGameState::FailWaitRevive);
  Opened<GameShopUI>().closeButton->ClickSelf();
  Run(1.0);
  EXPECT_EQ(Open<GameShopUI>(), nullptr);
  EXPECT_TRUE(IsShown(Open<GameFailUI>()));
}

TEST_F(EndScreensTest, AnAdReviveRevivesOnceOnSuccessAndAFailedAdChangesNothing) {
  PlayAt(10);
  FailLevel();
  GameFailUI& dialog = Opened<GameFailUI>();
  EXPECT_TRUE(dialog.rewardAdBtn->GetGameObject().ActiveSelf());
  Run(0.5);
  dialog.rewardAdBtn->ClickSelf();
  ASSERT_EQ(ads_.requests.size(), 1u);
  EXPECT_EQ(ads_.requests[0].place, static_cast<int>(RewardTriggerPlace::AdRevive));
  // The click only files a request; the answer decides. A failed ad leaves the dialog open and the
  // count at 0, and the button can be clicked again.
  ads_.Answer(0, "fail");
  Run(0.5);
  EXPECT_NE(Open<GameFailUI>(), nullptr);
  EXPECT_EQ(GameReviveDataManager::Instance().LevelAdRevivedCount(), 0);

  dialog.rewardAdBtn->ClickSelf();
  // Request 1 succeeds twice and request 0, already answered as failed, then reports a late
  // success. Only the first of these three answers may revive, so the count ends at 1.
  ads_.Answer(1, "succ");
  ads_.Answer(1, "succ");
  ads_.Answer(0, "succ");
  Run(3.0);
  EXPECT_EQ(GameReviveDataManager::Instance().LevelAdRevivedCount(), 1);
  EXPECT_EQ(State(), EscapeGameState::Running);
}

TEST_F(EndScreensTest, TheAdButtonHidesOnceTheLevelsAdRevivesAreUsed) {
  PlayAt(10);
  for (int fail = 0; fail < 3; ++fail) {
    SCOPED_TRACE("fail " + std::to_string(fail));
    FailLevel();
    GameFailUI& dialog = Opened<GameFailUI>();
    const bool shown = dialog.rewardAdBtn->GetGameObject().ActiveSelf();
    // Two ad revives are allowed in a level, so the button shows on fails 0 and 1 and is hidden on
    // fail 2.
    EXPECT_EQ(shown, fail < 2);
    if (!shown) {
      break;
    }
    Run(0.5);
    dialog.rewardAdBtn->ClickSelf();
    // Requests pile up over the rounds, so the one just made is the last in the list.
    ads_.Answer(ads_.requests.size() - 1, "succ");
    Run(3.0);
  }
}

TEST_F(EndScreensTest, TheSeasonPassPackRevivesAsSnippassAndAnyOtherOfferAsGift) {
  PlayAt(10);
  const auto& pass_rows = ConfigManager::CfgBattlePassAttr();
  ASSERT_NE(pass_rows.begin(), pass_rows.end());
  GameStores pass_pack;
  // A season pass pack is recognised by a store Id equal to the PurchaseId of a battle pass row.
  // The other offer takes the next Id, which must not be a pass's own for the second half to hold.
  pass_pack.Id = pass_rows.begin()->second.PurchaseId;
  GameStores other = pass_pack;
  other.Id = pass_pack.Id + 1;

  FailLevel();
  Run(0.5);
  Opened<GameFailUI>().ReviveByOffer(StoreData(pass_pack, ""));
  Run(3.0);
  GameReviveDataManager& revives = GameReviveDataManager::Instance();
  // A pass revive lets the level run on but raises none of the three counts.
  EXPECT_EQ(revives.LevelGiftRevivedCount(), 0);
  EXPECT_EQ(revives.LevelAdRevivedCount() + revives.LevelCoinRevivedCount(), 0);
  EXPECT_EQ(State(), EscapeGameState::Running);

  FailLevel();
  Run(0.5);
  Opened<GameFailUI>().ReviveByOffer(StoreData(other, ""));
  Run(3.0);
  // Both revives fall in the same level, so a count of 1 comes from the second offer alone.
  EXPECT_EQ(revives.LevelGiftRevivedCount(), 1);
  EXPECT_EQ(State(), EscapeGameState::Running);
}

TEST_F(EndScreensTest, AReviveForALevelThatIsGoneTakesNoCoins) {
  PlayAt(10);
  SetCount(PropType::Money, 1000);
  FailLevel();
  GameFailUI& dialog = Opened<GameFailUI>();
  Run(0.5);
  // The level goes away under the open dialog. The 1000 coins would cover the price, so only the
  // missing level can be what stops the charge.
  scene_->Controller().UnloadLevel();
  dialog.continueBtn->ClickSelf();
  Run(1.0);
  EXPECT_EQ(Count(PropType::Money), 1000);
}

TEST_F(EndScreensTest, ADeclinedReviveChargesTheFailedAttemptOnceAndRetries) {
  GameRetryFromFailUI& retry = DeclineReviveAt10(3);
  EXPECT_EQ(retry.levelText->Text(), "Level 10");
  // Both buttons are clicked before any time runs. Energy drops once, from 3 to 2, and the single
  // recorded exit is the retry's, so the close that follows it has no effect.
  retry.retryButton->ClickSelf();
  retry.closeButton->ClickSelf();
  Run(1.0);
  EXPECT_EQ(Count(PropType::Energy), 2);
  EXPECT_EQ(exits_.calls, std::vector<std::string>{"restart fail"});
}

TEST_F(EndScreensTest, ARetryWithoutStaminaOpensTheStaminaDialogWhoseCloseGoesHome) {
  // The failed attempt uses up the one energy, so nothing is left for a restart. No exit is
  // recorded until the stamina dialog is closed, which then counts as quitting.
  DeclineReviveAt10(1).retryButton->ClickSelf();
  Run(1.0);
  EXPECT_EQ(Count(PropType::Energy), 0);
  StaminaBuyUI& stamina = Opened<StaminaBuyUI>();
  EXPECT_TRUE(exits_.calls.empty());
  stamina.closeButton->ClickSelf();
  Run(1.0);
  EXPECT_EQ(exits_.calls, std::vector<std::string>{"quit fail"});
}

TEST_F(EndScreensTest, AStaminaRefillAfterAFailedRetryRestartsTheLevel) {
  SetCount(PropType::Money, 1000);
  DeclineReviveAt10(1).retryButton->ClickSelf();
  Run(1.0);
  Opened<StaminaBuyUI>().getByCoinButton->ClickSelf();
  Run(1.0);
  // The refill's price is taken and the restart follows by itself, without a second click on
  // retry.
  EXPECT_EQ(Count(PropType::Money), 1000 - stamina_const::BuyStaminaNeedGold);
  EXPECT_EQ(exits_.calls, std::vector<std::string>{"restart fail"});
}

}  // namespace
}  // namespace escape::test
