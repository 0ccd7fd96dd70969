/*
 * Runs the reward dialog, the reward tooltip and the chest preview inside a test scene and checks
 * what the player would see and what the bag receives. The scene's clock moves only when a test
 * runs or steps it, so positions are read after the flight has had time to finish. The dialog
 * tests open through CommonRewardsDisplay and then look the dialog up on its layer. The chest
 * tests add a player store in memory and register the display with RewardManager, because a chest
 * with rewards grants them and then opens that same dialog.
 */
#include <gtest/gtest.h>

#include "framework/ConstGroups.h"
#include "framework/PrefsStorageManager.h"
#include "framework/ScreenTestScene.h"
#include "framework/ui/UILayerEnum.h"
#include "meta/RewardManager.h"
#include "meta/ui/CommonRewardItem.h"
#include "meta/ui/CommonRewardsDialog.h"
#include "meta/ui/CommonRewardsDisplay.h"
#include "meta/ui/MetaComponentTypes.h"
#include "meta/ui/RewardBoxShow.h"
#include "meta/ui/RewardTipShow.h"
#include "platform/core/Log.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameDataManager.h"

namespace escape {
namespace {

using testing::CentreOf;
using testing::Live;

class RewardDialogsTest : public ::testing::Test {
 protected:
  RewardDialogsTest() { MetaComponentTypes::Register(scene_.registry); }
  // The coin sprite table is shared between tests, so entries added by one are removed here.
  ~RewardDialogsTest() override { common_const::CoinGap.Clear(); }

  static platform::GameObject& Cell(const CommonRewardsDialog& dialog, int index) {
    return Live(dialog.GetGameObject().FindChild("Panel/Items/Item" + std::to_string(index)));
  }
  static std::string Text(const platform::GameObject& cell) {
    return Live(Live(cell.FindChild("Value")).GetComponent<platform::Label>()).Text();
  }
  static std::string Sprite(const platform::GameObject& cell) {
    return Live(Live(cell.FindChild("Icon")).GetComponent<platform::Image>()).Sprite();
  }

  // Opens the dialog through the display, which returns nothing, and then fetches it as the
  // current container of the popup layer. The counter is held by pointer and must outlive the
  // dialog, since closing writes to it.
  CommonRewardsDialog& Show(const std::vector<RewardData>& rewards, int* closes = nullptr) {
    CommonRewardsDisplay display;
    display.ShowRewardDialog(rewards, RewardSource::Stores, PopupLayer, [closes](bool answer) {
      // Closing a reward dialog reports false, whichever way it is closed.
      EXPECT_FALSE(answer);
      if (closes != nullptr) {
        ++*closes;
      }
    });
    auto* controller = scene_.layers->GetLayerController(PopupLayer);
    return Live(dynamic_cast<CommonRewardsDialog*>(controller->CurrentContainer()));
  }

