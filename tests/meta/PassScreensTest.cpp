/*
 * Drives the battle pass and piggy bank screens through a test scene: panels, tips, the guide and
 * the home entrances. The fixture lays its own tables over the configuration, then each test sets
 * score, level or clock and lets scene time run before reading labels, cell states and the
 * container on top of a layer. Records are read again when a screen is created, initialised or
 * refreshed, so the change has to come before that call. Dialogs are reached through the pop-up
 * layers, where those opened over a panel sit on PopupLayer2.
 */
#include <gtest/gtest.h>

#include "PassTestBed.h"
#include "framework/CustomButton.h"
#include "framework/ScreenTestScene.h"
#include "framework/ui/UILayerEnum.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/RewardManager.h"
#include "meta/battlepass/BattlePassBuyPanel.h"
#include "meta/battlepass/BattlePassGuideManager.h"
#include "meta/battlepass/BattlePassHelpTip.h"
#include "meta/battlepass/BattlePassPanel.h"
#include "meta/battlepass/BattlePassRewardCell.h"
#include "meta/battlepass/BattlePassScrollLevelItem.h"
#include "meta/battlepass/BattlePassScrollView.h"
#include "meta/battlepass/BattlePassTipClose.h"
#include "meta/battlepass/BattlePassTipEnd.h"
#include "meta/battlepass/BattlePassTipStart.h"
#include "meta/battlepass/HomeBattlePassEntrance.h"
#include "meta/carousel/ActivityShareContentDynamic.h"
#include "meta/carousel/SliderInfoContent.h"
#include "meta/home/ISceneMainContent.h"
#include "meta/home/SceneMainContentStartStateManager.h"
#include "meta/pigbank/PigBankDialog.h"
#include "meta/pigbank/PigBankEntrance.h"
#include "meta/pigbank/PigBankManager.h"
#include "meta/ui/CommonRewardsDisplay.h"
#include "meta/ui/MetaComponentTypes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "playerdata/PigBank.h"

namespace escape {
namespace {

using testing::CentreOf;
using testing::Live;

// A home page without a fly effect.
class PlainHome final : public ISceneMainContent {
 public:
  HomeEntranceRewardAnimation* RewardAnimation() override { return nullptr; }
};

// The screens on a phone-sized UI with the pass records of the pass test bed (eleven-row track, the issue of
// 2026-01-05 running, the player at level 20).
class PassScreensTest : public ::testing::Test {
 protected:
  PassScreensTest() {
    MetaComponentTypes::Register(scene_.registry);
    PrefsStorageManager::Bind(store_);
    // The overlay must be filled before ConfigManager initialises, and the catalogue and records
    // are built after it because they rest on the loaded tables.
    source_->tables["gameconfig/json/CfgBattlePass"] = testing::ElevenRowTrack();
    source_->tables["gameconfig/json/CfgActivityDateTime"] = testing::kPassSchedule;
    ConfigManager::Reset();
    ConfigManager::SetTextSource(source_);
    ConfigManager::Initialized();
    GameDirectPurchaseRef::Instance().Init();
    GameStoreRef::Instance().Init();
    DB::InitData();
    GameDataManager::Instance().LoadLocalData();
    // The level and the clock are set before the scheduler starts, so that it finds a player and a
    // moment for which the issue is running.
    DB::GameUser().SetLevel(20);
    clock_.Set("20260105100000");
    BattlePass::SetClock(&clock_);
    testing::StartPassScheduler();
  }
  ~PassScreensTest() override {
    // The clock is held statically by address and is a member here. This body runs before the
    // members are destroyed, so the pointer is cleared while clock_ still exists; the same goes
    // for store_ and Unbind.
    BattlePass::SetClock(nullptr);
    GameDataManager::ResetInstance();
    PrefsStorageManager::Unbind();
    EventSender::Reset();
    ConfigManager::Reset();
  }

