/*
 * Exercises the home screen's gift buttons, built from the shipped entrance template, with slots
 * filled through the gift manager. SetUp registers the component types, then instantiates the
 * template; tests add gifts to slots, call Init on the entrance to pick them up, and step the
 * engine so the countdowns move. Button 0 shows the first live slot and button 1 the second, so a
 * freed slot shifts the rest down.
 */
#include <gtest/gtest.h>

#include "GiftTestBed.h"
#include "framework/CustomButton.h"
#include "framework/FrameworkComponentTypes.h"
#include "framework/ui/UIManager.h"
#include "meta/giftui/GiftButton.h"
#include "meta/giftui/GiftEntrance.h"
#include "meta/giftui/GiftUIComponentTypes.h"
#include "meta/home/ISceneMainContent.h"
#include "platform/core/GameObject.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/tween/TweenFrameUpdater.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Label.h"

namespace escape::testing {
namespace {

// Gives Init the page it requires while offering no reward animation.
class NoHomePage final : public ISceneMainContent {
 public:
  HomeEntranceRewardAnimation* RewardAnimation() override { return nullptr; }
};

// The home slots' gift buttons over the shipped gifts: 3001 opens "GiftDialog", 3002 "GiftPlusDialog".
class GiftEntrancesTest : public GiftTest {
 protected:
  void SetUp() override {
    GiftTest::SetUp();
    tween_updater_ = std::make_unique<platform::TweenFrameUpdater>(*engine_, tweens_);
    FrameworkComponentTypes::Register(registry_);
    GiftUIComponentTypes::Register(registry_);
    instantiator_ = std::make_unique<platform::TemplateInstantiator>(*engine_, resources_, registry_);
    UIManager::SetTemplates(instantiator_.get());
    platform::GameObject* made = instantiator_->Instantiate("Prefabs/Gift/GiftEntrance", nullptr);
    ASSERT_NE(made, nullptr);
    entrance_ = made->GetComponent<GiftEntrance>();
  }
  void TearDown() override {
    // UIManager was given a raw pointer to instantiator_, so it has to let go before the fixture's
    // members are destroyed.
    UIManager::Reset();
    GiftTest::TearDown();
    tween_updater_.reset();
  }

  platform::GameObject& Button(int index) const {
    return *entrance_->GetGameObject().FindChild("Button" + std::to_string(index));
  }
  // The countdown text of a shown button's icon.
  std::string Timer(int index, const char* icon) const {
    const platform::GameObject* holder = Button(index).FindChild(std::string(icon) + "/Time/Text");
    const platform::Label* label = holder != nullptr ? holder->GetComponent<platform::Label>() : nullptr;
    return label != nullptr ? label->Text() : std::string("(no ") + icon + ")";
  }

  // Declared before the updater that is built on it, and likewise resources_ and registry_ before
  // instantiator_, because members are destroyed in reverse order.
  platform::TweenManager tweens_;
  std::unique_ptr<platform::TweenFrameUpdater> tween_updater_;
  platform::Resources resources_{std::string(ESCAPE_CONTENT_DIR) + "/resources"};
  platform::ComponentRegistry registry_;
  std::unique_ptr<platform::TemplateInstantiator> instantiator_;
  GiftEntrance* entrance_ = nullptr;
  NoHomePage page_;
};

TEST_F(GiftEntrancesTest, EachLiveSlotShowsItsButtonWithItsIconAndCountdown) {
  entrance_->Init(page_);
  EXPECT_FALSE(entrance_->IsActive()) << "no slot: inactive";
  EXPECT_FALSE(Button(0).ActiveSelf());

  SetDay(1, 8);
  ASSERT_TRUE(Gifts().AddGiftToMainScene(Row(3001)));
  entrance_->Init(page_);
  engine_->Step(1.0);
  EXPECT_TRUE(entrance_->IsActive());
  EXPECT_TRUE(Button(0).ActiveSelf());
  EXPECT_FALSE(Button(1).ActiveSelf());
  EXPECT_EQ(Timer(0, "GiftButtonNormal"), "23:59:59");

  SetDay(1, 9);
  ASSERT_TRUE(Gifts().AddGiftToMainScene(Row(3002)));
  entrance_->Init(page_);
  engine_->Step(1.0);
  EXPECT_TRUE(Button(1).ActiveSelf());
  EXPECT_EQ(Timer(1, "GiftButtonPlus"), "23:59:59");
  // 3001 started an hour earlier: 24 h less 1 h less the 1 s step is 22:59:59.
  EXPECT_EQ(Timer(0, "GiftButtonNormal"), "22:59:59");

  // A taken gift leaves its slot at once.
  Gifts().PurchaseSuccess(false, GiftManager::Instance().GetStoreInfo(3001), "t");
  // Init isn't called again: the step alone must move 3002 from button 1 to button 0, two seconds
  // into its 24 hours.
  engine_->Step(1.0);
  EXPECT_TRUE(Button(0).ActiveSelf());
  EXPECT_FALSE(Button(1).ActiveSelf());
  EXPECT_EQ(Timer(0, "GiftButtonPlus"), "23:59:58");
}

TEST_F(GiftEntrancesTest, AButtonTapOpensItsGiftsDialog) {
  SetDay(1, 8);
  ASSERT_TRUE(Gifts().AddGiftToMainScene(Row(3002)));
  entrance_->Init(page_);
  auto* button = Button(0).GetComponent<CustomButton>();
  button->OnClick().Invoke(*button);
  // Guards the index access below. A tap is the player's own opening, so is_auto_pop must be
  // false.
  ASSERT_EQ(dialogs_.opened.size(), 1u);
  EXPECT_EQ(dialogs_.opened[0].path, "Prefabs/GiftPlusDialog");
  EXPECT_FALSE(dialogs_.opened[0].is_auto_pop);
}

}  // namespace
}  // namespace escape::testing
