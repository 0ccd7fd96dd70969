/*
 * These tests open the rating box on a test scene, tap its stars and buttons, and check which
 * stars are lit, which page is opened and what the box reports when it closes. Open creates the
 * box with a callback that collects the reported star counts, while a recorder on UrlOpener
 * collects the addresses. Stars are numbered from 0 in their paths, whereas the box counts them
 * from 1.
 */
#include "meta/rate/RateUsBox.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/CustomButton.h"
#include "framework/ScreenTestScene.h"
#include "framework/ui/UILayerEnum.h"
#include "meta/rate/RateComponentTypes.h"
#include "meta/rate/StarItem.h"
#include "platform/system/UrlOpener.h"

namespace escape {
namespace {

using testing::Live;

class RateUsBoxTest : public ::testing::Test {
 protected:
  RateUsBoxTest() {
    // The component types are registered before a box is created from them.
    RateComponentTypes::Register(scene_.registry);
    scene_.engine.GetDevice().SetApplicationIdentifier("com.example.rating");
    platform::UrlOpener::SetRecorder([this](const std::string& url) { opened_.push_back(url); });
  }
  // The recorder captures this fixture, so it is removed before the fixture goes.
  ~RateUsBoxTest() override { platform::UrlOpener::SetRecorder(nullptr); }

  RateUsBox& Open(int jump_star) {
    RateUsBox& box = Live(RateUsBox::Create([this](int stars) { ended_.push_back(stars); }, jump_star));
    // Gives the box half a second of scene time to open before a test touches it.
    scene_.Run(0.5);
    return box;
  }
  static CustomButton& Button(const RateUsBox& box, const std::string& path) {
    return Live(Live(box.GetGameObject().FindChild("Panel/" + path)).GetComponent<CustomButton>());
  }
  static void Tap(const RateUsBox& box, const std::string& path) { Button(box, path).ClickSelf(); }
  static StarItem& Star(const RateUsBox& box, int index) {
    return Live(Live(box.GetGameObject().FindChild("Panel/Stars/Star" + std::to_string(index)))
                    .GetComponent<StarItem>());
  }
  static std::vector<bool> Lit(const RateUsBox& box) {
    std::vector<bool> lit;
    for (int i = 0; i < 5; ++i) {
      lit.push_back(Star(box, i).IsLit());
    }
    return lit;
  }

  testing::ScreenTestScene scene_;
  std::vector<std::string> opened_;
  std::vector<int> ended_;
};

TEST_F(RateUsBoxTest, OpensOnTheTipLayerWithEveryStarUnlit) {
  RateUsBox& box = Open(4);
  EXPECT_EQ(scene_.layers->GetLayerController(TipLayer)->CurrentContainer(), &box);
  EXPECT_EQ(Lit(box), std::vector<bool>(5, false));
  EXPECT_EQ(box.StarCount(), 0);
}

TEST_F(RateUsBoxTest, ATappedStarLightsItselfAndEveryStarBeforeIt) {
  RateUsBox& box = Open(4);
  // Star3 is the fourth star, so stars 0 to 3 light up and the count is 4.
  Tap(box, "Stars/Star3");
  EXPECT_EQ(Lit(box), (std::vector<bool>{true, true, true, true, false}));
  EXPECT_EQ(box.StarCount(), 4);
  Tap(box, "Stars/Star1");
  EXPECT_EQ(Lit(box), (std::vector<bool>{true, true, false, false, false}))
      << "a lower star unlights the rest";
  EXPECT_EQ(box.StarCount(), 2);
}

TEST_F(RateUsBoxTest, TheRateButtonOpensTheStorePageOnlyFromTheJumpStar) {
  struct Case {
    int jump_star;
    int tapped_star;  // -1: none
    bool opens;
  };
  // The count is the tapped index plus one and must reach the jump star: index 3 gives 4 and opens
  // at 4, index 2 gives 3 and does not. A jump star of -1 keeps the page closed even at five
  // stars, and 0 opens it with none chosen.
  const Case cases[] = {{4, 3, true},   {4, 4, true},   {4, 2, false},
                        {4, -1, false}, {-1, 4, false}, {0, -1, true}};
  for (const Case& c : cases) {
    opened_.clear();
    ended_.clear();
    RateUsBox& box = Open(c.jump_star);
    if (c.tapped_star >= 0) {
      Tap(box, "Stars/Star" + std::to_string(c.tapped_star));
    }
    Tap(box, "RateUsButton");
    const std::vector<std::string> expected =
        c.opens ? std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.rating"}
                : std::vector<std::string>{};
    EXPECT_EQ(opened_, expected) << "jump " << c.jump_star << ", star " << c.tapped_star;
    // Without a tap the index is -1, so the reported count is 0.
    EXPECT_EQ(ended_, std::vector<int>{c.tapped_star + 1}) << "the rate button closes the box as well";
    EXPECT_TRUE(box.IsClosing());
    // Lets the closing box finish before the next case opens another.
    scene_.Run(1.0);
  }
}

TEST_F(RateUsBoxTest, EveryWayOutReportsTheChosenStarsOnce) {
  for (const char* button : {"CloseButton", "NextTimeButton", "RateUsButton"}) {
    ended_.clear();
    // With a jump star of -1 the rate button opens no page, so opened_ can be checked as empty at
    // the end.
    RateUsBox& box = Open(-1);
    std::vector<CustomButton*> ways_out;
    for (const char* way_out : {button, "CloseButton", "NextTimeButton", "RateUsButton"}) {
      // The buttons are looked up while the box is still open. The first one is in the list twice,
      // so a second click on the same button is covered too.
      ways_out.push_back(&Button(box, way_out));
    }
    Tap(box, "Stars/Star1");
    for (CustomButton* way_out : ways_out) {
      way_out->ClickSelf();  // the later ones in the same frame as the first
    }
    // Four clicks, one report: Star1 stands for two stars.
    EXPECT_EQ(ended_, std::vector<int>{2}) << button;
    scene_.Run(1.0);
    EXPECT_EQ(scene_.layers->GetLayerController(TipLayer)->CurrentContainer(), nullptr) << button;
  }
  EXPECT_TRUE(opened_.empty());
}

TEST_F(RateUsBoxTest, WithoutAnApplicationIdentifierTheStorePageStaysClosedButTheBoxCloses) {
  scene_.engine.GetDevice().SetApplicationIdentifier("");
  // Five stars are well over a jump star of 1, so only the empty identifier can keep the page
  // closed.
  RateUsBox& box = Open(1);
  Tap(box, "Stars/Star4");
  Tap(box, "RateUsButton");
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(ended_, std::vector<int>{5});
  EXPECT_TRUE(box.IsClosing());
}

}  // namespace
}  // namespace escape
