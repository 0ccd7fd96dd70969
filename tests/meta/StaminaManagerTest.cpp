/*
 * Checks the energy rules of StaminaManager: when a level may start, what a lost attempt costs,
 * how energy grows back in steps of time, and how unlimited periods are stacked and ended. The
 * tests move a fake clock in two ways: MoveClock jumps, as if the game had been closed, while Run
 * lets time pass with the game open. What has to survive a restart is the energy count, the start
 * time of the current step and the end time of the unlimited period, all kept in the player's bag.
 */
#include "meta/StaminaManager.h"

#include "MetaTestBed.h"
#include "framework/EventListener.h"
#include "meta/EnergyUnlimitedTimeEndEvent.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/IBattlePassState.h"
#include "meta/UnlimitedTimeAddEvent.h"
#include "platform/core/Log.h"

namespace escape {
namespace {

constexpr int kStep = 1800;  // stamina_const.AddStaminaTime of the shipped content
constexpr int kCap = 5;      // MaxStaminaRecover

// A pass whose state a test can switch while the manager already holds it.
class FakePass final : public IBattlePassState {
 public:
  bool IsOpenAndBought() const override { return bought; }
  bool bought = false;
};

class StaminaManagerTest : public testing::MetaTest {
 protected:
  void SetUp() override {
    MetaTest::SetUp();
    // Level 10 lies above the free levels, so energy matters unless a test lowers the level.
    DB::GameUser().SetLevel(10);
    Listen();
  }
  void TearDown() override {
    listener_.Dispose();
    MetaTest::TearDown();
  }
  void Listen() {
    listener_.AddListen<UnlimitedTimeAddEvent>([this](const UnlimitedTimeAddEvent& event) {
      events_.push_back("add " + event.drillId() + " " + RewardSourceName(event.source()));
    });
    listener_.AddListen<EnergyUnlimitedTimeEndEvent>(
        [this](const EnergyUnlimitedTimeEndEvent&) { events_.push_back("end"); });
  }
  // Imitates closing and opening the game. The listeners must be back before InitData, since that
  // call can itself announce the end of an unlimited period.
  void RestartGame() {
    listener_.Dispose();
    events_.clear();
    Restart();
    Listen();
    DB::GameUser().SetLevel(10);
    Stamina().InitData();
  }
  static StaminaManager& Stamina() { return StaminaManager::Instance(); }