  testing::ScreenTestScene scene_;
};

TEST(CommonRewardsLayoutTest, CellsSitInRowsByTheNumberOfRewards) {
  constexpr double w = 230;
  struct Case {
    std::size_t count;
    std::vector<int> rows;
    double first_x;
    double last_x;
    double scale;
  };
  // Up to four rewards share row 0; from five on they are split over rows 1 and 2. For two cells
  // of width 230 the offset is 230 * 0.8 = 184 to either side. For seven, the upper four start at
  // -3 * 230 * 0.6 = -414 and the lower three end at 2 * 230 * 0.6 = 276, so the rows are centred
  // separately.
  const Case cases[] = {
      {1, {0}, 0, 0, 1},
      {2, {0, 0}, -184, 184, 0.8},
      {3, {0, 0, 0}, -2 * w * 0.6, 2 * w * 0.6, 0.6},
      {4, {0, 0, 0, 0}, -3 * w * 0.5 * 0.6, 3 * w * 0.5 * 0.6, 0.5},
      {5, {1, 1, 1, 2, 2}, -2 * w * 0.6 * 0.6, w * 0.6 * 0.6, 0.6},
      {6, {1, 1, 1, 2, 2, 2}, -2 * w * 0.6, 2 * w * 0.6, 0.6},
      {7, {1, 1, 1, 1, 2, 2, 2}, -3 * w * 0.6, 2 * w * 0.6, 0.6},
      {8, {1, 1, 1, 1, 2, 2, 2, 2}, -3 * w * 0.6, 3 * w * 0.6, 0.6},
  };
  for (const Case& c : cases) {
    const auto layout = CommonRewardsDialog::LayoutFor(c.count, w);
    std::vector<int> rows;
    for (const auto& cell : layout.cells) {
      rows.push_back(cell.row);
    }
    EXPECT_EQ(rows, c.rows) << c.count;
    EXPECT_NEAR(layout.cells.back().x_offset, c.last_x, 1e-9) << c.count;
    EXPECT_NEAR(layout.cells.front().x_offset, c.first_x, 1e-9) << c.count;
    EXPECT_DOUBLE_EQ(layout.scale, c.scale) << c.count;
  }
  // Counts outside one to eight have no layout; the result is empty rather than an error.
  EXPECT_TRUE(CommonRewardsDialog::LayoutFor(0, w).cells.empty());
  EXPECT_TRUE(CommonRewardsDialog::LayoutFor(9, w).cells.empty());
}

TEST_F(RewardDialogsTest, TwoRewardsFlyToTheirPlacesAndShowTheirTexts) {
  common_const::CoinGap.InsertOrAssign(100, "PropIcon/Coin_1");
  common_const::CoinGap.InsertOrAssign(1000, "PropIcon/Coin_3");
  // Type 0 is coins, whose sprite depends on the amount: 1000 picks the entry for 1000, not the
  // one for 100. Type 21 is unlimited energy, whose amount is shown as minutes, hence 30m.
  CommonRewardsDialog& dialog = Show({{0, 1000}, {21, 30}});
  scene_.Run(0.5);
  const platform::GameObject& coins = Cell(dialog, 0);
  const platform::GameObject& energy = Cell(dialog, 1);
  const double row_y =
      Live(dialog.GetGameObject().FindChild("Panel/Positions/Row0")).GetTransform().LocalPosition().y;
  EXPECT_NEAR(coins.GetTransform().LocalPosition().x, -184, 1e-6);
  EXPECT_NEAR(energy.GetTransform().LocalPosition().x, 184, 1e-6);
  EXPECT_NEAR(energy.GetTransform().LocalPosition().y, row_y, 1e-6);
  EXPECT_NEAR(energy.GetTransform().LocalScale().x, 0.8, 1e-6);
  EXPECT_EQ(Text(coins), "x1000");
  EXPECT_EQ(Sprite(coins), "PropIcon/Coin_3");
  // The icon is scaled from the cell width: 230 / 200 + 0.2 = 1.35.
  EXPECT_NEAR(Live(coins.FindChild("Icon")).GetTransform().LocalScale().x, 230.0 / 200 + 0.2, 1e-9);
  EXPECT_EQ(Text(energy), "30m");
  EXPECT_EQ(Sprite(energy), "PropIcon/Prop_21");
  // Cells past the rewards are neither moved nor filled, and out of sight.
  EXPECT_EQ(Cell(dialog, 2).GetTransform().LocalPosition().x, 0);
  EXPECT_EQ(Text(Cell(dialog, 2)), "");
  EXPECT_TRUE(coins.ActiveSelf());
  EXPECT_FALSE(Cell(dialog, 2).ActiveSelf());
}

TEST_F(RewardDialogsTest, MoreRewardsThanCellsFillEveryCellAndAreLogged) {
  platform::ScopedLogCapture capture;
  // Ten rewards meet nine cells. The last cell is filled like the others but stays at x 0, because
  // nine cells have no layout to fly to, and the reward left over is reported in the log.
  std::vector<RewardData> rewards(10, RewardData{10, 3});
  CommonRewardsDialog& dialog = Show(rewards);
  scene_.Run(0.5);
  EXPECT_EQ(Text(Cell(dialog, 8)), "x3");
  EXPECT_EQ(Cell(dialog, 8).GetTransform().LocalPosition().x, 0);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "10 rewards for 9 cells"));
}

