/*
 * Checks the HUD around the board: the level number, the prop buttons with their locks and counts,
 * the buy dialog, and the effect of the HUD on the board's layout. Tests fill the bag through
 * SetCount and set services_.player_level, call Play, and then click buttons directly. Results are
 * read from three places: the widgets, the bag in DB, and services_, which records requests for
 * the coin shop and the coins spent on props. A click takes effect at once, while opening and
 * closing dialogs is given time through Run.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "framework/ConstGroups.h"
#include "framework/CustomButton.h"
#include "framework/RewardSource.h"
#include "framework/ui/LayerController.h"
#include "levelscene/hud/ItemPropUI.h"
#include "levelscene/hud/PropBuyUI.h"
#include "levelscene/views/EscapeWorldAdaptUIPosition.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape::test {
namespace {

TEST_F(HudTest, ShowsTheLevelNumberBadgeAndThreePropButtons) {
  Play(3);
  const EscapeGameUI* hud_pointer = EscapeGameUI::Instance();
  ASSERT_NE(hud_pointer, nullptr);
  const EscapeGameUI& hud = *hud_pointer;
  ASSERT_EQ(hud.LevelInfoTexts.size(), 1u);
  EXPECT_EQ(hud.LevelInfoTexts[0]->Text(), "Level 3");
  ASSERT_EQ(hud.LevelInfos.size(), 3u);
  EXPECT_TRUE(hud.LevelInfos[2]->ActiveSelf());
  EXPECT_FALSE(hud.LevelInfos[0]->ActiveSelf());
  ASSERT_EQ(hud.propIcons.size(), 3u);
  EXPECT_EQ(hud.propIcons[0]->GetPropType(), PropType::StationPlus);
  EXPECT_EQ(hud.propIcons[1]->GetPropType(), PropType::Rainbow);
  EXPECT_EQ(hud.propIcons[2]->GetPropType(), PropType::UFO);
  EXPECT_EQ(scene_->Controller().InputControl() != nullptr, true);
}

}  // namespace
}  // namespace escape::test

namespace escape::test {
namespace {

// Looks the button up again on each call, so it also works after another Play. It throws instead
// of returning null, which makes a missing HUD or button a test failure rather than a crash in the
// caller.
ItemPropUI& Button(PropType prop) {
  ItemPropUI* button =
      EscapeGameUI::Instance() != nullptr ? EscapeGameUI::Instance()->PropButton(prop) : nullptr;
  if (button == nullptr) {
    throw std::logic_error("no prop button");
  }
  return *button;
}

// Null is a normal answer here and means that no buy dialog is open.
PropBuyUI* OpenBuyDialog() {
  return LayerController::Instance().GetGameObject().GetComponentInChildren<PropBuyUI>();
}

TEST_F(HudTest, TheHudsBandsFitTheBoardLikeTheBareBoardUI) {
  Play(5);
  const nlohmann::ordered_json with_hud = scene_->Preview().BoardReport();
  // Built without HUD services, unlike the fixture's own scene, so its board is laid out by the
  // bare board UI and serves as the reference.
  LevelSceneFixture bare;
  ASSERT_TRUE(bare.Preview().ShowSampleLevel(5));
  for (int frame = 0; frame < 2; ++frame) {
    bare.Step(0.05);
  }
  const nlohmann::ordered_json without_hud = bare.Preview().BoardReport();
  // Equal sizes are required before the loop, which uses one index for both reports. The check for
  // an empty board keeps the comparison from passing with nothing compared.
  ASSERT_EQ(with_hud["board"].size(), without_hud["board"].size());
  ASSERT_FALSE(with_hud["board"].empty());
  for (std::size_t i = 0; i < with_hud["board"].size(); ++i) {
    for (const char* side : {"x", "y", "width", "height"}) {
      EXPECT_NEAR(with_hud["board"][i]["rect"][side].get<double>(),
                  without_hud["board"][i]["rect"][side].get<double>(), 0.5)
          << i << " " << side;
    }
  }
}

TEST_F(HudTest, PropButtonsAreLockedBelowTheirUnlockLevelAndShowIt) {
  struct Case {
    int player_level;
    bool station_locked, rainbow_locked, ufo_locked;
  };
  // The shown level stays 3 in all rows, so the locks must follow the player's level. The
  // neighbouring values pin two limits: the extra seats are locked at 3 and open at 4, the UFO is
  // locked at 7 and open at 8. The rainbow is locked at 4 and open at 7.
  for (const Case c : {Case{3, true, true, true}, Case{4, false, true, true}, Case{7, false, false, true},
                       Case{8, false, false, false}}) {
    services_.player_level = c.player_level;
    Play(3);
    EXPECT_EQ(Button(PropType::StationPlus).IsLocked(), c.station_locked) << c.player_level;
    EXPECT_EQ(Button(PropType::Rainbow).IsLocked(), c.rainbow_locked) << c.player_level;
    EXPECT_EQ(Button(PropType::UFO).IsLocked(), c.ufo_locked) << c.player_level;
    ItemPropUI& ufo = Button(PropType::UFO);
    EXPECT_EQ(ufo._lockObj->ActiveSelf(), c.ufo_locked);
    EXPECT_EQ(ufo._unlockObj->ActiveSelf(), !c.ufo_locked);
    EXPECT_EQ(ufo._unlockLevelTxt->GetGameObject().ActiveSelf(), c.ufo_locked);
  }
  // A locked button does nothing when tapped.
  services_.player_level = 3;
  Play(3);
  // With an empty bag an unlocked button would open the buy dialog, so the lock alone accounts for
  // its absence.
  SetCount(PropType::UFO, 0);
  Button(PropType::UFO)._button->ClickSelf();
  Run(0.1);
  EXPECT_EQ(OpenBuyDialog(), nullptr);
}

TEST_F(HudTest, CountsAndEmptyLooksFollowTheBag) {
  SetCount(PropType::Rainbow, 2);
  services_.player_level = 10;
  Play(3);
  ItemPropUI& rainbow = Button(PropType::Rainbow);
  EXPECT_EQ(rainbow._countText->Text(), "2");
  EXPECT_TRUE(rainbow._unlockBg_normal->ActiveSelf());
  EXPECT_FALSE(rainbow._unlockBg_noProp->ActiveSelf());
  // No Run follows: the button must hear of the change from the bag during this call, not at the
  // next frame.
  DB::GameBag().ModifyCount(PropType::Rainbow, -2, true, RewardSource::Game);
  EXPECT_EQ(rainbow._countText->Text(), "0");
  EXPECT_FALSE(rainbow._unlockBg_normal->ActiveSelf());
  EXPECT_TRUE(rainbow._unlockBg_noProp->ActiveSelf());
  EXPECT_TRUE(rainbow._addImg->GetGameObject().ActiveSelf());
}

TEST_F(HudTest, AnEmptyButtonOpensTheBuyDialogAndBuyingWithEnoughCoinsFillsIt) {
  services_.player_level = 10;
  SetCount(PropType::UFO, 0);
  // Five coins above the price, so a correct purchase leaves exactly 5 and a double charge would
  // show.
  SetCount(PropType::Money, common_const::FreezeNeedGold + 5);
  Play(3);
  Button(PropType::UFO)._button->ClickSelf();
  Run(0.5);
  PropBuyUI* dialog = OpenBuyDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->goldValueText->Text(), std::to_string(common_const::FreezeNeedGold));
  EXPECT_EQ(dialog->propValueText->Text(), "x" + std::to_string(common_const::FreezeBuyOnceNum));
  // The info objects are in the order of the prop buttons, so index 2 is the UFO.
  EXPECT_TRUE(dialog->propInfoObjs[2]->ActiveSelf());
  EXPECT_FALSE(dialog->propInfoObjs[0]->ActiveSelf());
  dialog->buyButton->ClickSelf();
  // Coins, props, button and recorded cost are all checked before time moves on: the sale is
  // complete when the click returns, and only the closing of the dialog needs time.
  EXPECT_EQ(Count(PropType::Money), 5);
  EXPECT_EQ(Count(PropType::UFO), common_const::FreezeBuyOnceNum);
  EXPECT_EQ(Button(PropType::UFO)._countText->Text(), std::to_string(common_const::FreezeBuyOnceNum));
  EXPECT_TRUE(Button(PropType::UFO)._unlockBg_normal->ActiveSelf());
  ASSERT_EQ(services_.costs.size(), 1u);
  EXPECT_EQ(services_.costs[0], std::make_pair(PropType::UFO, common_const::FreezeNeedGold));
  Run(1.0);
  EXPECT_EQ(OpenBuyDialog(), nullptr);
}

TEST_F(HudTest, ALevelLostWhileTheBuyDialogIsOpenSellsNothing) {
  services_.player_level = 10;
  SetCount(PropType::UFO, 0);
  // Exactly the price, so the purchase can't fail for lack of coins and only the lost level stops
  // it.
  SetCount(PropType::Money, common_const::FreezeNeedGold);
  Play(3);
  Button(PropType::UFO)._button->ClickSelf();
  Run(0.5);
  PropBuyUI* dialog = OpenBuyDialog();
  ASSERT_NE(dialog, nullptr);
  EscapeGameStateData& state = EscapeDataManager::Instance()->GameStateData();
  // The level passes through the will-fail state before it waits for a revive, and the dialog
  // stays open meanwhile. The dialog therefore has to check the state at the click, not just when
  // it opens.
  state.ChangeState_WillFail();
  state.ChangeState_FailWaitRevive(GameFailType::AllHoleBlocked);
  dialog->buyButton->ClickSelf();
  EXPECT_EQ(Count(PropType::Money), common_const::FreezeNeedGold);
  EXPECT_EQ(Count(PropType::UFO), 0);
  EXPECT_TRUE(services_.costs.empty());
  Run(1.0);
  EXPECT_EQ(OpenBuyDialog(), nullptr);
}

TEST_F(HudTest, TooFewCoinsOpenTheCoinShopAndKeepTheDialogAndTheBag) {
  services_.player_level = 10;
  SetCount(PropType::StationPlus, 0);
  // One coin short, the closest case that must be refused.
  SetCount(PropType::Money, common_const::HintNeedGold - 1);
  Play(3);
  Button(PropType::StationPlus)._button->ClickSelf();
  Run(0.5);
  PropBuyUI* dialog = OpenBuyDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->buyButton->ClickSelf();
  Run(1.0);
  EXPECT_EQ(services_.coin_shop_opened, 1);
  EXPECT_EQ(Count(PropType::Money), common_const::HintNeedGold - 1);
  EXPECT_EQ(Count(PropType::StationPlus), 0);
  EXPECT_TRUE(services_.costs.empty());
  // Compares with the earlier pointer, so the dialog must have stayed open and not been closed and
  // replaced.
  EXPECT_EQ(OpenBuyDialog(), dialog);
}

TEST_F(HudTest, ExtraSeatsAreUsedOnceALevelAndAUsedUfoTakesExactlyOne) {
  services_.player_level = 10;
  SetCount(PropType::StationPlus, 3);
  SetCount(PropType::UFO, 2);
  SetCount(PropType::Rainbow, 2);
  Play(3);
  Button(PropType::StationPlus)._button->ClickSelf();
  Run(0.5);
  const int after_first = Count(PropType::StationPlus);
  // Emptying the bag separates the two outcomes: an empty button would normally open the buy
  // dialog, so no dialog means that the second use in this level is refused before the count
  // matters.
  SetCount(PropType::StationPlus, 0);
  Button(PropType::StationPlus)._button->ClickSelf();
  Run(0.5);
  EXPECT_EQ(OpenBuyDialog(), nullptr);
  EXPECT_LE(after_first, 3);

  Button(PropType::UFO)._button->ClickSelf();
  EXPECT_TRUE(Button(PropType::UFO)._selectedObj->ActiveSelf());
  // Selecting the UFO doesn't use it up. The report that it was used, sent by hand here in place
  // of a tap on the board, takes one from the bag (2 becomes 1), clears the selection and leaves
  // the rainbow's count alone.
  EscapeDataManager::Instance()->Listener().PropActionListeners.ForEach(
      [](EscapeDataListener_PropAction& listener) { listener.OnPropUsed(PropType::UFO); });
  EXPECT_EQ(Count(PropType::UFO), 1);
  EXPECT_EQ(Count(PropType::Rainbow), 2);
  EXPECT_FALSE(Button(PropType::UFO)._selectedObj->ActiveSelf());
}

}  // namespace
}  // namespace escape::test
