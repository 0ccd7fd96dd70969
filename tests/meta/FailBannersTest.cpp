/*
 * Tests the fail screen's banner carousel: which offers it shows, how it pages by itself or by
 * arrows, and when a purchase revives the player. Banners are chosen from the player's level, the
 * configured order and limit, and a static hook telling whether the pass is on sale. That hook is
 * set before the carousel is initialised, and purchases arrive as events that an engine step
 * delivers. Arrows and title are bound to the carousel after its Init.
 */
#include <gtest/gtest.h>

#include "GiftScreenTestBed.h"
#include "framework/ConstGroups.h"
#include "framework/CustomButton.h"
#include "framework/MultilingualManager.h"
#include "levelscene/screens/GameFailUI_BannerArrow.h"
#include "levelscene/screens/GameFailUI_BannerTile.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/failbanner/FailBannerControl.h"
#include "meta/failbanner/FailDotControl.h"
#include "meta/failbanner/FailDotItem.h"
#include "meta/giftui/RewardItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace escape::testing {
namespace {

using Types = std::vector<FailBannerType>;

Types TypesOf(const std::vector<FailBannerData>& banners) {
  Types types;
  for (const FailBannerData& banner : banners) {
    types.push_back(banner.BannerType);
  }
  return types;
}

// The fail screen's carousel over the shipped catalogue (revive pack 2001, season pass 1401), on a player
// at the banners' level.
class FailBannersTest : public GiftScreenTest {
 protected:
  // The base set-up comes first, and the level is then raised to the lowest one at which banners
  // open.
  void SetUp() override {
    GiftScreenTest::SetUp();
    DB::GameUser().SetLevel(fail_dialog_const::FailBannerOpenLevel);
  }
  void TearDown() override {
    // The on-sale hook is static and would outlive this test, so it is replaced by an empty one
    // before the base class takes the rest down.
    FailBannerControl::SetPassOnSale({});
    GiftScreenTest::TearDown();
  }