TEST_F(RewardDialogsTest, TheReceiveButtonClosesTheDialogAndTheCallbackRunsOnce) {
  int closes = 0;
  CommonRewardsDialog& dialog = Show({{10, 1}}, &closes);
  scene_.Run(0.5);
  scene_.Tap(CentreOf(Live(dialog.GetGameObject().FindChild("Panel/ReceiveButton"))));
  scene_.Run(1.0);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(scene_.layers->GetLayerController(PopupLayer)->ContentCount(), 0);
  // Closing by code must run the callback as the button does, so the counter goes from 1 to 2.
  Show({{10, 1}}, &closes).ForceClose();
  scene_.Run(0.1);
  EXPECT_EQ(closes, 2);
}

TEST_F(RewardDialogsTest, ATooltipShowsItsRewardsAndSizesItsArrowBarAFrameLater) {
  RewardTipShow& tip = Live(RewardTipShow::Create({{0, 5}, {10, 2}, {12, 1}}, {100, 200, 0}));
  // Counts the cells that are switched on, so that a spare cell left hidden under the content node
  // is not taken for a reward.
  const auto active_cells = [&tip] {
    int count = 0;
    const platform::GameObject& content = Live(tip.GetGameObject().FindChild("ShowContent/Content"));
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
      count += content.Child(i)->ActiveSelf() ? 1 : 0;
    }
    return count;
  };
  EXPECT_EQ(active_cells(), 3);
  EXPECT_EQ(Text(Live(tip.GetGameObject().FindChild("ShowContent/Content/Cell1"))), "x2");
  EXPECT_NEAR(Live(tip.GetGameObject().FindChild("ShowContent")).GetTransform().Position().x, 100, 1e-6);
  auto& bar = Live(Live(tip.GetGameObject().FindChild("ShowContent/ArrowControll"))
                       .GetComponent<platform::RectTransform>());
  auto& bubble =
      Live(Live(tip.GetGameObject().FindChild("ShowContent/Bg")).GetComponent<platform::RectTransform>());
  // The bubble is resized by hand to a width the bar cannot have by chance. The bar still differs
  // after the first step and matches after the second, which shows that the copy is made one frame
  // late.
  bubble.SetSizeDelta({600, 250});
  scene_.engine.Step(0.016);
  EXPECT_NE(bar.SizeDelta().x, 600);
  scene_.engine.Step(0.016);
  EXPECT_EQ(bar.SizeDelta().x, 600);
  // A tap near the foot of the screen dismisses the tooltip, and its layer is empty after the
  // closing time.
  scene_.Tap({540, 1800});
  scene_.Run(1.0);
  EXPECT_EQ(scene_.layers->GetLayerController(TipLayer)->ContentCount(), 0);
}

TEST_F(RewardDialogsTest, ATooltipOfTwoCentresItsArrow) {
  RewardTipShow& tip = Live(RewardTipShow::Create({{0, 5}, {10, 2}}, {0, 0, 0}, true));
  auto& arrow =
      Live(Live(tip.GetGameObject().FindChild("ShowContent/Arrow")).GetComponent<platform::RectTransform>());
  EXPECT_EQ(arrow.Pivot().y, 0);
  EXPECT_EQ(arrow.GetTransform().LocalPosition().x, 0);
}

