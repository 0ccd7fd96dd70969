/*
 * Drives the pause, retry and stamina dialogs through their buttons and checks what the paths cost
 * in stamina, coins and ad buys, and which exit they ask for. A test seeds the prop counts, opens
 * a dialog through End(), lets frames pass with Run so that the dialog can appear, and then
 * clicks. Exits arrive as strings in exits_.calls and ads wait in ads_ until the test answers
 * them. An empty or one-entry list therefore proves that a path left the level not at all or just
 * once.
 */
#include <gtest/gtest.h>

#include "EndScreensFixture.h"
#include "framework/CustomButton.h"
#include "levelscene/screens/GameRetryUI.h"
#include "levelscene/screens/GameSettingInGame.h"
#include "levelscene/screens/GameShopUI.h"
#include "levelscene/screens/StaminaBuyUI.h"
#include "meta/StaminaManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "playerdata/AppStoreReviewMode.h"
#include "playerdata/GameAdsData.h"

namespace escape::test {
namespace {

// LevelToMain itself still counts as too low: without review mode the button is hidden there and
// appears one level later. Review mode shows it at LevelToMain as well.
TEST_F(EndScreensTest, HomeIsOfferedAboveTheLevelToMainAndAlwaysInReviewMode) {
  struct Case {
    int level;
    bool review;
    bool shown;
  };
  for (const Case& c :
       {Case{common_const::LevelToMain, false, false}, Case{common_const::LevelToMain, true, true},
        Case{common_const::LevelToMain + 1, false, true}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.review ? " in review" : ""));
    AppStoreReviewMode::Set(c.review ? RemoteReviewModeLoader::ResultType::On
                                     : RemoteReviewModeLoader::ResultType::Off);
    DB::GameUser().SetLevel(c.level);
    EXPECT_EQ(GameSettingInGame::IsHomeShown(), c.shown);
  }
  // The mode is set through static calls and would otherwise carry over into later tests.
  AppStoreReviewMode::Reset();
}

TEST_F(EndScreensTest, PauseHomeGivesTheAttemptUpWithOneStaminaAndGoesHome) {
  PlayAt(10);
  SetCount(PropType::Energy, 3);
  End().OpenSettings();
  Run(0.5);
  GameSettingInGame& pause = Opened<GameSettingInGame>();
  pause.homeButton->ClickSelf();
  // The second click comes before any frame has run. It must neither charge again nor add a second
  // exit, so 3 stamina end as 2 and not as 1.
  pause.homeButton->ClickSelf();
  Run(1.0);
  EXPECT_EQ(Count(PropType::Energy), 2);
  EXPECT_EQ(exits_.calls, std::vector<std::string>{"quit pause"});
}

TEST_F(EndScreensTest, PauseRestartThenCloseReturnsToTheLevelForNothingAndRetryCostsOnce) {
  PlayAt(10);
  SetCount(PropType::Energy, 3);
  End().OpenSettings();
  Run(0.5);
  Opened<GameSettingInGame>().restartButton->ClickSelf();
  Run(1.0);
  // Reached from the pause, the retry dialog can still be abandoned: closing it leaves the 3
  // stamina alone and asks for no exit.
  Opened<GameRetryUI>().closeButton->ClickSelf();
  Run(1.0);
  EXPECT_EQ(Open<GameRetryUI>(), nullptr);
  EXPECT_EQ(Count(PropType::Energy), 3);
  EXPECT_TRUE(exits_.calls.empty());

  End().OpenSettings();
  Run(0.5);
  Opened<GameSettingInGame>().restartButton->ClickSelf();
  Run(1.0);
  // Only the retry button charges, so the two visits to the dialog together take 3 down to 2.
  Opened<GameRetryUI>().retryButton->ClickSelf();
  Run(1.0);
  EXPECT_EQ(Count(PropType::Energy), 2);
  EXPECT_EQ(exits_.calls, std::vector<std::string>{"restart pause"});
}

TEST_F(EndScreensTest, APauseRetryWithoutStaminaKeepsTheRetryDialogUnderTheStaminaDialog) {
  PlayAt(10);
  SetCount(PropType::Energy, 1);
  End().OpenSettings();
  Run(0.5);
  Opened<GameSettingInGame>().restartButton->ClickSelf();
  Run(1.0);
  GameRetryUI& retry = Opened<GameRetryUI>();
  retry.retryButton->ClickSelf();
  Run(1.0);
  // The retry takes the last stamina for the attempt given up, and with 0 left the stamina dialog
  // opens in place of a restart.
  EXPECT_EQ(Count(PropType::Energy), 0);
  Opened<StaminaBuyUI>().closeButton->ClickSelf();
  Run(1.0);
  EXPECT_EQ(Open<StaminaBuyUI>(), nullptr);
  ASSERT_TRUE(IsShown(Open<GameRetryUI>()));
  EXPECT_TRUE(exits_.calls.empty());
  // Without stamina a second retry charges nothing more; the close then goes home.
  retry.retryButton->ClickSelf();
  Run(1.0);
  Opened<StaminaBuyUI>().closeButton->ClickSelf();
  Run(1.0);
  EXPECT_EQ(Count(PropType::Energy), 0);
  // The attempt is already paid for, so this close no longer returns to the level as it does
  // before a retry. It quits, and as "quit fail", not "quit pause".
  retry.closeButton->ClickSelf();
  Run(1.0);
  EXPECT_EQ(exits_.calls, std::vector<std::string>{"quit fail"});
}

TEST_F(EndScreensTest, NoPauseOpensOnceTheLevelHasLeftItsRunningState) {
  PlayAt(10);
  FailLevel();
  End().OpenSettings();
  // The same wait as in the tests where the pause does open, so a dialog that was merely late
  // would be found here.
  Run(0.5);
  EXPECT_EQ(Open<GameSettingInGame>(), nullptr);
}

TEST(StaminaBuyUITest, TheCountdownShowsHoursMinutesAndSeconds) {
  EXPECT_EQ(StaminaBuyUI::FormatCountdown(0), "00:00:00");
  // 3725 is 1 * 3600 + 2 * 60 + 5, which gives 01:02:05. Each part is padded to two digits.
  EXPECT_EQ(StaminaBuyUI::FormatCountdown(3725), "01:02:05");
  EXPECT_EQ(StaminaBuyUI::FormatCountdown(1800), "00:30:00");
}

TEST_F(EndScreensTest, TheCountdownRunsDownWithinTheRecoveryStepAndShowsNoTimeWhenFull) {
  PlayAt(10);
  SetCount(PropType::Energy, 0);
  StaminaManager::Instance().ConsumeStamina("fail");
  End().OpenStaminaBuy({}, false);
  Run(0.2);
  StaminaBuyUI& dialog = Opened<StaminaBuyUI>();
  EXPECT_EQ(dialog.coinValue->Text(), std::to_string(stamina_const::BuyStaminaNeedGold));
  const std::optional<std::int64_t> first = StaminaBuyUI::RemainingSeconds();
  ASSERT_TRUE(first.has_value());
  EXPECT_GE(*first, 0);
  EXPECT_LE(*first, stamina_const::AddStaminaTime);
  // The label is compared with the value just read, without a frame in between, so both describe
  // the same second.
  EXPECT_EQ(dialog.timeValue->Text(), StaminaBuyUI::FormatCountdown(*first));
  Run(3.0, 0.1);
  const std::optional<std::int64_t> later = StaminaBuyUI::RemainingSeconds();
  ASSERT_TRUE(later.has_value());
  // Three seconds are run but a drop of two is enough, which leaves one second of slack for
  // counting in whole seconds.
  EXPECT_LE(*later, *first - 2);
  EXPECT_GE(*later, 0);
  EXPECT_EQ(dialog.timeValue->Text(), StaminaBuyUI::FormatCountdown(*later));

  SetCount(PropType::Energy, StaminaManager::Instance().GetMaxStaminaRecover());
  // The open dialog needs a frame to notice that stamina has reached the recovery maximum and to
  // swap the time for the fixed text.
  Run(0.1);
  EXPECT_EQ(dialog.timeValue->Text(), StaminaBuyUI::kNoCountdownText);
}

TEST_F(EndScreensTest, AnAdRefillUsesOneOfTheDaysAdBuysAndRunsTheCallbackOnce) {
  PlayAt(10);
  SetCount(PropType::Energy, 0);
  DB::GameAdsData().SetRemainAdBuyPropCount(PropType::Energy, 2);
  int refilled = 0;
  End().OpenStaminaBuy([&refilled] { ++refilled; }, true);
  Run(0.5);
  StaminaBuyUI& dialog = Opened<StaminaBuyUI>();
  // Checked before the skip, so the button's visibility is tested against the switch whichever way
  // the tables set it.
  ASSERT_EQ(stamina_const::StaminaAdSwitch, dialog.getByAdButton->GetGameObject().ActiveSelf());
  if (!stamina_const::StaminaAdSwitch) {
    GTEST_SKIP() << "the shipped tables switch the stamina ad off";
  }
  EXPECT_EQ(ads_.chances, std::vector<int>{static_cast<int>(RewardTriggerPlace::AdEnergy)});
  dialog.getByAdButton->ClickSelf();
  ads_.Answer(0, "succ");
  // A repeated answer to the same request must change nothing: one grant of stamina, one of the 2
  // ad buys used so that 1 remains, and one callback.
  ads_.Answer(0, "succ");
  Run(1.0);
  EXPECT_EQ(Count(PropType::Energy), stamina_const::WatchOnceAdGetStaminaNum);
  EXPECT_EQ(DB::GameAdsData().RemainAdBuyPropCount().at(PropType::Energy), 1);
  EXPECT_EQ(refilled, 1);
  EXPECT_TRUE(exits_.calls.empty());
}

TEST_F(EndScreensTest, ACoinRefillWithTooFewCoinsOpensTheShopAndKeepsTheStaminaDialog) {
  PlayAt(10);
  SetCount(PropType::Energy, 0);
  // One coin short is the closest amount that must still be refused. Neither the coins nor the
  // stamina may move.
  SetCount(PropType::Money, stamina_const::BuyStaminaNeedGold - 1);
  End().OpenStaminaBuy({}, false);
  Run(0.5);
  Opened<StaminaBuyUI>().getByCoinButton->ClickSelf();
  Run(0.5);
  EXPECT_TRUE(IsShown(Open<GameShopUI>()));
  EXPECT_NE(Open<StaminaBuyUI>(), nullptr);
  EXPECT_EQ(Count(PropType::Energy), 0);
  EXPECT_EQ(Count(PropType::Money), stamina_const::BuyStaminaNeedGold - 1);
}

TEST_F(EndScreensTest, TheStaminaDialogOpenedOutsideALevelClosesWithoutGoingAnywhere) {
  PlayAt(10);
  int refilled = 0;
  End().OpenStaminaBuy([&refilled] { ++refilled; }, false);
  Run(0.5);
  Opened<StaminaBuyUI>().closeButton->ClickSelf();
  Run(1.0);
  EXPECT_EQ(Open<StaminaBuyUI>(), nullptr);
  // The callback belongs to a refill, so a plain close must not run it.
  EXPECT_EQ(refilled, 0);
  EXPECT_TRUE(exits_.calls.empty());
}

}  // namespace
}  // namespace escape::test
