#include <gtest/gtest.h>

#include "PassTestBed.h"
#include "framework/CustomButton.h"
#include "framework/ScreenTestScene.h"
#include "framework/ui/UILayerEnum.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/battlepass/BattlePassBuyPanel.h"
#include "meta/battlepass/BattlePassGuideManager.h"
#include "meta/battlepass/BattlePassPanel.h"
#include "meta/battlepass/BattlePassRewardCell.h"
#include "meta/battlepass/BattlePassScrollLevelItem.h"
#include "meta/battlepass/BattlePassScrollView.h"
#include "meta/battlepass/BattlePassTipClose.h"
#include "meta/battlepass/BattlePassTipEnd.h"
#include "meta/battlepass/BattlePassTipStart.h"
#include "meta/pigbank/PigBankDialog.h"
#include "meta/pigbank/PigBankManager.h"
#include "meta/ui/MetaComponentTypes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "playerdata/PigBank.h"

namespace escape {
namespace {

using testing::Live;

// The screens on a phone-sized UI with the pass records of the pass test bed (eleven-row track, the issue of
// 2026-01-05 running, the player at level 20).
class PassScreensTest : public ::testing::Test {
 protected:
  PassScreensTest() {
    MetaComponentTypes::Register(scene_.registry);
    PrefsStorageManager::Bind(store_);
    source_->tables["gameconfig/json/CfgBattlePass"] = testing::ElevenRowTrack();
    ConfigManager::Reset();
    ConfigManager::SetTextSource(source_);
    ConfigManager::Initialized();
    GameDirectPurchaseRef::Instance().Init();
    GameStoreRef::Instance().Init();
    DB::InitData();
    GameDataManager::Instance().LoadLocalData();
    DB::GameUser().SetLevel(20);
    clock_.Set("20260105100000");
    BattlePass::SetClock(&clock_);
    testing::StartPassScheduler();
  }
  ~PassScreensTest() override {
    BattlePass::SetClock(nullptr);
    GameDataManager::ResetInstance();
    PrefsStorageManager::Unbind();
    EventSender::Reset();
    ConfigManager::Reset();
  }

  static HomeBattlePass& Pass() { return HomeBattlePass::Instance(); }
  LayerContainer* Top(int layer) const {
    LayerControllerBase* controller = scene_.layers->GetLayerController(layer);
    return controller == nullptr ? nullptr : controller->CurrentContainer();
  }
  static std::string Text(const DialogBase& dialog, const std::string& path) {
    return Live(Live(dialog.GetGameObject().FindChild(path)).GetComponent<platform::Label>()).Text();
  }
  static void Tap(const DialogBase& dialog, const std::string& path) {
    CustomButton& button = Live(Live(dialog.GetGameObject().FindChild(path)).GetComponent<CustomButton>());
    button.OnClick().Invoke(button);
  }
  static BattlePassRewardCell& Cell(BattlePassPanel& panel, int level, const char* track) {
    auto* row = dynamic_cast<BattlePassScrollLevelItem*>(Live(panel.Scroll()).ItemAt(level + 1));
    return Live(Live(Live(row).GetGameObject().FindChild(track)).GetComponent<BattlePassRewardCell>());
  }

  testing::ScreenTestScene scene_;
  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
  std::shared_ptr<testing::OverlaySource> source_ = std::make_shared<testing::OverlaySource>();
  testing::PassClock clock_;
};

TEST(PassRowStateTest, RowsAndCellsFollowTheLevelReachedWhatWasClaimedAndThePurchase) {
  using LevelState = BattlePassScrollLevelItem::LevelState;
  const struct {
    int row;
    int level;
    LevelState state;
  } rows[] = {{0, 3, LevelState::Unlock},  {2, 3, LevelState::Unlock}, {3, 3, LevelState::Locking},
              {4, 3, LevelState::Locking}, {5, 3, LevelState::Locked}, {0, 0, LevelState::Locking}};
  for (const auto& row : rows) {
    EXPECT_EQ(BattlePassScrollLevelItem::StateFor(row.row, row.level), row.state) << row.row << " at " << row.level;
  }
}

TEST_F(PassScreensTest, ThePanelShowsTheTrackAndClaimsCellByCell) {
  BattlePassPanel* panel = BattlePassPanel::Create(BattlePassType::Home);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(BattlePassPanel::Instance(), panel);
  scene_.Run(0.5);
  const auto& rows = Live(panel->Scroll()).Rows();
  ASSERT_EQ(rows.size(), 12u) << "title, ten levels, the grand prize";
  EXPECT_EQ(rows.front().ScrollType, BattlePassScrollType::Title);
  EXPECT_EQ(rows.back().ScrollType, BattlePassScrollType::Bottom);
  EXPECT_EQ(Text(*panel, "Panel/Progress/Bar/Text"), "0/10");

  BattlePassRewardCell& free0 = Cell(*panel, 0, "Free");
  BattlePassRewardCell& paid0 = Cell(*panel, 0, "Paid");
  EXPECT_EQ(free0.State(), BattlePassRewardCell::CellState::CanGet);
  EXPECT_EQ(paid0.State(), BattlePassRewardCell::CellState::NotGet) << "not bought";
  const int coins = DB::GameBag().GetPropCount(PropType::Money);
  free0.OnTap();
  EXPECT_EQ(free0.State(), BattlePassRewardCell::CellState::Got);
  EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Money), coins + 10);