  static HomeBattlePass& Pass() { return HomeBattlePass::Instance(); }
  LayerContainer* Top(int layer) const {
    LayerControllerBase* controller = scene_.layers->GetLayerController(layer);
    // Null when the layer has no controller, which lets tests state that nothing was opened
    // without checking for the layer first.
    return controller == nullptr ? nullptr : controller->CurrentContainer();
  }
  static std::string Text(const platform::Component& dialog, const std::string& path) {
    return Live(Live(dialog.GetGameObject().FindChild(path)).GetComponent<platform::Label>()).Text();
  }
  static void Tap(const DialogBase& dialog, const std::string& path) {
    CustomButton& button = Live(Live(dialog.GetGameObject().FindChild(path)).GetComponent<CustomButton>());
    // Invokes the click handler directly, without a pointer position, so whatever covers the
    // button is ignored. Tests about the guide's dimming use scene_.Tap at a screen point instead.
    button.OnClick().Invoke(button);
  }
  static BattlePassRewardCell& Cell(BattlePassPanel& panel, int level, const char* track) {
    // Item 0 is the title, so a level sits one further down: level 0 is item 1. The cast gives
    // null for a row of another type, such as the title.
    auto* row = dynamic_cast<BattlePassScrollLevelItem*>(Live(panel.Scroll()).ItemAt(level + 1));
    return Live(Live(Live(row).GetGameObject().FindChild(track)).GetComponent<BattlePassRewardCell>());
  }

  template <typename T>
  T& MakeEntrance(const char* path) {
    LayerContainer& home = scene_.Place(MainLayer, "Home");
    // The path must name a template that carries a T on its root object, since the component is
    // looked up there and not in the children.
    platform::GameObject* made = scene_.layers->InstantiateTemplate(path, home.GetGameObject());
    return Live(Live(made).GetComponent<T>());
  }
  // Runs the task on the entrance and answers whether it completed within the seconds.
  bool Completes(platform::Component& host, platform::Task task, bool& done, double seconds) {
    // The flag belongs to the caller and is set by the callback inside the task. The full time is
    // run even if the task ends early, and a task still going after a false answer carries on with
    // later frames, so the flag has to outlive them.
    host.StartTask(std::move(task));
    scene_.Run(seconds);
    return done;
  }

  testing::ScreenTestScene scene_;
  PlainHome home_;
  platform::PreferenceStore store_ = platform::PreferenceStore::InMemory();
  std::shared_ptr<testing::OverlaySource> source_ = std::make_shared<testing::OverlaySource>();
  testing::PassClock clock_;
};

TEST(PassRowStateTest, RowsAndCellsFollowTheLevelReachedWhatWasClaimedAndThePurchase) {
  using LevelState = BattlePassScrollLevelItem::LevelState;
  // The cases sit on the borders: at level 3, row 2 is Unlock, rows 3 and 4 are Locking and row 5
  // is Locked. Row 0 at level 0 shows that a row equal to the level is not yet Unlock.
  const struct {
    int row;
    int level;
    LevelState state;
  } rows[] = {{0, 3, LevelState::Unlock},  {2, 3, LevelState::Unlock}, {3, 3, LevelState::Locking},
              {4, 3, LevelState::Locking}, {5, 3, LevelState::Locked}, {0, 0, LevelState::Locking}};
  for (const auto& row : rows) {
    EXPECT_EQ(BattlePassScrollLevelItem::StateFor(row.row, row.level), row.state)
        << row.row << " at " << row.level;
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
  // Read just before the tap, so the check is on the gain of 10 and not on what a new player
  // starts with.
  const int coins = DB::GameBag().GetPropCount(PropType::Money);
  free0.OnTap();
  EXPECT_EQ(free0.State(), BattlePassRewardCell::CellState::Got);
  EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Money), coins + 10);