class ChestPreviewTest : public RewardDialogsTest {
 protected:
  ChestPreviewTest() {
    // The store is bound before the player data is loaded, so that the data comes from memory and
    // each test starts with an empty bag.
    PrefsStorageManager::Bind(store_);
    DB::InitData();
    GameDataManager::Instance().LoadLocalData();
    RewardManager::SetDisplay(&display_);
  }
  ~ChestPreviewTest() override {
    // The display and the store are members of this fixture and die after this body, so the static
    // pointers to them are cleared first.
    RewardManager::SetDisplay(nullptr);
    GameDataManager::ResetInstance();
    PrefsStorageManager::Unbind();
  }
  static RewardBoxShow::Chest PassChest(BoxAnimType type = BoxAnimType::BoxAnim_BattlePasss) {
    return {type, 0.8f, "open", "default", 0.6f, {100, 300, 0}};
  }
  int PopupCount(int layer) const {
    const auto* controller = scene_.layers->GetLayerController(layer);
    // A layer without a controller counts as empty, so a test can ask about a layer that nothing
    // has opened yet.
    return controller != nullptr ? controller->ContentCount() : 0;
  }

  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
  CommonRewardsDisplay display_;
};

TEST_F(ChestPreviewTest, TheChestGrowsOpensAndThenTheEndCallRunsOnce) {
  int ends = 0;
  RewardBoxShow& box = Live(RewardBoxShow::CreateWithEndCall(PassChest(), [&ends] { ++ends; }));
  platform::GameObject& chest = Live(box.GetGameObject().FindChild("Panel/ShowContent/BoxAnim_BattlePasss"));
  auto& skeleton = Live(chest.GetComponent<platform::SkeletonAnimation>());
  // The chest starts at the 0.6 given in PassChest and has grown to full size by 0.4 seconds. The
  // opening animation is then playing, and the end call waits until it is over.
  EXPECT_NEAR(chest.GetTransform().LocalScale().x, 0.6, 1e-6);
  EXPECT_EQ(skeleton.Skin(), "default");
  scene_.Run(0.4);
  EXPECT_NEAR(chest.GetTransform().LocalScale().x, 1.0, 1e-9);
  EXPECT_EQ(skeleton.CurrentAnimation(0), "open");
  EXPECT_EQ(ends, 0);
  scene_.Run(1.0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(PopupCount(TipLayer), 0);
}

TEST_F(ChestPreviewTest, TheRewardFormGrantsOnceAtTheEndAndShowsTheRewardsAbove) {
  RewardBoxShow::CreateWithGet({{0, 5}}, RewardSource::SnipPass, PassChest());
  scene_.Run(1.0);
  // The grant belongs to the end of the animation: after one second the bag is still empty, after
  // one and a half it holds the 5 coins and the dialog is open. Two more seconds prove that it is
  // not repeated.
  EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Money), 0);
  scene_.Run(0.5);
  EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Money), 5);
  EXPECT_EQ(PopupCount(PopupLayer2), 1);
  scene_.Run(2.0);
  EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Money), 5);
}

// Without its asset the chest cannot be shown, but the player must not lose anything by it. Both
// forms return null and do their final work inside the call, with no time run: the end call is
// made, or the coins are granted and the dialog opened.
TEST_F(ChestPreviewTest, AMissingChestSkipsTheChest) {
  platform::ScopedLogCapture capture;
  int ends = 0;
  EXPECT_EQ(
      RewardBoxShow::CreateWithEndCall(PassChest(BoxAnimType::BoxAnim_WinStreakRank), [&ends] { ++ends; }),
      nullptr);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "No find asset in: BoxAnim_WinStreakRank"));
  EXPECT_EQ(RewardBoxShow::CreateWithGet({{0, 5}}, RewardSource::SnipPass,
                                         PassChest(BoxAnimType::BoxAnim_WinStreakRank)),
            nullptr);
  EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Money), 5);
  EXPECT_EQ(PopupCount(PopupLayer2), 1);
}

}  // namespace
}  // namespace escape