  paid0.OnTap();
  EXPECT_NE(dynamic_cast<BattlePassBuyPanel*>(Top(PopupLayer2)), nullptr) << "the paid level-0 cell sells the pass";
}

TEST_F(PassScreensTest, OpeningAfterLevelUpsRunsTheBarUpLevelByLevel) {
  Pass().AddScore(35);  // three levels and half of the fourth
  BattlePassPanel* panel = BattlePassPanel::Create(BattlePassType::Home);
  ASSERT_NE(panel, nullptr);
  scene_.Run(0.05);
  EXPECT_TRUE(panel->IsAnimatingProgress());
  EXPECT_EQ(Text(*panel, "Panel/Progress/Level/Text"), "1");
  scene_.Run(1.4);
  EXPECT_TRUE(panel->IsAnimatingProgress()) << "four steps of 0.5 s";
  scene_.Run(0.7);
  EXPECT_FALSE(panel->IsAnimatingProgress());
  EXPECT_EQ(Text(*panel, "Panel/Progress/Level/Text"), "4");
  EXPECT_EQ(Text(*panel, "Panel/Progress/Bar/Text"), "5/10");
  EXPECT_EQ(DB::ActivityCenter().HomeBattlePass().ScoreAnimInPanel, 0);
  EXPECT_FALSE(Pass().IsLevelUp());

  auto* current = dynamic_cast<BattlePassScrollLevelItem*>(Live(panel->Scroll()).ItemAt(4));
  ASSERT_NE(current, nullptr);
  EXPECT_TRUE(current->IsGetAllShown()) << "four levels to claim on the current row";
  auto* earlier = dynamic_cast<BattlePassScrollLevelItem*>(Live(panel->Scroll()).ItemAt(3));
  EXPECT_FALSE(Live(earlier).IsGetAllShown());
}

TEST_F(PassScreensTest, ClosingAnEndingPanelWithRewardsLeftRemindsFirst) {
  Pass().AddScore(10);
  clock_.Set("20260202000100");
  Pass().GetSelfDataWithRefresh();
  ASSERT_TRUE(Pass().IsEnding());
  BattlePassPanel* panel = BattlePassPanel::Create(BattlePassType::Home);
  ASSERT_NE(panel, nullptr);
  scene_.Run(0.5);
  EXPECT_EQ(Text(*panel, "Panel/Time"), "Ended");
  Tap(*panel, "Panel/CloseButton");
  auto* reminder = dynamic_cast<BattlePassTipClose*>(Top(PopupLayer2));
  ASSERT_NE(reminder, nullptr);
  EXPECT_TRUE(BattlePassPanel::Instance() != nullptr) << "the panel stays until the player confirms";
}

TEST_F(PassScreensTest, TheStartTipStartsTheGuideAndItsButtonOpensThePanel) {
  DialogBase* tip = Pass().TryAutoPop(false);
  ASSERT_NE(dynamic_cast<BattlePassTipStart*>(tip), nullptr) << "a started, unguided pass";
  EXPECT_TRUE(Pass().IsGuided());
  EXPECT_EQ(BattlePassGuideManager::Instance().GuideStage(), GuidType::GetFreeReward);
  EXPECT_FALSE(Live(tip->GetGameObject().FindChild("Panel/CloseButton")).ActiveSelf());
  scene_.Run(0.5);
  Tap(*tip, "Panel/StartButton");
  scene_.Run(0.5);
  BattlePassPanel& panel = Live(BattlePassPanel::Instance());
  BattlePassRewardCell& cell = Cell(panel, 0, "Free");
  EXPECT_TRUE(Live(cell.GetGameObject().FindChild("guideNode")).ActiveSelf())
      << "the guide points at the first free reward";
}

TEST_F(PassScreensTest, ThePurchasePanelClosesAtOnceWithoutItsOffer) {
  source_->tables["gameconfig/json/CfgBattlePassAttr"] =
      R"({"1": {"LevelGotExp": [10, 20, 30], "EnergyMax": 10, "PurchaseId": 9999, "PopCountDay": 2,
                "PopCoolTime": 3600}})";
  ConfigManager::Reset();
  ConfigManager::SetTextSource(source_);
  ConfigManager::Initialized();
  BattlePassBuyPanel::Create(BattlePassType::Home);
  scene_.Run(0.1);
  EXPECT_EQ(dynamic_cast<BattlePassBuyPanel*>(Top(PopupLayer2)), nullptr);
}

TEST_F(PassScreensTest, ThePiggyDialogClosesOnlyOnItsOwnPurchase) {
  DB::PigBank().SetGold(2000);
  PigBankDialog* dialog = PigBankDialog::Create();
  ASSERT_NE(dialog, nullptr);
  scene_.Run(0.5);
  EXPECT_EQ(Text(*dialog, "Panel/Bar/Min"), "1500");
  EXPECT_TRUE(Live(Live(dialog->GetGameObject().FindChild("Panel/BuyButton")).GetComponent<CustomButton>())
                  .Interactable());
  EventSender::ScheduleEvent<IAPBuySuccessEvent>(nullptr, GameStoreRef::Instance().GetStoreDataById(1401), true,
                                                 std::string("order-1"));
  scene_.Run(0.1);
  EXPECT_EQ(Top(PopupLayer), dialog) << "another offer";
  EventSender::ScheduleEvent<IAPBuySuccessEvent>(nullptr, PigBankManager::Instance().StoreData(), true,
                                                 std::string("order-2"));
  scene_.Run(0.1);
  EXPECT_NE(Top(PopupLayer), dialog);
}

}  // namespace
}  // namespace escape
