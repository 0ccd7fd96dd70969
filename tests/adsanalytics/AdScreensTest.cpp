#include "adsanalytics/ads/DialogAdScreens.h"

#include <gtest/gtest.h>

#include "adsanalytics/AdsComponentTypes.h"
#include "framework/ScreenTestScene.h"
#include "framework/ui/DefaultLayerController.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/WaitingDialog.h"

namespace escape {
namespace {

class AdScreensTest : public ::testing::Test {
 protected:
  AdScreensTest() {
    AdsComponentTypes::Register(scene_.registry);
    scene_.layers->CreateLayer(TipLayer, std::make_unique<DefaultLayerController>());
    scene_.layers->CreateLayer(WaitingLayer, std::make_unique<DefaultLayerController>());
  }

  int TipCount() const { return scene_.layers->GetLayerController(TipLayer)->ContentCount(); }
  int WaitingCount() const { return scene_.layers->GetLayerController(WaitingLayer)->ContentCount(); }

  testing::ScreenTestScene scene_;
  DialogAdScreens screens_;
};

// The notice stands for its seconds, the action runs once at their end, and the notice goes a second later.
TEST_F(AdScreensTest, TheAdBreakNoticeRunsItsActionAfterItsSecondsAndClosesASecondLater) {
  int actions = 0;
  screens_.OpenAdBreakDialog(2, [&actions] { ++actions; });
  scene_.engine.Step(0);
  EXPECT_EQ(TipCount(), 1);
  scene_.Run(1.9);
  EXPECT_EQ(actions, 0);
  scene_.Run(0.2);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(TipCount(), 1);
  scene_.Run(1.0);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(TipCount(), 0);
}

// A notice closed early (its screen gone with a scene change) never runs its action later.
TEST_F(AdScreensTest, ANoticeDestroyedEarlyCancelsItsAction) {
  int actions = 0;
  screens_.OpenAdBreakDialog(2, [&actions] { ++actions; });
  scene_.engine.Step(0);
  scene_.layers->GetLayerController(TipLayer)->CurrentContainer()->GetGameObject().Destroy();
  scene_.Run(4.0);
  EXPECT_EQ(actions, 0);
}

// The waiting layer holds one dialog: an id that a newer dialog replaced closes nothing.
TEST_F(AdScreensTest, OnlyTheLatestWaitingDialogsIdClosesIt) {
  const int first = screens_.OpenWaitingDialog(3);
  const int second = screens_.OpenWaitingDialog(3);
  scene_.engine.Step(0);
  EXPECT_NE(first, second);
  screens_.CloseWaitingDialog(first);
  scene_.engine.Step(0);
  EXPECT_EQ(WaitingCount(), 1);
  screens_.CloseWaitingDialog(second);
  scene_.engine.Step(0);
  EXPECT_EQ(WaitingCount(), 0);
}

}  // namespace
}  // namespace escape