  // The pass has not been bought, so this tap opens the offer instead of granting a reward.
  paid0.OnTap();
  EXPECT_NE(dynamic_cast<BattlePassBuyPanel*>(Top(PopupLayer2)), nullptr)
      << "the paid level-0 cell sells the pass";
}

TEST_F(PassScreensTest, OpeningAfterLevelUpsRunsTheBarUpLevelByLevel) {
  Pass().AddScore(35);  // three levels and half of the fourth
  BattlePassPanel* panel = BattlePassPanel::Create(BattlePassType::Home);
  ASSERT_NE(panel, nullptr);
  // The bar needs four steps of 0.5 s, 2.0 s in total. The checks fall at 0.05 s, at 1.45 s while
  // it is still moving, and at 2.15 s when it has finished.
  scene_.Run(0.05);
  EXPECT_TRUE(panel->IsAnimatingProgress());
  EXPECT_EQ(Text(*panel, "Panel/Progress/Level/Text"), "1");
  scene_.Run(1.4);
  EXPECT_TRUE(panel->IsAnimatingProgress()) << "four steps of 0.5 s";
  scene_.Run(0.7);
  EXPECT_FALSE(panel->IsAnimatingProgress());
  EXPECT_EQ(Text(*panel, "Panel/Progress/Level/Text"), "4");
  EXPECT_EQ(Text(*panel, "Panel/Progress/Bar/Text"), "5/10");
  // The score waiting to be animated is used up by the run; anything left would still count as
  // progress to be shown.
  EXPECT_EQ(DB::ActivityCenter().HomeBattlePass().ScoreAnimInPanel, 0);
  EXPECT_FALSE(Pass().IsLevelUp());

  // Item 4 holds level 3, the highest one reached by 35 points at ten a level. Levels 0 to 3 are
  // the four to claim, and the button for claiming them together appears on this row and not on
  // the one above.
  auto* current = dynamic_cast<BattlePassScrollLevelItem*>(Live(panel->Scroll()).ItemAt(4));
  ASSERT_NE(current, nullptr);
  EXPECT_TRUE(current->IsGetAllShown()) << "four levels to claim on the current row";
  auto* earlier = dynamic_cast<BattlePassScrollLevelItem*>(Live(panel->Scroll()).ItemAt(3));
  EXPECT_FALSE(Live(earlier).IsGetAllShown());
}

TEST_F(PassScreensTest, ClosingAnEndingPanelWithRewardsLeftRemindsFirst) {
  // One level's worth of score, earned while the issue still runs, leaves rewards unclaimed when
  // it ends.
  Pass().AddScore(10);
  clock_.Set("20260202000100");
  // Moving the clock changes nothing in the record by itself; this refresh is what takes the pass
  // to its ending state, which the panel then shows.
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
  // The pass counts as guided as soon as the tip opens, before any guide step has been done.
  EXPECT_TRUE(Pass().IsGuided());
  EXPECT_EQ(BattlePassGuideManager::Instance().GuideStage(), GuidType::GetFreeReward);
  // With the close button hidden, the start button is the way on, so the player cannot leave the
  // tip without entering the guide.
  EXPECT_FALSE(Live(tip->GetGameObject().FindChild("Panel/CloseButton")).ActiveSelf());
  scene_.Run(0.5);
  Tap(*tip, "Panel/StartButton");
  scene_.Run(0.5);
  // The button's handler creates the panel, so the test has no pointer of its own and takes it
  // from Instance.
  BattlePassPanel& panel = Live(BattlePassPanel::Instance());
  BattlePassRewardCell& cell = Cell(panel, 0, "Free");
  EXPECT_TRUE(Live(cell.GetGameObject().FindChild("guideNode")).ActiveSelf())
      << "the guide points at the first free reward";
}

// The pass screens with the reward dialogs shown, whose closing moves the guide on.
class PassGuideTest : public PassScreensTest {
 protected:
  PassGuideTest() { RewardManager::SetDisplay(&display_); }
  // RewardManager keeps a pointer to display_, a member of this class, so it is cleared in the
  // body, before the member is destroyed.
  ~PassGuideTest() override { RewardManager::SetDisplay(nullptr); }

