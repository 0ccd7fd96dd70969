/*
 * Opens the hard-level banner and the message box over a running level and checks what they show
 * and when they close. Play must come first, then Run moves time on by hand. Open searches under
 * the layer controller, so null means the dialog is gone.
 */
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "framework/CustomButton.h"
#include "framework/ui/LayerController.h"
#include "levelscene/hud/GameCommonMsgUI.h"
#include "levelscene/hud/HardLevelTipUI.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace escape::test {
namespace {

template <typename T>
T* Open() {
  return LayerController::Instance().GetGameObject().GetComponentInChildren<T>();
}

TEST_F(HudTest, TheHardLevelBannerShowsItsStyleAndClosesAfterTwoSeconds) {
  Play(3);
  HardLevelTipUI* banner = HardLevelTipUI::Create(LevelHardClass::BloodyHard);
  ASSERT_NE(banner, nullptr);
  ASSERT_EQ(banner->hardStyles.size(), 2u);
  EXPECT_FALSE(banner->hardStyles[0]->ActiveSelf());
  EXPECT_TRUE(banner->hardStyles[1]->ActiveSelf());
  // Looks 0.2 s before the end of the show time and then 0.8 s after it, so the closing has time
  // to finish.
  Run(HardLevelTipUI::kShowSeconds - 0.2);
  EXPECT_NE(Open<HardLevelTipUI>(), nullptr);
  Run(1.0);
  EXPECT_EQ(Open<HardLevelTipUI>(), nullptr);
}

TEST_F(HudTest, TheMessageBoxShowsTextsThatAreNoKeysAndCallsBackOnOk) {
  Play(3);
  int called = 0;
  GameCommonMsgUI* box =
      GameCommonMsgUI::Create("no such key here", "A plain title", [&called] { ++called; });
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->_title->Text(), "A plain title");
  EXPECT_EQ(box->_content->Text(), "no such key here");
  Run(0.5);
  box->_okBtn->ClickSelf();
  Run(1.0);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(Open<GameCommonMsgUI>(), nullptr);
}

}  // namespace
}  // namespace escape::test