  EventListener listener_;
  std::vector<std::string> events_;
};

TEST_F(StaminaManagerTest, MayStartWithEnoughEnergyInTheFreeLevelsOrInAnUnlimitedPeriod) {
  struct Case {
    int energy;
    int level;
    int unlimited_seconds;
    bool expected;
  };
  // Level 5 is the last free one: with no energy it may start and level 6 may not. A running
  // unlimited period allows a start at level 10 with none.
  const Case cases[] = {
      {1, 10, 0, true}, {0, 10, 0, false}, {0, 5, 0, true}, {0, 6, 0, false}, {0, 10, 60, true},
  };
  for (const Case& c : cases) {
    SetCount(PropType::Energy, c.energy);
    DB::GameUser().SetLevel(c.level);
    DB::GameBag().SetUnlimitedEnergyEndUTCTime(c.unlimited_seconds > 0 ? UtcNow() + c.unlimited_seconds : 0);
    EXPECT_EQ(Stamina().HasStamina(), c.expected) << c.energy << " " << c.level << " " << c.unlimited_seconds;
  }
  // A limit of -1 lifts the bound, so even level 500 starts without energy.
  stamina_const::UnlimitedStaminaLevel = -1;
  DB::GameUser().SetLevel(500);
  SetCount(PropType::Energy, 0);
  DB::GameBag().SetUnlimitedEnergyEndUTCTime(0);
  EXPECT_TRUE(Stamina().HasStamina());
}

TEST_F(StaminaManagerTest, SpendingTakesTheReduceValueEvenBelowZero) {
  struct Case {
    int energy;
    int reduce;
    int level;
    bool unlimited;
    int expected;
  };
  // The price is taken whole once there is some energy, so 3 - 5 gives -2. With 0 nothing is
  // taken, and free levels, unlimited periods and a price of 0 leave the count as it was.
  const Case cases[] = {
      {4, 1, 10, false, 3}, {3, 5, 10, false, -2}, {0, 1, 10, false, 0},
      {4, 1, 3, false, 4},  {4, 1, 10, true, 4},   {4, 0, 10, false, 4},
  };
  for (const Case& c : cases) {
    SetCount(PropType::Energy, c.energy);
    stamina_const::StaminaReduceValue = c.reduce;
    DB::GameUser().SetLevel(c.level);
    DB::GameBag().SetUnlimitedEnergyEndUTCTime(c.unlimited ? UtcNow() + 60 : 0);
    Stamina().ConsumeStamina("pause");
    EXPECT_EQ(Count(PropType::Energy), c.expected) << c.energy << " - " << c.reduce;
  }
}

TEST_F(StaminaManagerTest, RegenerationWhileClosedIsCarriedExactlyAcrossRestarts) {
  SetCount(PropType::Energy, kCap);
  const std::int64_t start = UtcNow();
  Stamina().ConsumeStamina("fail");
  ASSERT_EQ(Count(PropType::Energy), 4);
  ASSERT_EQ(DB::GameBag().EnergyAutoReplyStartUTCTime(), start);
  SetCount(PropType::Energy, 2);
  // Two and a half steps are 4500 seconds. Two whole ones raise the energy from 2 to 4 and move
  // the stored start by 3600, and the remaining 900 seconds count towards the next step instead of
  // being lost.
  MoveClock(kStep * 5 / 2);
  RestartGame();
  EXPECT_EQ(Count(PropType::Energy), 4);
  EXPECT_EQ(DB::GameBag().EnergyAutoReplyStartUTCTime(), start + 2 * kStep);
  EXPECT_DOUBLE_EQ(Stamina().PastRecoverTime(), kStep / 2.0);
  // The rest of the step runs with the game open; then the cap stops the clock.
  Run(kStep / 2.0 + 1);
  EXPECT_EQ(Count(PropType::Energy), kCap);
  Run(3.0 * kStep);
  EXPECT_EQ(Count(PropType::Energy), kCap);
  // The step that reaches the cap leaves the stored start where it was, so that value is stale
  // while the energy is full.
  EXPECT_EQ(DB::GameBag().EnergyAutoReplyStartUTCTime(), start + 2 * kStep);
}

TEST_F(StaminaManagerTest, EnergyAboveTheCapSpentBelowItStartsAFreshStep) {
  SetCount(PropType::Energy, kCap + 1);
  // The price takes the energy from 6 to 4, across the cap of 5. No step was running above the
  // cap, so the new one starts at the moment of spending.
  stamina_const::StaminaReduceValue = 2;
  MoveClock(12345);
  Stamina().ConsumeStamina("fail");
  EXPECT_EQ(Count(PropType::Energy), kCap - 1);
  EXPECT_EQ(DB::GameBag().EnergyAutoReplyStartUTCTime(), UtcNow());
}

TEST_F(StaminaManagerTest, AClockSetBackwardsGivesNoFreeEnergy) {
  SetCount(PropType::Energy, 3);
  DB::GameBag().SetEnergyAutoReplyStartUTCTime(UtcNow());
  MoveClock(-10 * 3600);
  Stamina().RefreshStamina();
  EXPECT_EQ(Count(PropType::Energy), 3);
  // The net shift is one step, which gives one energy. Had the refresh at the earlier time moved
  // the stored start back, ten hours would now count and fill the bag to the cap.
  MoveClock(10 * 3600 + kStep);
  Stamina().RefreshStamina();
  EXPECT_EQ(Count(PropType::Energy), 4);
}

TEST_F(StaminaManagerTest, SpendingWhileFullStartsTheStepNowWhateverStartWasStored) {
  SetCount(PropType::Energy, kCap);
  // A start ten hours ahead would block growth for that long; spending from a full bag replaces it
  // with the present time, and one step later the bag is full again.
  DB::GameBag().SetEnergyAutoReplyStartUTCTime(UtcNow() + 10 * 3600);
  Stamina().ConsumeStamina("fail");
  EXPECT_EQ(DB::GameBag().EnergyAutoReplyStartUTCTime(), UtcNow());
  MoveClock(kStep);
  Stamina().RefreshStamina();
  EXPECT_EQ(Count(PropType::Energy), kCap);
}

TEST_F(StaminaManagerTest, UnlimitedTimeAddsBehindARunningPeriodAndEndsOnce) {
  Stamina().AddStaminaUnlimitedTime("order.1", RewardSource::Stores, 200);
  Run(100);
  Stamina().AddStaminaUnlimitedTime("", RewardSource::Gift, 600);
  // After 100 of the 200 seconds, 600 more are added behind the remaining 100, which makes 700
  // from now.
  EXPECT_EQ(Stamina().StaminaUnlimitedUTCTime(), UtcNow() + 700);
  EXPECT_EQ(Stamina().LeftEnergyUnlimitedTime(), 700);
  Run(699);
  EXPECT_TRUE(Stamina().HasUnlimitedStamina());
  Run(10);
  EXPECT_FALSE(Stamina().HasUnlimitedStamina());
  EXPECT_EQ(Stamina().StaminaUnlimitedUTCTime(), 0);
  EXPECT_EQ(events_, (std::vector<std::string>{"add order.1 Stores", "add  Gift", "end"}));
  // A start-up without a running period announces its end again.
  RestartGame();
  EXPECT_EQ(events_.back(), "end");
}

TEST_F(StaminaManagerTest, UnlimitedTimeRunsOnAcrossARestart) {
  Stamina().AddStaminaUnlimitedTime("", RewardSource::Stores, 3600);
  MoveClock(1800);
  RestartGame();
  // The period is still running at start-up, so no end is announced; 3600 - 1800 leaves 1800
  // seconds.
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(Stamina().LeftEnergyUnlimitedTime(), 1800);
  Run(1801);
  EXPECT_EQ(events_, std::vector<std::string>{"end"});
}

TEST_F(StaminaManagerTest, ABoughtPassRaisesTheCapAndTheCeiling) {
  FakePass pass;
  StaminaManager::SetBattlePass(&pass);
  Stamina().InitData();
  SetCount(PropType::Energy, kCap);
  pass.bought = true;
  const int pass_cap = ConfigManager::CfgBattlePassAttr().At(1).EnergyMax;
  // If the pass cap were not higher, the checks below would prove nothing.
  ASSERT_GT(pass_cap, kCap);
  EXPECT_EQ(Stamina().GetMaxStaminaRecover(), pass_cap);
  // The energy was full under the old cap, so no step was running. The purchase event starts one
  // now, and a step later the count passes the old cap to 6.
  EventSender::ScheduleEvent<IAPBuySuccessEvent>(nullptr, std::shared_ptr<const StoreData>(Entry(1401)), true,
                                                 "order.1");
  EXPECT_EQ(DB::GameBag().EnergyAutoReplyStartUTCTime(), UtcNow());
  Run(kStep + 1);
  EXPECT_EQ(Count(PropType::Energy), kCap + 1);
  // A large grant stops at the upper limit or at the pass cap, whichever is higher.
  DB::GameBag().ModifyCount(PropType::Energy, 1000, false, RewardSource::Stores);
  EXPECT_EQ(Count(PropType::Energy), std::max(stamina_const::MaxStaminaUpperLimit, pass_cap));
}

TEST_F(StaminaManagerTest, AZeroStepIsRefusedWithALogLine) {
  // With a step of 0 seconds the number of elapsed steps has no meaning, so the refresh leaves the
  // energy alone and logs the constant's name.
  stamina_const::AddStaminaTime = 0;
  SetCount(PropType::Energy, 1);
  platform::ScopedLogCapture capture;
  Stamina().RefreshStamina();
  EXPECT_EQ(Count(PropType::Energy), 1);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "AddStaminaTime"));
}

}  // namespace
}  // namespace escape