  CommonRewardsDisplay display_;
};

// While a guide step shows, a tap anywhere but on the guided node reaches nothing: the player cannot open the
// purchase panel under the guide's frame, nor leave the panel, and only the steps in their order move on.
TEST_F(PassGuideTest, TheGuideDimsTheScreenSoOnlyItsStepsInTheirOrderMoveOn) {
  DialogBase* tip = Pass().TryAutoPop(false);
  ASSERT_NE(tip, nullptr);
  scene_.Run(0.5);
  Tap(*tip, "Panel/StartButton");
  scene_.Run(0.5);
  BattlePassPanel& panel = Live(BattlePassPanel::Instance());
  const platform::GameObject& buy = Live(panel.GetGameObject().FindChild("Panel/BuyButton"));
  const platform::GameObject& close = Live(panel.GetGameObject().FindChild("Panel/CloseButton"));
  // These are taps at screen positions, so they meet the dim as a player's finger would. The half
  // second after them gives a dialog that was wrongly opened, or a closing panel, time to show up
  // in the checks.
  const auto taps_outside_reach_nothing = [&](const char* stage) {
    scene_.Tap(CentreOf(buy));
    scene_.Tap(CentreOf(close));
    scene_.Run(0.5);
    EXPECT_EQ(Top(PopupLayer2), nullptr) << stage << ": nothing opened under the dim";
    EXPECT_EQ(BattlePassPanel::Instance(), &panel) << stage << ": the panel stays";
  };
  // Taps the guided node and waits longer than the other steps do, then returns the dialog that
  // has come up on PopupLayer2. The callers depend on one being there.
  const auto tap_and_open = [&](const platform::GameObject& guided) -> DialogBase& {
    scene_.Tap(CentreOf(guided));
    scene_.Run(1.1);
    return Live(dynamic_cast<DialogBase*>(Top(PopupLayer2)));
  };

  const platform::GameObject& free_guide =
      Live(Cell(panel, 0, "Free").GetGameObject().FindChild("guideNode"));
  taps_outside_reach_nothing("the free reward's step");
  const int coins = DB::GameBag().GetPropCount(PropType::Money);
  DialogBase& rewards = tap_and_open(free_guide);
  EXPECT_EQ(DB::GameBag().GetPropCount(PropType::Money), coins + 10) << "the guided cell claims its reward";
  EXPECT_FALSE(free_guide.ActiveSelf());
  // Claiming the reward does not move the guide on; closing the reward dialog does, so the stage
  // is checked after this tap.
  scene_.Tap(CentreOf(Live(rewards.GetGameObject().FindChild("Panel/ReceiveButton"))));
  scene_.Run(0.5);
  ASSERT_EQ(BattlePassGuideManager::Instance().GuideStage(), GuidType::ShowProgress)
      << "the reward dialog's own button is not under the dim";

  const platform::GameObject& progress_guide = Live(panel.GetGameObject().FindChild("Panel/Progress/Guide"));
  EXPECT_TRUE(progress_guide.ActiveSelf());
  taps_outside_reach_nothing("the progress step");
  // The same pattern as the first step: the guided tap opens a dialog, and closing that dialog
  // brings the next stage.
  DialogBase& help = tap_and_open(progress_guide);
  EXPECT_NE(dynamic_cast<BattlePassHelpTip*>(&help), nullptr);
  scene_.Tap(CentreOf(Live(help.GetGameObject().FindChild("Panel/CloseButton"))));
  scene_.Run(0.5);
  ASSERT_EQ(BattlePassGuideManager::Instance().GuideStage(), GuidType::ShowBuyBox);

  taps_outside_reach_nothing("the buy box's step");
  DialogBase& purchase = tap_and_open(Live(Cell(panel, 0, "Paid").GetGameObject().FindChild("guideNode")));
  EXPECT_NE(dynamic_cast<BattlePassBuyPanel*>(&purchase), nullptr) << "the guided paid cell sells the pass";
  // Unlike the two steps before, the last one ends when its dialog opens, not when it closes.
  EXPECT_FALSE(BattlePassGuideManager::Instance().IsGuiding());
  scene_.Tap(CentreOf(Live(purchase.GetGameObject().FindChild("Panel/CloseButton"))));
  scene_.Run(0.5);
  EXPECT_EQ(Top(PopupLayer2), nullptr) << "the guide over, nothing stays dimmed";
  // The same point that did nothing during the three steps now opens the purchase panel, which
  // shows that the dim is gone and that the earlier taps were aimed at a working button.
  scene_.Tap(CentreOf(buy));
  scene_.Run(0.5);
  EXPECT_NE(dynamic_cast<BattlePassBuyPanel*>(Top(PopupLayer2)), nullptr);
}

TEST_F(PassScreensTest, TheHelpTipPagesThroughTheRulesAndThenTheTiles) {
  BattlePassHelpTip* tip = BattlePassHelpTip::Create(BattlePassType::Home);
  ASSERT_NE(tip, nullptr);
  auto& pager = Live(Live(tip->GetGameObject().FindChild("Panel/Pager")).GetComponent<SliderInfoContent>());
  ASSERT_EQ(pager.Infos().size(), 3u) << "two rule pages and one page for both tiles";
  EXPECT_EQ(Live(dynamic_cast<ActivityShareContentDynamic*>(pager.Infos()[2])).Items().size(), 2u);
  EXPECT_EQ(pager.ShowNowPart(), pager.Infos()[0]);
  // Starts at 1 because page 0 is showing already; two taps lead through the remaining pages. The
  // half second lets the slide finish before the next tap.
  for (std::size_t page = 1; page < 3; ++page) {
    Tap(*tip, "Panel/Pager/NextButton");
    scene_.Run(0.5);
    EXPECT_EQ(pager.ShowNowPart(), pager.Infos()[page]);
  }
  EXPECT_TRUE(Live(pager.ShowNowPart()).GetGameObject().ActiveSelf());
  // Checked after the slide has had its time, since the page being left is hidden once it is out
  // of view.
  EXPECT_FALSE(Live(pager.Infos()[1]).GetGameObject().ActiveSelf()) << "slid out and hidden";
}

TEST_F(PassScreensTest, ThePurchasePanelClosesAtOnceWithoutItsOffer) {
  // Replaces the pass attributes so that the purchase id is 9999, which the test relies on having
  // no store entry. The source object is shared with ConfigManager, but tables already loaded do
  // not change, hence the reset and second initialisation.
  source_->tables["gameconfig/json/CfgBattlePassAttr"] =
      R"({"1": {"LevelGotExp": [10, 20, 30], "EnergyMax": 10, "PurchaseId": 9999, "PopCountDay": 2,
                "PopCoolTime": 3600}})";
  ConfigManager::Reset();
  ConfigManager::SetTextSource(source_);
  ConfigManager::Initialized();
  // The returned pointer is ignored because the panel is expected to close itself; the layer is
  // asked instead.
  BattlePassBuyPanel::Create(BattlePassType::Home);
  scene_.Run(0.1);
  EXPECT_EQ(dynamic_cast<BattlePassBuyPanel*>(Top(PopupLayer2)), nullptr);
}