  // Gives the prefab a canvas of 1080 by 1920 as parent. The carousel is returned before Init, so
  // a test can pass its own revive callback.
  FailBannerControl& MakeCarousel() {
    platform::GameObject& canvas = engine_->CreateObject("Canvas");
    canvas.AddComponent<platform::RectTransform>()->SetSizeDelta({1080, 1920});
    canvas.AddComponent<platform::Canvas>();
    platform::GameObject* made = instantiator_->Instantiate("EscapeUI/FailBanner/FailBanners", &canvas);
    EXPECT_NE(made, nullptr);
    return *made->GetComponent<FailBannerControl>();
  }
  void PassOnSale(bool on_sale) {
    // Captures the flag by value, because the hook is called long after this function has
    // returned.
    FailBannerControl::SetPassOnSale([on_sale] { return on_sale; });
  }
  // Announces a finished purchase without a banner having been pressed; a test that needs the
  // press calls PressBuy first. Stepping by 0 delivers the scheduled event while no time passes
  // for the carousel's automatic paging.
  void Bought(int store_id, bool is_user_buy = true) {
    EventSender::ScheduleEvent<IAPBuySuccessEvent>(nullptr, GiftManager::Instance().GetStoreInfo(store_id),
                                                   is_user_buy, std::string("t"));
    engine_->Step(0);
  }
  // The fail dialog's arrows and banner title, made by hand.
  GameFailUI_BannerArrow& MakeArrows() {
    auto& arrows = *engine_->CreateObject("BannerArrow").AddComponent<GameFailUI_BannerArrow>();
    arrows.leftBtn = engine_->CreateObject("Left").AddComponent<CustomButton>();
    arrows.rightBtn = engine_->CreateObject("Right").AddComponent<CustomButton>();
    return arrows;
  }
  GameFailUI_BannerTile& MakeTitle() {
    auto& title = *engine_->CreateObject("BannerTitle").AddComponent<GameFailUI_BannerTile>();
    title.titleText = engine_->CreateObject("Text").AddComponent<platform::Label>();
    title.saleFlag = engine_->CreateObject("SaleFlag").AddComponent<platform::CanvasGroup>();
    return title;
  }
  // A carousel with the dialog's arrows and title bound to it.
  struct CarouselWithControls {
    FailBannerControl& carousel;
    GameFailUI_BannerArrow& arrows;
    GameFailUI_BannerTile& title;
  };
  CarouselWithControls MakeCarouselWithControls(bool pass_on_sale) {
    // The on-sale flag is set before Init, since it decides whether there are one or two banners.
    // Arrows and title come last because they are bound to an initialised carousel.
    PassOnSale(pass_on_sale);
    FailBannerControl& carousel = MakeCarousel();
    EXPECT_TRUE(carousel.Init([](const StoreData&) {}));
    GameFailUI_BannerArrow& arrows = MakeArrows();
    GameFailUI_BannerTile& title = MakeTitle();
    arrows.Init(&carousel);
    title.Init(&carousel);
    return {carousel, arrows, title};
  }
  // Returns an empty string for an unknown key, which is why the title test first asserts that the
  // text is not empty.
  static std::string Text(const std::string& key) {
    const std::optional<LanguageData> text = MultilingualManager::Instance().GetLanguageDataByKey(key);
    return text ? text->value : "";
  }
  // Calls the carousel's buy handler directly, so even an offer that no banner shows can be
  // pressed. store_id has to exist in the catalogue, as the result is dereferenced.
  static void PressBuy(FailBannerControl& carousel, int store_id) {
    carousel.OnBannerBuyClicked(*GiftManager::Instance().GetStoreInfo(store_id));
  }
};

TEST_F(FailBannersTest, TheBannersFollowTheOrderTheLimitAndWhetherThePassIsOnSale) {
  PassOnSale(true);
  EXPECT_EQ(TypesOf(FailBannerControl::GetBanners()), (Types{FailBannerType::Revive, FailBannerType::Pass}));
  PassOnSale(false);
  EXPECT_EQ(TypesOf(FailBannerControl::GetBanners()), (Types{FailBannerType::Revive}));
  // Type 4 is the pass and 1 the revive pack. With room for one banner, a pass that is not on sale
  // uses up no place, so the revive pack still appears; once on sale, the pass comes first and
  // fills the limit.
  fail_dialog_const::FailBannerOrder = {4, 1};
  fail_dialog_const::FailBannerMaxShowCount = 1;
  EXPECT_EQ(TypesOf(FailBannerControl::GetBanners()), (Types{FailBannerType::Revive}))
      << "the walk goes on past the skipped pass";
  PassOnSale(true);
  EXPECT_EQ(TypesOf(FailBannerControl::GetBanners()), (Types{FailBannerType::Pass}));
  ASSERT_NE(FailBannerControl::GetBanners()[0].StoreData, nullptr);
  EXPECT_EQ(FailBannerControl::GetBanners()[0].StoreData->Stores().Id, 1401);
}

// Two banners page by themselves with two dots.
TEST_F(FailBannersTest, TwoBannersMoveByThemselvesWithTwoDots) {
  PassOnSale(true);
  FailBannerControl& carousel = MakeCarousel();
  std::vector<int> revived;
  ASSERT_TRUE(carousel.Init([&revived](const StoreData& entry) { revived.push_back(entry.Stores().Id); }));
  std::vector<int> selected;
  carousel.AddSelectedValueChanged(
      [&selected](int index, const FailBannerData&) { selected.push_back(index); });
  engine_->Step(0.1);
  EXPECT_TRUE(carousel.IsAutoMove());
  EXPECT_EQ(carousel.ItemCount(), 2);
  const auto* dots = carousel.GetGameObject().FindChild("Dots")->GetComponent<FailDotControl>();
  EXPECT_EQ(dots->ShownCount(), 2);
  // Forty steps of 0.1 add four seconds: enough for one automatic move after three seconds, too
  // few for a second one that would lead away from index 1.
  for (int frame = 0; frame < 40; ++frame) {
    engine_->Step(0.1);
  }
  // CurrentIndex returns the index and fills banner with the data of the banner shown.
  FailBannerData banner;
  EXPECT_EQ(carousel.CurrentIndex(banner), 1) << "moved on after three seconds";
  EXPECT_EQ(banner.BannerType, FailBannerType::Pass);
  EXPECT_TRUE(dots->Dots()[1]->IsOn());
  ASSERT_FALSE(selected.empty());
  EXPECT_EQ(selected.back(), 1);
}

// The dialog's arrows page the carousel and its title follows the banner shown, the sale flag fading out for
// the pass.
TEST_F(FailBannersTest, TheArrowsPageTheCarouselAndTheTitleFollowsIt) {
  auto [carousel, arrows, title] = MakeCarouselWithControls(true);
  engine_->Step(0.1);
  EXPECT_TRUE(arrows.GetGameObject().ActiveSelf());
  EXPECT_TRUE(title.GetGameObject().ActiveSelf());
  ASSERT_FALSE(Text(fail_dialog_const::FailBannerTitle_Revive).empty());
  EXPECT_EQ(title.titleText->Text(), Text(fail_dialog_const::FailBannerTitle_Revive));
  EXPECT_DOUBLE_EQ(title.saleFlag->Alpha(), 1.0);

  ASSERT_TRUE(arrows.rightBtn->ClickSelf());
  // 1.2 seconds let the slide and the fade finish. Both arrow clicks together stay below the three
  // seconds of the automatic move, so the page changes come from the arrows.
  for (int frame = 0; frame < 12; ++frame) {
    engine_->Step(0.1);
  }
  FailBannerData banner;
  EXPECT_EQ(carousel.CurrentIndex(banner), 1);
  EXPECT_EQ(title.titleText->Text(), Text(fail_dialog_const::FailBannerTitle_GoldPass));
  EXPECT_DOUBLE_EQ(title.saleFlag->Alpha(), 0.0);

  ASSERT_TRUE(arrows.leftBtn->ClickSelf());
  for (int frame = 0; frame < 12; ++frame) {
    engine_->Step(0.1);
  }
  EXPECT_EQ(carousel.CurrentIndex(banner), 0);
}

TEST_F(FailBannersTest, OneBannerHidesTheArrowsAndNoCarouselHidesTheTitle) {
  auto [carousel, arrows, title] = MakeCarouselWithControls(false);
  // With the pass off sale only the revive banner is left: there is nothing to page to, but the
  // title still has a banner to name.
  EXPECT_FALSE(arrows.GetGameObject().ActiveSelf());
  EXPECT_TRUE(title.GetGameObject().ActiveSelf());
  title.Init(nullptr);
  EXPECT_FALSE(title.GetGameObject().ActiveSelf());
}

// Only a banner's own offer, bought by the player through that banner, revives, and only once: a coin pack
// of the shop the fail screen opened, a banner's offer bought elsewhere and a late delivery do not.
TEST_F(FailBannersTest, OnlyTheBannersOwnOfferBoughtFromItRevivesOnce) {
  PassOnSale(true);
  FailBannerControl& carousel = MakeCarousel();
  std::vector<int> revived;
  ASSERT_TRUE(carousel.Init([&revived](const StoreData& entry) { revived.push_back(entry.Stores().Id); }));
  engine_->Step(0.1);

  // Neither purchase was started from a banner, so neither revives, although 2001 is the revive
  // banner's own offer.
  Bought(1201);
  Bought(2001);
  // Pressed through the carousel, but 1201 is a coin pack that no banner offers.
  PressBuy(carousel, 1201);
  Bought(1201);
  PressBuy(carousel, 2001);
  // The right offer after a press, but delivered with is_user_buy false, so it does not count as
  // the player's purchase.
  Bought(2001, false);
  EXPECT_TRUE(revived.empty());

  // No new press is needed: the one for 2001 above is still pending after the ignored delivery.
  Bought(2001);
  EXPECT_EQ(revived, std::vector<int>{2001});
  // The pass is a banner's offer too and was pressed, but this carousel has already used its one
  // revive.
  PressBuy(carousel, 1401);
  Bought(1401);
  EXPECT_EQ(revived, std::vector<int>{2001}) << "one revive per fail screen";
}

TEST_F(FailBannersTest, ASingleBannerNeitherMovesNorShowsDots) {
  PassOnSale(false);
  FailBannerControl& carousel = MakeCarousel();
  ASSERT_TRUE(carousel.Init([](const StoreData&) {}));
  engine_->Step(0.1);
  EXPECT_FALSE(carousel.IsAutoMove());
  // With one banner no dot is shown at all, not a single one.
  EXPECT_EQ(carousel.GetGameObject().FindChild("Dots")->GetComponent<FailDotControl>()->ShownCount(), 0);
  // The revive pack's first reward is not coins: no coin cell; its two other rewards have cells.
  const platform::GameObject* content = carousel.GetGameObject().FindChild("List");
  ASSERT_NE(content, nullptr);
  std::vector<std::string> cells;
  for (const RewardItem* cell : content->GetComponentsInChildren<RewardItem>()) {
    cells.push_back(cell->GetGameObject().Name());
  }
  EXPECT_EQ(cells.size(), 2u);
}

TEST_F(FailBannersTest, BelowTheirLevelTheBannersStayClosedAndPurchasesReviveNothing) {
  // One level below the opening level, Init returns false and leaves the carousel's object
  // inactive.
  DB::GameUser().SetLevel(fail_dialog_const::FailBannerOpenLevel - 1);
  FailBannerControl& carousel = MakeCarousel();
  int revived = 0;
  EXPECT_FALSE(carousel.Init([&revived](const StoreData&) { ++revived; }));
  EXPECT_FALSE(carousel.IsOpen());
  EXPECT_FALSE(carousel.GetGameObject().ActiveSelf());
  // The refused carousel must not react to the revive pack's purchase event, so the callback
  // passed to Init stays unused.
  Bought(2001);
  EXPECT_EQ(revived, 0);
}

}  // namespace
}  // namespace escape::testing
