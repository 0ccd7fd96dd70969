/*
 * Checks when the ad-removal icon on the home page is visible and what a tap on it does. The
 * fixture points the tracking sink and the dialog opener at lambdas that append to vectors, so a
 * tap is judged by the exact events and store ids it leaves behind. Visibility is worked out from
 * the player's records by Init, and again when a purchase event arrives, so the tests change a
 * record and then trigger one of the two.
 */
#include "meta/home/NoAdsEntrance.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MetaTestBed.h"
#include "TestFixtures.h"
#include "framework/CustomButton.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/StoreData.h"
#include "meta/home/HomeTrack.h"
#include "meta/home/ISceneMainContent.h"
#include "platform/core/GameObject.h"
#include "playerdata/GiftStalls.h"

namespace escape {
namespace {

class NoPage final : public ISceneMainContent {
 public:
  HomeEntranceRewardAnimation* RewardAnimation() override { return nullptr; }
};

class NoAdsEntranceTest : public testing::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    // The sink and the opener are static and these lambdas capture the fixture, so TearDown has to
    // clear both before the fixture is destroyed.
    HomeTrack::SetSink([this](const std::string& event, const std::string& key, const std::string& value) {
      events.push_back(event + " " + key + "=" + value);
    });
    NoAdsEntrance::SetDialogOpener(
        [this](const std::shared_ptr<StoreData>& entry) { opened.push_back(entry->Stores().Id); });
    platform::GameObject& object = engine_->CreateObject("NoAds");
    object.AddComponent<CustomButton>();
    entrance = object.AddComponent<NoAdsEntrance>();
  }
  void TearDown() override {
    HomeTrack::SetSink(nullptr);
    NoAdsEntrance::SetDialogOpener(nullptr);
    // Cleared here and not in the test that sets it, so a throw there cannot leave the empty
    // source to later tests.
    NoAdsEntrance::SetAdRowSource(nullptr);
    MetaTest::TearDown();
  }
  void Tap() { testing::Required(entrance->GetGameObject().GetComponent<CustomButton>()).ClickSelf(); }

  NoPage page;
  NoAdsEntrance* entrance = nullptr;
  std::vector<std::string> events;
  std::vector<int> opened;
};

TEST_F(NoAdsEntranceTest, ShowsOnlyAfterTheFirstInterstitialWhileAdsAreOn) {
  entrance->Init(page);
  EXPECT_FALSE(entrance->IsActive());
  EXPECT_FALSE(entrance->GetGameObject().ActiveSelf());
  // The play count is the one thing changed between the two Init calls, so it alone turns the icon
  // on.
  DB::GiftStalls().SetInterstitialPlayCount(1);
  entrance->Init(page);
  EXPECT_TRUE(entrance->IsActive());
  EXPECT_TRUE(entrance->GetGameObject().ActiveSelf());
  Tap();
  EXPECT_EQ(opened, (std::vector<int>{1001})) << "the smaller store id of the two ad-removal offers";
  EXPECT_EQ(events, (std::vector<std::string>{"Home_Icon_Click Type=NoAds", "NoAds_Open Type=Icon"}));

  // Another offer taken with ads still on: the icon stays.
  EventSender::ScheduleEvent<IAPBuySuccessEvent>(nullptr, std::shared_ptr<const StoreData>(Entry(1101)), true,
                                                 "order.1");
  EXPECT_TRUE(entrance->IsActive());
  // The flag goes on before the event because the entrance decides by the record: the purchase of
  // 1101 a moment ago, with the flag still off, left the icon up.
  DB::GameUser().SetNoAd(true);
  EventSender::ScheduleEvent<IAPBuySuccessEvent>(nullptr, std::shared_ptr<const StoreData>(Entry(1001)), true,
                                                 "order.2");
  EXPECT_FALSE(entrance->IsActive());
  EXPECT_FALSE(entrance->GetGameObject().ActiveSelf());
}

TEST_F(NoAdsEntranceTest, WithAdsRemovedATapStillReportsButOpensNothing) {
  DB::GiftStalls().SetInterstitialPlayCount(3);
  entrance->Init(page);
  // No Init follows, so the icon is still there to be tapped; the tap reports the click, then
  // stops before the dialog and its NoAds_Open event.
  DB::GameUser().SetNoAd(true);
  Tap();
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(events, (std::vector<std::string>{"Home_Icon_Click Type=NoAds"}));
  entrance->Init(page);
  EXPECT_FALSE(entrance->IsActive());
}

TEST_F(NoAdsEntranceTest, WithoutAnAdRemovalOfferTheIconStaysHidden) {
  NoAdsEntrance::SetAdRowSource([] { return NoAdsEntrance::Entries{}; });
  DB::GiftStalls().SetInterstitialPlayCount(1);
  entrance->Init(page);
  EXPECT_FALSE(entrance->IsActive());
  EXPECT_EQ(NoAdsEntrance::GetAdsStoreInfo(), nullptr);
}

}  // namespace
}  // namespace escape