TEST_F(PassScreensTest, ThePiggyDialogClosesOnlyOnItsOwnPurchase) {
  // 2000 lies above the 1500 shown as the bar's minimum, and the buy button is expected to be live
  // at this amount.
  DB::PigBank().SetGold(2000);
  PigBankDialog* dialog = PigBankDialog::Create();
  ASSERT_NE(dialog, nullptr);
  scene_.Run(0.5);
  EXPECT_EQ(Text(*dialog, "Panel/Bar/Min"), "1500");
  EXPECT_TRUE(Live(Live(dialog->GetGameObject().FindChild("Panel/BuyButton")).GetComponent<CustomButton>())
                  .Interactable());
  // A successful purchase of entry 1401, not the piggy bank's: the dialog hears the same event
  // type but must stay open, so it has to compare the offer.
  EventSender::ScheduleEvent<IAPBuySuccessEvent>(nullptr, GameStoreRef::Instance().GetStoreDataById(1401),
                                                 true, std::string("order-1"));
  scene_.Run(0.1);
  EXPECT_EQ(Top(PopupLayer), dialog) << "another offer";
  EventSender::ScheduleEvent<IAPBuySuccessEvent>(nullptr, PigBankManager::Instance().StoreData(), true,
                                                 std::string("order-2"));
  scene_.Run(0.1);
  // The dialog may be destroyed by now, so its pointer is compared and not dereferenced.
  EXPECT_NE(Top(PopupLayer), dialog);
}

TEST_F(PassScreensTest, ThePassEntranceShowsWhileThereIsSomethingToSeeOrClaim) {
  auto& entrance = MakeEntrance<HomeBattlePassEntrance>("Prefabs/HomeBattlePassEntrance");
  entrance.Init(home_);
  EXPECT_TRUE(entrance.IsActive()) << "started";
  // Twenty points are two levels at ten each, which makes levels 0, 1 and 2 claimable and gives
  // the 3 on the badge. Init has to run again for the badge to follow.
  Pass().AddScore(20);
  entrance.Init(home_);
  EXPECT_EQ(Text(entrance, "Red/Text"), "3") << "levels 0 to 2, free track";

  clock_.Set("20260202000100");
  entrance.Init(home_);
  EXPECT_TRUE(entrance.IsActive()) << "ending with rewards to claim";
  // Claiming everything removes the last reason to show the entrance, since the issue is over by
  // this date.
  Pass().GetAllReward(Pass().GetAllCanGetReward());
  entrance.Init(home_);
  EXPECT_FALSE(entrance.IsActive());
  EXPECT_FALSE(entrance.GetGameObject().ActiveSelf());
  int answers = 0;
  // The callback tells the start-up chain whether to stop. It has to come exactly once and with
  // false: a missing answer would stall the chain and a second one could advance it twice.
  entrance.AutoEject([&](bool is_break) {
    EXPECT_FALSE(is_break);
    ++answers;
  });
  EXPECT_EQ(answers, 1) << "hidden: the end tip opens and the chain goes on at once";
  EXPECT_NE(dynamic_cast<BattlePassTipEnd*>(Top(PopupLayer)), nullptr);
  EXPECT_TRUE(DB::ActivityCenter().HomeBattlePass().IsEndPop);
}

