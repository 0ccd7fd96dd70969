/*
 * Tests the home pager: how tiles are spread over pages, how taps move through them, and how a
 * page shows a single tile. Prefabs are instantiated from the fixture's Home folder, and scene.Run
 * lets slide animations finish. Page 0 is the fixed welcome page, and dynamic pages follow it in
 * Infos().
 */
#include <string>

#include <gtest/gtest.h>

#include "TestFixtures.h"
#include "framework/CustomButton.h"
#include "framework/ScreenTestScene.h"
#include "meta/carousel/ActivityShareContentDynamic.h"
#include "meta/carousel/ActivityShareContentOnlyShowOne.h"
#include "meta/carousel/CarouselComponentTypes.h"
#include "meta/carousel/SliderInfoBase.h"
#include "meta/carousel/SliderInfoContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"

namespace escape {
namespace {

class CarouselTest : public ::testing::Test {
 protected:
  // The carousel components have to be in the scene's registry before a prefab using them is
  // instantiated.
  CarouselTest() { CarouselComponentTypes::Register(scene.registry); }

  SliderInfoContent& Pager(const std::string& name) {
    platform::GameObject& object =
        testing::Required(scene.fixture_instantiator.Instantiate("Home/" + name, nullptr));
    return testing::Required(object.GetComponent<SliderInfoContent>());
  }

  testing::ScreenTestScene scene;
};

TEST_F(CarouselTest, DynamicTilesAreSpreadOverAsManyPagesAsTheirCountPerPageAsks) {
  struct Case {
    const char* pager;
    std::size_t dynamic_pages;
    std::size_t tiles_on_first;
  };
  // Six tiles in each case: four per page gives pages of 4 and 2, one per page gives six pages,
  // and the last pager puts all six on one.
  for (const Case c : {Case{"Pager4", 2, 4}, Case{"PagerEach", 6, 1}, Case{"PagerAll", 1, 6}}) {
    SliderInfoContent& pager = Pager(c.pager);
    ASSERT_EQ(pager.Infos().size(), 1 + c.dynamic_pages) << c.pager;
    const auto* first = dynamic_cast<ActivityShareContentDynamic*>(pager.Infos()[1]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Items().size(), c.tiles_on_first) << c.pager;
    EXPECT_EQ(pager.ShowNowPart(), pager.Infos()[0]);
    // The welcome page is already showing, so only the dynamic pages are still queued.
    EXPECT_EQ(pager.QueuedCount(), c.dynamic_pages) << c.pager;
  }
}

TEST_F(CarouselTest, EachTapSlidesTheNextPageInAndTheLastTapEnds) {
  SliderInfoContent& pager = Pager("Pager4");
  int clicks = 0;
  int ends = 0;
  pager.OnClickCall = [&] { ++clicks; };
  pager.OnEndCall = [&] { ++ends; };
  auto& button = testing::Required(pager.GetGameObject().FindChild("Next")->GetComponent<CustomButton>());
  SliderInfoBase* welcome = pager.Infos()[0];
  SliderInfoBase* second = pager.Infos()[1];
  // A waiting page is parked 900 units to the right and slides to 0.
  EXPECT_DOUBLE_EQ(second->GetTransform().LocalPosition().x, 900.0);
  button.ClickSelf();
  EXPECT_FALSE(button.Interactable()) << "locked while sliding";
  // Runs until the slide is over. The button is locked before that, so tapping without this wait
  // would not reach the next page.
  scene.Run(0.6);
  EXPECT_TRUE(button.Interactable());
  EXPECT_EQ(pager.ShowNowPart(), second);
  EXPECT_DOUBLE_EQ(second->GetTransform().LocalPosition().x, 0.0);
  EXPECT_FALSE(welcome->GetGameObject().ActiveSelf());
  button.ClickSelf();
  scene.Run(0.6);
  // Pager4 has three pages, so two taps advance. The third finds nothing queued and calls
  // OnEndCall instead of OnClickCall, hence 2 and 1.
  button.ClickSelf();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(ends, 1);
}

TEST_F(CarouselTest, APagerWithNothingToShowOnlyEndsWhenTapped) {
  SliderInfoContent& pager = Pager("EmptyPager");
  int ends = 0;
  pager.OnEndCall = [&] { ++ends; };
  EXPECT_EQ(pager.ShowNowPart(), nullptr);
  pager.Next();
  EXPECT_EQ(ends, 1);
}

TEST_F(CarouselTest, AnOnlyShowOnePageShowsJustTheFirstApplyingTile) {
  platform::GameObject& page =
      testing::Required(scene.fixture_instantiator.Instantiate("Home/OnlyOne", nullptr));
  auto& content = testing::Required(page.GetComponent<ActivityShareContentOnlyShowOne>());
  bool clicked = false;
  content.ClickCallback = [&] { clicked = true; };
  // Three tiles apply, so the choice of A below comes from the page's rule and not from B and C
  // being unavailable.
  EXPECT_EQ(content.GetShowCount(), 3);
  // The capture has to start before Refresh, because the missing entry for tile C is the evidence
  // that it was skipped.
  platform::ScopedLogCapture log;
  content.Refresh();
  EXPECT_TRUE(page.FindChild("A")->ActiveSelf());
  EXPECT_FALSE(page.FindChild("B")->ActiveSelf());
  EXPECT_FALSE(page.FindChild("C")->ActiveSelf());
  EXPECT_FALSE(log.Contains("OnlyOne/C")) << "hidden tiles are not refreshed";
  EXPECT_FALSE(clicked);
}

}  // namespace
}  // namespace escape
