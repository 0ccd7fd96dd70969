/*
 * Opens gift dialogs from their templates against a scripted purchase flow, and checks the price,
 * countdown and row arithmetic behind them. Dialog tests build gift data with Offer and DataOf,
 * open it through Open onto the popup layer, move scene time forward, then read labels or click
 * buttons by child path. The outcome shows in two records of the fixture: closes_, with the taken
 * flag of each close, and the store ids in purchase_. Both pile up within a test. After a click,
 * scene time has to run before the result is checked, since a dialog may first slide its panel
 * out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "framework/CustomButton.h"
#include "framework/EventSender.h"
#include "framework/ScreenTestScene.h"
#include "framework/TimeTool.h"
#include "framework/ui/UILayerEnum.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/IOfferPurchase.h"
#include "meta/StoreData.h"
#include "meta/gift/GiftManager.h"
#include "meta/giftui/BaseGiftDialog.h"
#include "meta/giftui/GiftCombinationDialog.h"
#include "meta/giftui/GiftDialogOpener.h"
#include "meta/giftui/GiftOffer.h"
#include "meta/giftui/GiftUIComponentTypes.h"
#include "meta/giftui/GroupRewardItem.h"
#include "meta/giftui/RewardItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/GameBag.h"

namespace escape {
namespace {

using testing::Live;

// The purchase flow, answering whether the purchase starts.
class ScriptedPurchase final : public IOfferPurchase {
 public:
  // Records the store id before answering, so a refused purchase leaves the same trace in bought
  // as one that starts.
  bool BuyProduct(const StoreData& store_data) override {
    bought.push_back(store_data.Stores().Id);
    return starts;
  }
  bool starts = true;
  std::vector<int> bought;
};

// Keeps the ids apart: Offer(7, ...) has store id 7 and gift id 70, so finding 7 in bought shows
// that the store id was passed. Items lists kind:amount pairs joined by a bar, and a discount of 0
// leaves the old price hidden.
std::shared_ptr<StoreData> Offer(int store_id, std::string price, std::string items, int discount = 0) {
  GameStores stores;
  stores.Id = store_id;
  stores.GoogleProductId = "product." + std::to_string(store_id);
  auto entry = std::make_shared<StoreData>(stores, std::move(price));
  GameGift gift;
  gift.Id = store_id * 10;
  gift.StoreId = store_id;
  gift.Name = "Offer " + std::to_string(store_id);
  gift.Items = std::move(items);
  gift.Discount = discount;
  entry->SetGift(gift);
  return entry;
}

// The default of 0 seconds describes a gift without a home slot, with the countdown flag off. A
// positive value starts the countdown at the current clock reading, not when the dialog opens.
GiftData DataOf(std::shared_ptr<StoreData> entry, std::int64_t continue_seconds = 0) {
  GiftData data;
  data.Config = std::move(entry);
  data.IsShowContinueTime = continue_seconds > 0;
  data.ContinueTime = continue_seconds;
  data.StartShowTimeInMainScene = TimeTool::TotalSeconds(TimeTool::Now());
  return data;
}

class GiftDialogsTest : public ::testing::Test {
 protected:
  GiftDialogsTest() {
    GiftUIComponentTypes::Register(scene_.registry);
    UIManager::SetTemplates(&scene_.instantiator);
    GiftOffer::SetServices({&purchase_, nullptr});
  }
  // The services hold a pointer to purchase_, which dies with the fixture, so they are cleared
  // here while the member still exists.
  ~GiftDialogsTest() override { GiftOffer::SetServices({}); }

  // Opens the dialog of the template; every close is recorded.
  BaseGiftDialog& Open(std::string_view prefab, const GiftData& data) {
    // A failed open is reported with EXPECT because the ASSERT macros return without a value,
    // which a function returning a reference can't do.
    EXPECT_TRUE(opener_.OpenGiftDialog(std::string("Prefabs/") + std::string(prefab), true, data,
                                       [this](bool taken) { closes_.push_back(taken); }));
    return Live(
        dynamic_cast<BaseGiftDialog*>(scene_.layers->GetLayerController(PopupLayer)->CurrentContainer()));
  }
  static platform::GameObject& Child(const BaseGiftDialog& dialog, std::string_view path) {
    return Live(dialog.GetGameObject().FindChild(path));
  }
  static std::string Text(const BaseGiftDialog& dialog, std::string_view path) {
    return Live(Child(dialog, path).GetComponent<platform::Label>()).Text();
  }
  static void Click(const BaseGiftDialog& dialog, std::string_view path) {
    CustomButton& button = Live(Child(dialog, path).GetComponent<CustomButton>());
    button.OnClick().Invoke(button);
  }
  // The value texts of the reward cells under `path`, in order.
  static std::vector<std::string> CellTexts(const BaseGiftDialog& dialog, std::string_view path) {
    std::vector<std::string> texts;
    const platform::GameObject& parent = Child(dialog, path);
    for (std::size_t at = 0; at < parent.ChildCount(); ++at) {
      // Searches below each cell, because one cell can hold several rewards: the group cell of the
      // one-off gift adds more than one text.
      for (const auto* label : parent.Child(at)->GetComponentsInChildren<platform::Label>()) {
        if (label->GetGameObject().Name() == "Value") {
          texts.push_back(label->Text());
        }
      }
    }
    return texts;
  }
  bool PopupOpen() const { return scene_.layers->GetLayerController(PopupLayer)->ContentCount() > 0; }

  testing::ScreenTestScene scene_;
  GiftDialogOpener opener_;
  ScriptedPurchase purchase_;
  std::vector<bool> closes_;
};

TEST(GiftPriceTest, TheOldPriceIsThePriceTimesTheDiscountWithTheSymbolOnItsSide) {
  struct Case {
    const char* price;
    float sale;
    const char* old_price;
  };
  // The result keeps two decimals and the side of the symbol: 4.99 times 3 is 14.97. The second
  // case drops the outer blanks and the thousands comma, 1299.50 times 2 giving 2599.00. Text
  // without digits yields 0, but an empty price stays empty.
  for (const Case& c : {Case{"$4.99", 3, "$14.97"}, Case{" US$ 1,299.50 ", 2, "US$ 2599.00"},
                        Case{"4.99€", 2, "9.98€"}, Case{"", 3, ""}, Case{"free", 3, "0"}}) {
    EXPECT_EQ(GiftManager::MoneyStrSale(c.price, c.sale), c.old_price) << c.price;
  }
}

TEST(GiftPriceTest, CountdownsShowHoursMinutesAndSeconds) {
  EXPECT_EQ(GiftOffer::CountdownText(100), "00:01:40");
  // Fractions are cut off: 3700.5 s is 1 h (3600), 1 min (60) and 40 s. Hours run past two digits
  // instead of rolling into days, and a negative time is shown as zero.
  EXPECT_EQ(GiftOffer::CountdownText(3700.5f), "01:01:40");
  EXPECT_EQ(GiftOffer::CountdownText(360000), "100:00:00");
  EXPECT_EQ(GiftOffer::CountdownText(0), "00:00:00");
  EXPECT_EQ(GiftOffer::CountdownText(-5), "00:00:00");
}

// Rows of one cell come first; a row is laid out only while rewards remain to fill it.
TEST(GiftPriceTest, CombinationRowsHoldOneOrTwoCellsByTheRewardsToShow) {
  using Rows = std::vector<bool>;
  // True marks a row of one cell. With 2 rows and 3 rewards the split is 1 + 2; 4 rewards fill
  // both rows, and a fifth finds no place. With 1 reward the second row is left out.
  EXPECT_EQ(GiftCombinationDialog::RowLayout(2, 3), (Rows{true, false}));
  EXPECT_EQ(GiftCombinationDialog::RowLayout(2, 4), (Rows{false, false}));
  EXPECT_EQ(GiftCombinationDialog::RowLayout(2, 2), (Rows{true, true}));
  EXPECT_EQ(GiftCombinationDialog::RowLayout(2, 5), (Rows{false, false}));
  EXPECT_EQ(GiftCombinationDialog::RowLayout(2, 1), (Rows{true}));
}

// A gift holding a home slot counts down and closes itself, not taken; the cells show coins and energy time.
TEST_F(GiftDialogsTest, AGiftWithAHomeSlotCountsDownAndClosesItselfNotTaken) {
  BaseGiftDialog& dialog = Open("GiftDialog", DataOf(Offer(7, "$4.99", "0:120|21:30", 3), 100));
  // 0.1 s into the 100 s leaves 99.9, and the display drops the fraction: 99 s is 00:01:39.
  scene_.Run(0.1);
  EXPECT_EQ(Text(dialog, "Panel/Timer/Text"), "00:01:39");
  EXPECT_EQ(Text(dialog, "Panel/Title"), "Offer 7");
  EXPECT_EQ(Text(dialog, "Panel/Price/BuyButton/Label"), "$4.99");
  EXPECT_EQ(Text(dialog, "Panel/Price/OldPrice"), "$14.97");
  EXPECT_EQ(CellTexts(dialog, "Panel/Rewards"), (std::vector<std::string>{"x120", "30m"}));
  EXPECT_FALSE(Child(dialog, "Panel/TemplateCell").ActiveSelf());
  const platform::GameObject& coin_cell = *Child(dialog, "Panel/Rewards").Child(0);
  EXPECT_EQ(Live(Live(coin_cell.FindChild("Icon")).GetComponent<platform::Image>()).Sprite(),
            GameBag::GetMoneySpritePath(120));
  // This brings the elapsed time to 99.1 s, just short of the 100 s limit; the next run takes it
  // to 101.1 s, where the dialog must have closed by itself.
  scene_.Run(99.0, 0.5);
  EXPECT_TRUE(closes_.empty());
  scene_.Run(2.0, 0.5);
  EXPECT_EQ(closes_, std::vector<bool>{false});
  EXPECT_FALSE(PopupOpen());
}

TEST_F(GiftDialogsTest, AGiftWithoutAHomeSlotShowsNoTimerAndStaysOpen) {
  BaseGiftDialog& dialog = Open("GiftDialog", DataOf(Offer(7, "$4.99", "0:120")));
  // Runs well beyond the start time with a duration of 0, so treating 0 as already expired would
  // close the dialog here.
  scene_.Run(200.0, 1.0);
  EXPECT_FALSE(Child(dialog, "Panel/Timer").ActiveSelf());
  EXPECT_FALSE(Child(dialog, "Panel/Price/OldPrice").ActiveSelf());
  EXPECT_TRUE(closes_.empty());
  EXPECT_TRUE(PopupOpen());
}

// The shipped gift dialog slides its panel in from above and back out; the close waits for it.
TEST_F(GiftDialogsTest, AGiftDialogSlidesItsPanelInAndOut) {
  BaseGiftDialog& dialog = Open("GiftDialog", DataOf(Offer(7, "$4.99", "0:120")));
  platform::Transform& panel = Child(dialog, "Panel").GetTransform();
  // A short run catches the panel in mid-slide; its resting height is measured afterwards, so the
  // test needs no fixed coordinate from the template.
  scene_.Run(0.05, 0.05);
  const float sliding_y = panel.LocalPosition().y;
  scene_.Run(1.0);
  const float resting_y = panel.LocalPosition().y;
  EXPECT_GT(sliding_y, resting_y + 20) << "the panel comes down from above";
  Click(dialog, "Panel/CloseButton");
  scene_.Run(0.05, 0.05);
  EXPECT_TRUE(PopupOpen()) << "the dialog stays while its panel leaves";
  scene_.Run(1.0);
  EXPECT_FALSE(PopupOpen());
  EXPECT_EQ(closes_, std::vector<bool>{false});
}

// The price button closes the dialog as taken and hands its entry to the purchase flow, which may refuse.
TEST_F(GiftDialogsTest, ThePriceButtonClosesTakenAndHandsTheOfferToThePurchase) {
  for (const bool starts : {true, false}) {
    closes_.clear();
    purchase_.bought.clear();
    purchase_.starts = starts;
    const BaseGiftDialog& dialog = Open("GiftDialog", DataOf(Offer(7, "$4.99", "0:120")));
    scene_.engine.Step(0);
    Click(dialog, "Panel/Price/BuyButton");
    scene_.Run(1.0);
    EXPECT_EQ(purchase_.bought, std::vector<int>{7});
    // The close reports true even when the purchase is refused, so taken means that the button was
    // pressed and not that anything was paid.
    EXPECT_EQ(closes_, std::vector<bool>{true});
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(scene_.layers->GetLayerController(WaitingLayer)->ContentCount(), starts ? 1 : 0) << starts;
    // Removes the waiting dialog left by the started purchase; otherwise the second pass, which
    // expects 0 there, would still count it.
    UIManager::CloseWaitingDialog();
  }
}

// The automatic no-ads gift stays while its purchase runs; only the success of its own offer closes it.
TEST_F(GiftDialogsTest, TheAutomaticNoAdsGiftClosesOnlyOnItsOwnPurchasesSuccess) {
  const std::shared_ptr<StoreData> own = Offer(5, "$2.99", "");
  const BaseGiftDialog& dialog = Open("GiftNoAdsDialogAuto", DataOf(own));
  scene_.engine.Step(0);
  Click(dialog, "Panel/BuyButton");
  scene_.Run(1.0);
  EXPECT_EQ(purchase_.bought, std::vector<int>{5});
  EXPECT_TRUE(closes_.empty());
  EventSender::ScheduleEvent<IAPBuySuccessEvent>(
      nullptr, std::shared_ptr<const StoreData>(Offer(6, "$1", "")), true, std::string("d"));
  scene_.Run(1.0);
  EXPECT_TRUE(closes_.empty());
  EventSender::ScheduleEvent<IAPBuySuccessEvent>(nullptr, std::shared_ptr<const StoreData>(own), true,
                                                 std::string("d"));
  scene_.Run(1.0);
  EXPECT_EQ(closes_, std::vector<bool>{true});
}

// The combination's first offer lays its three rewards out as one cell and then two, and its button takes it.
TEST_F(GiftDialogsTest, ACombinationOfferLaysOutItsRowsAndTakesItsOwnOffer) {
  const BaseGiftDialog& dialog =
      Open("GiftCombinationDialog", DataOf(Offer(9, "$9.99", "0:100|10:1|11:2"), 3600));
  const platform::GameObject& rows = Child(dialog, "Panel/Offer0/Rewards");
  // Stops the test on a wrong count, since the next lines dereference both rows. Three rewards
  // give the 1 + 2 split that RowLayout(2, 3) returns.
  ASSERT_EQ(rows.ChildCount(), 2u);
  EXPECT_EQ(rows.Child(0)->GetComponentsInChildren<RewardItem>().size(), 1u);
  EXPECT_EQ(rows.Child(1)->GetComponentsInChildren<RewardItem>().size(), 2u);
  EXPECT_EQ(Text(dialog, "Panel/Offer0/BuyButton/Label"), "$9.99");
  EXPECT_FALSE(Child(dialog, "Panel/Offer1").ActiveSelf()) << "no associated gift: no empty card beside it";
  EXPECT_EQ(Live(Child(dialog, "Panel/Offer0").GetComponent<platform::RectTransform>()).AnchoredPosition().x,
            0)
      << "the lone offer stands in the middle";
  scene_.Run(1.0);
  EXPECT_EQ(Text(dialog, "Panel/Timer"), "00:59:59");
  Click(dialog, "Panel/Offer0/BuyButton");
  scene_.Run(1.0);
  EXPECT_EQ(purchase_.bought, std::vector<int>{9});
  EXPECT_EQ(closes_, std::vector<bool>{true});
}

TEST_F(GiftDialogsTest, TheOneOffGiftSplitsItsPriceAndPutsTheGroupSecond) {
  struct Case {
    const char* price;
    const char* symbol;
    const char* first;
    const char* other;
  };
  // Decimals are cut to two places and not rounded, so 12.999 gives 12 and .99, while a single
  // decimal stays as .5 without padding.
  for (const Case& c :
       {Case{"$12.5", "$", "12", ".5"}, Case{"$12.999", "$", "12", ".99"}, Case{"¥300", "¥", "300", ".00"}}) {
    BaseGiftDialog& dialog = Open("GiftOnlyDialog", DataOf(Offer(8, c.price, "10:1|0:500|11:2|21:60")));
    const platform::GameObject& cells = Child(dialog, "Panel/BigRewards");
    ASSERT_EQ(cells.ChildCount(), 3u);
    // Four rewards fill three cells: the coins (0:500) move to the front although listed second,
    // and the group in the middle cell gathers the x1 and x2 rewards.
    EXPECT_EQ(CellTexts(dialog, "Panel/BigRewards"), (std::vector<std::string>{"x500", "x1", "x2", "60m"}));
    EXPECT_NE(cells.Child(1)->GetComponent<GroupRewardItem>(), nullptr);
    // The other part is left as it stands when the price has no decimals.
    Live(Child(dialog, "Panel/Price/Other").GetComponent<platform::Label>()).SetText(".00");
    // Fills the open dialog a second time, after the label was preset to .00. For ¥300 that text
    // survives, and for the other prices it must be overwritten.
    dialog.Init(false, DataOf(Offer(8, c.price, "10:1|0:500|11:2|21:60")), {});
    EXPECT_EQ(Text(dialog, "Panel/Price/Symbol"), c.symbol) << c.price;
    EXPECT_EQ(Text(dialog, "Panel/Price/First"), c.first) << c.price;
    EXPECT_EQ(Text(dialog, "Panel/Price/Other"), c.other) << c.price;
    dialog.ForceClose();
    scene_.engine.Step(0);
  }
}

}  // namespace
}  // namespace escape