TEST_F(PassScreensTest, APreviewThatEndedIsMarkedAndMovedOnWithoutItsEndTip) {
  // The state is written into the record by hand while the clock is still inside the issue. The
  // clock then jumps past the end, so one Init has to take the pass from 7 to 17, mark it as
  // popped and leave the entrance hidden.
  DB::ActivityCenter().ChangeHomeBattlePass([](BattlePassData& pass) { pass.State = 7; });
  DB::GameUser().SetLevel(9);
  clock_.Set("20260202000100");
  auto& entrance = MakeEntrance<HomeBattlePassEntrance>("Prefabs/HomeBattlePassEntrance");
  entrance.Init(home_);
  EXPECT_FALSE(entrance.IsActive());
  EXPECT_TRUE(DB::ActivityCenter().HomeBattlePass().IsEndPop);
  EXPECT_EQ(DB::ActivityCenter().HomeBattlePass().State, 17) << "the second refresh ended it";
}

TEST_F(PassScreensTest, TheEntranceRunsTheBarUpAQuarterSecondALevelForEightLevels) {
  auto& entrance = MakeEntrance<HomeBattlePassEntrance>("Prefabs/HomeBattlePassEntrance");
  entrance.Init(home_);
  bool done = false;
  EXPECT_TRUE(Completes(entrance, entrance.AddAnimation([&] { done = true; }), done, 0.1))
      << "nothing gained: the bar is set at once";

  // The wait is 1.5 s plus nine steps of 0.25 s, 3.75 s in all. It is therefore unfinished after
  // 3.6 s and done after 3.9 s.
  Pass().AddScore(85);  // eight levels and half of the ninth
  entrance.Init(home_);
  done = false;
  // 1.5 s without a fly effect, then nine steps of 0.25 s.
  EXPECT_FALSE(Completes(entrance, entrance.AddAnimation([&] { done = true; }), done, 3.6));
  // Goes on with the task that Completes started, which still holds a reference to done.
  scene_.Run(0.3);
  EXPECT_TRUE(done);
  EXPECT_EQ(DB::ActivityCenter().HomeBattlePass().ScoreAnimInHome, 0);
  const auto* fill = Live(entrance.GetGameObject().FindChild("Bar/Fill")).GetComponent<platform::Image>();
  // 85 points leave five of the ten needed for the ninth level, so the bar stops half full.
  EXPECT_NEAR(Live(fill).FillAmount(), 0.5, 1e-6);
}

TEST_F(PassScreensTest, ThePiggyEntranceCountsTheBankAndPopsItsDialogOncePerFilling) {
  DB::GameUser().SetLevel(5);
  auto& entrance = MakeEntrance<PigBankEntrance>("Prefabs/PigBankEntrance");
  entrance.Init(home_);
  EXPECT_FALSE(entrance.IsActive()) << "locked below its level";

  DB::GameUser().SetLevel(10);
  DB::PigBank().SetGold(1450);
  // The last 50 go through the manager instead of being set on the record, bringing the bank from
  // 1450 to the 1500 at which its dialog may pop.
  PigBankManager::Instance().AddGold(50);
  entrance.Init(home_);
  EXPECT_TRUE(entrance.IsActive());
  EXPECT_EQ(Text(entrance, "Bar/Text"), "1500/4500");

  SceneMainContentStartStateManager::Instance().SetVictoryPopupShowed(true);
  // With the victory flag set the dialog is held back but its turn is not used up: CanPop stays
  // true for the next attempt.
  entrance.AutoEject([](bool) {});
  EXPECT_TRUE(DB::PigBank().CanPop()) << "the victory screen popped an offer already";
  SceneMainContentStartStateManager::Instance().SetVictoryPopupShowed(false);
  int answers = 0;
  entrance.AutoEject([&](bool is_break) {
    EXPECT_FALSE(is_break);
    ++answers;
  });
  EXPECT_EQ(answers, 1);
  EXPECT_NE(dynamic_cast<PigBankDialog*>(Top(PopupLayer)), nullptr);
  EXPECT_TRUE(DB::PigBank().PopEnd());
  // The dialog has been shown for this filling, so CanPop is expected to be false from here on.
  entrance.AutoEject([](bool) {});
  EXPECT_FALSE(DB::PigBank().CanPop());

  bool done = false;
  EXPECT_TRUE(Completes(entrance, entrance.AddAnimation([&] { done = true; }), done, 0.05))
      << "the chain goes on one frame later";
  // The gain waiting to be shown has been used up, so the entrance has nothing more to animate.
  EXPECT_EQ(PigBankManager::Instance().AnimAddGold(), 0);
}

}  // namespace
}  // namespace escape
