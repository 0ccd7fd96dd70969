/*
 * Runs the carrier, turn-out and seating animations by stepping time by hand, then compares when
 * their callbacks fire with what the views show. A test usually creates a process from the carrier
 * factory, feeds it through AddTask and SubmitEnd or through Start, and steps until a predicate
 * holds. Endings are counted rather than flagged, and stepping often goes on after the end, so
 * that a repeated callback is caught as well as a missing one. Boxes and seats are reached through
 * the world zone, and men through the map.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "LevelSceneFixture.h"
#include "levelscene/processes/EscapeCarrierProcessFactory.h"
#include "levelscene/processes/EscapeInstantProcessFactory.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "levelscene/views/EscapeGoalGroupMono.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeStationMono.h"
#include "levelscene/views/EscapeSubStation32Mono.h"
#include "levelscene/views/EscapeUFOMono.h"
#include "levelscene/views/EscapeWorldLabel.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "platform/core/GameObject.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeGoalData.h"
#include "puzzle/model/EscapeGoalGroupData.h"
#include "puzzle/model/LinkGroup.h"

namespace escape::test {
namespace {

// A sample level on the board with the drawn processes at hand; the rules do not run them.
class CarrierProcessesTest : public ::testing::Test {
 protected:
  // Set up here rather than in a constructor so that ASSERT_TRUE can stop the test before its body
  // runs. The instant factory must exist before the carrier factory, which is built from it.
  void SetUp() override {
    ASSERT_TRUE(scene_.Preview().ShowSampleLevel(1));
    scene_.Step();
    instant_ = std::make_unique<EscapeInstantProcessFactory>(&scene_.Map());
    carriers_ = std::make_unique<EscapeCarrierProcessFactory>(
        EscapeCarrierSceneParts{World(), scene_.Preview().Factory().Loader(), scene_.Tweens(),
                                scene_.Engine().GetRandom()},
        *instant_);
  }

  EscapeWorldZoneMono& World() { return *scene_.Controller().World(); }
  // Returns fewer ids than asked for when the map holds fewer men, so callers that index the
  // result rely on the level having enough.
  std::vector<int> ManIds(std::size_t count) {
    std::vector<int> ids;
    for (const auto& [id, view] : scene_.Map().ContendDict()) {
      if (dynamic_cast<const EscapeManMono*>(view) != nullptr && ids.size() < count) {
        ids.push_back(id);
      }
    }
    return ids;
  }
  // Needs a lane that still has boxes. The front changes once a turn-out removes the first box, so
  // a later call can return another one.
  EscapeGoalItemMono& FrontBox(int lane) { return *World().Goal->GetGroup(lane)->Items().front(); }
  // Steps until the predicate holds; the seconds it took, or -1.
  double StepUntil(const std::function<bool()>& done, double limit = 20) {
    // The predicate is tested before each step, so one that already holds returns 0. A predicate
    // that is always false simply runs the scene for the given limit.
    for (double t = 0; t < limit; t += kFrame) {
      if (done()) {
        return t;
      }
      scene_.Step(kFrame);
    }
    return -1;
  }

  LevelSceneFixture scene_;
  std::unique_ptr<EscapeInstantProcessFactory> instant_;
  std::unique_ptr<EscapeCarrierProcessFactory> carriers_;
};

// The creators take different arguments, so each is wrapped to the same signature and ignores what
// it does not need.
struct CarrierCase {
  const char* Name;
  std::function<std::shared_ptr<IEscapeCarrierProcess>(EscapeCarrierProcessFactory&, int goal, int man)> Make;
};

TEST_F(CarrierProcessesTest, EveryCarrierEndsOnceAfterItsStepsAndNeverAfterKill) {
  const std::vector<CarrierCase> cases = {
      {"goal", [](auto& f, int goal, int man) { return f.CreateManCollectMapToGoal(goal, man, 1, 1); }},
      {"station", [](auto& f, int, int man) { return f.CreateManCollectToStation(0, man, 1, 1); }},
      {"dead pool", [](auto& f, int, int man) { return f.CreateManCollectFail(1, man); }},
  };
  for (const CarrierCase& c : cases) {
    for (const bool kill_midway : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (kill_midway ? " killed" : ""));
      // Fetched anew in each round, because men carried into a goal box in an earlier round are no
      // longer on the map.
      const std::vector<int> men = ManIds(2);
      ASSERT_EQ(men.size(), 2u);
      auto process = c.Make(*carriers_, FrontBox(0).GoalId(), men[0]);
      int task_ends = 0;
      int ends = 0;
      process->AddTask({men[0], 1, 0}, [&] { ++task_ends; });
      scene_.Step(kFrame);
      // Added one frame later, so the second task joins a process that is already running.
      process->AddTask({men[1], 0, 1}, [&] { ++task_ends; });
      process->SubmitEnd([&] { ++ends; });
      EXPECT_EQ(ends, 0) << "the end waits for the steps";
      if (kill_midway) {
        process->Kill();
        // A second Kill must be harmless, as must the one at the end of the round, which can
        // follow a normal end.
        process->Kill();
      }
      StepUntil([] { return false; }, 3);
      // A killed process drops the end callback and also both task callbacks, even though all were
      // registered before the kill.
      EXPECT_EQ(ends, kill_midway ? 0 : 1);
      EXPECT_EQ(task_ends, kill_midway ? 0 : 2);
      process->Kill();
    }
  }
}

TEST_F(CarrierProcessesTest, AGoalCarrierCountsItsMenInAtOnceAndEndsAfterTheLatestLanding) {
  EscapeGoalItemMono& box = FrontBox(0);
  // The label's value before any man is counted; the later drop is measured against it.
  const int before = box.UiCount();
  const std::vector<int> men = ManIds(3);
  auto process = carriers_->CreateManCollectMapToGoal(box.GoalId(), men[0], 2, 1);
  int ends = 0;
  for (const int man : men) {
    process->AddTask({man, 0, -1}, [] {});
  }
  process->SubmitEnd([&] { ++ends; });
  // The box is already open before any time has passed, so the men never arrive at a closed one.
  EXPECT_TRUE(box.IsBoxOpen());
  // Last step 0.04 s, then the men leave 0.01 s apart and each lands d + 0.7 s later, d in [0, 0.2]; the
  // carrier ends 0.23 x the box time scale 1 after the latest landing.
  const double landed = StepUntil([&] { return box.ReceivedManCount() == 3; });
  // Three men leave with two gaps of 0.01 s, so the last lands between 0.76 and 0.96 s. The frame
  // terms allow for landings being noticed only at whole frames.
  EXPECT_GE(landed, 0.04 + 0.02 + 0.7 - kFrame);
  EXPECT_LE(landed, 0.04 + 0.02 + 0.9 + 2 * kFrame);
  // StepUntil counts from its own start, so the second wait is added to the first.
  const double ended = landed + StepUntil([&] { return ends > 0; });
  EXPECT_NEAR(ended - landed, 0.23, 2 * kFrame);
  // The count lands half-way through close delay + 0.7 after the release.
  StepUntil([&] { return box.UiCount() != before; });
  // The wait stops at the label's first change, so this also shows that the three men are taken
  // off in one go.
  EXPECT_EQ(box.UiCount(), before - 3);
  EXPECT_EQ(box.ReceivedManCount(), 3u);
  for (const int man : men) {
    EXPECT_EQ(scene_.Map().FindContent(man), nullptr) << "the box owns the man " << man;
  }
  StepUntil([] { return false; }, 2);
  EXPECT_EQ(ends, 1);
}

// Counts the carrier views under the effect root, which is how the tests see whether a carrier is
// still in the scene.
int CarrierCount(EscapeWorldZoneMono& world) {
  return static_cast<int>(world.EffectRoot->GetComponentsInChildren<EscapeUFOMono>(true).size());
}

TEST_F(CarrierProcessesTest, AStationCarrierEndsAfterItsStepAndReleaseAndGoesTwoSecondsLater) {
  const std::vector<int> men = ManIds(1);
  auto process = carriers_->CreateManCollectToStation(0, men[0], 0, 1);
  // The carrier is there as soon as the process is created, before any task is added.
  EXPECT_EQ(CarrierCount(World()), 1);
  int ends = 0;
  process->AddTask({men[0], 0, 5}, [] {});
  process->SubmitEnd([&] { ++ends; });
  // The 0.4 s step, the 0.2 s output animation, then 0.23 s.
  EXPECT_NEAR(StepUntil([&] { return ends > 0; }), 0.83, 3 * kFrame);
  // Measured from the end callback, not from the start, so the carrier outlasts the process's
  // reported end.
  EXPECT_NEAR(StepUntil([&] { return CarrierCount(World()) == 0; }), 2.1, 3 * kFrame);
  const platform::Vector3 seat = World().Station->GetChild(0)->GetSeatWorldPosition(5);
  // Unlike a man taken by a goal box, this one is still found on the map. He stands at seat 5, the
  // last number of his task.
  const platform::Vector3 man = scene_.Map().FindContent(men[0])->GetTransform().Position();
  EXPECT_NEAR(man.x, seat.x, 1e-6);
  EXPECT_NEAR(man.z, seat.z, 1e-6);
  EXPECT_EQ(ends, 1);
}

TEST_F(CarrierProcessesTest, TheDeadPoolCarrierStaysAfterItsEndUntilKilled) {
  const std::vector<int> men = ManIds(1);
  auto process = carriers_->CreateManCollectFail(1, men[0]);
  int ends = 0;
  process->AddTask({men[0], 0, -1}, [] {});
  process->SubmitEnd([&] { ++ends; });
  // The 0.1 s step, then 0.23 s.
  EXPECT_NEAR(StepUntil([&] { return ends > 0; }), 0.33, 3 * kFrame);
  // Longer than the 2.1 s after which a station carrier is gone, so a carrier leaving on such a
  // timer would be noticed.
  StepUntil([] { return false; }, 3);
  EXPECT_EQ(CarrierCount(World()), 1);
  process->Kill();
  // The count is read one frame after the kill.
  scene_.Step(kFrame);
  EXPECT_EQ(CarrierCount(World()), 0);
  EXPECT_EQ(ends, 1);
}

TEST_F(CarrierProcessesTest, OneShotProcessesKilledMidwayNeverEnd) {
  const std::vector<int> men = ManIds(2);
  EscapeGoalItemMono& box = FrontBox(0);
  std::vector<ItemTurnOutCalculateInfo> plans;
  // plans is still empty only for the first record, so the front box is removed with 0 steps and
  // each later one moves up by 1. Three records would give steps 0, 1, 1.
  for (const auto& record : EscapeDataManager::Instance()->GoalData().Item(0).Items()) {
    plans.push_back(
        {plans.empty() ? ItemTurnState::Remove : ItemTurnState::None, record, plans.empty() ? 0 : 1});
  }
  // Both processes are created up front, but the second starts only after the first has been
  // killed and 3 s have passed.
  const std::vector<std::pair<const char*, std::shared_ptr<IEscapeOneShotProcess>>> cases = {
      {"carrier prop", carriers_->CreateUfoCollect(men, box.GoalId(), 1)},
      {"lane turn-out", carriers_->CreateGoalGroupTurnOut(1, 0, plans)},
  };
  for (const auto& [name, process] : cases) {
    SCOPED_TRACE(name);
    int ends = 0;
    process->Start([&] { ++ends; });
    scene_.Step(kFrame);
    process->Kill();
    process->Kill();
    StepUntil([] { return false; }, 3);
    EXPECT_EQ(ends, 0);
  }
}

TEST_F(CarrierProcessesTest, SeatChangesApplyInAnnouncedOrderOneAFrame) {
  EscapeSubStation32Mono& block = *World().Station->GetChild(0);
  const int free = block.ShownFreeCount();
  // Announcing and showing are separate: AddOwnCount changes the logical count, and
  // LogicAddMonoContent brings the man into view after its delay, here 0.9 s.
  block.AddOwnCount(101);
  block.LogicAddMonoContent(0.9f, 101, false);
  block.AddOwnCount(102);
  block.LogicAddMonoContent(0.9f, 102, false);
  // Carries no delay of its own, yet it was announced last and so must not overtake the two
  // additions.
  block.LogicRemoveMonoContent(block.RemoveOwnCount(101));
  // Less than the 0.9 s delay, so no change may show yet.
  scene_.Step(0.5);
  EXPECT_EQ(block.ShownFreeCount(), free) << "the removal waits for the delayed additions";
  StepUntil([&] { return block.ShownFreeCount() != free; });
  StepUntil([] { return false; }, 1);
  // Two men in and one out take one free seat in total.
  EXPECT_EQ(block.ShownFreeCount(), free - 1);
  EXPECT_EQ(block.GetLogicOwnCount(), 1);
  // Seats 0, 5 and 31 must each lie further right and lower than the one before, which fixes the
  // direction of the numbering.
  const platform::Vector3 seat0 = block.GetSeatWorldPosition(0);
  const platform::Vector3 seat5 = block.GetSeatWorldPosition(5);
  const platform::Vector3 seat31 = block.GetSeatWorldPosition(31);
  EXPECT_LT(seat0.x, seat5.x);
  EXPECT_GT(seat0.z, seat5.z) << "rows run from the top down";
  EXPECT_GT(seat31.x, seat5.x);
  EXPECT_LT(seat31.z, seat5.z);
}

TEST_F(CarrierProcessesTest, ALaneTurnOutRemovesItsFrontBoxMovesTheRestAndEndsOnce) {
  EscapeGoalGroupMono& lane = *World().Goal->GetGroup(0);
  ASSERT_GE(lane.Items().size(), 2u);
  const EscapeGoalData& goal = EscapeDataManager::Instance()->GoalData();
  std::vector<ItemTurnOutCalculateInfo> plans;
  for (const auto& record : goal.Item(0).Items()) {
    ItemTurnOutCalculateInfo plan;
    plan.ItemData = record;
    plan.State = plans.empty() ? ItemTurnState::Remove : ItemTurnState::None;
    plan.TurnStepCount = plans.empty() ? 0 : 1;
    plans.push_back(plan);
  }
  // Taken before the turn-out starts, because the front box is removed and this one takes its
  // place.
  EscapeGoalItemMono* second = *std::next(lane.Items().begin());
  const double second_z = second->GetTransform().LocalPosition().z;
  auto process = carriers_->CreateGoalGroupTurnOut(1, 0, plans);
  int ends = 0;
  process->Start([&] { ++ends; });
  // The pause after a full box (0.3) and the 0.3 s move.
  const double ended = StepUntil([&] { return ends > 0; });
  EXPECT_NEAR(ended, 0.6, 3 * kFrame);
  EXPECT_EQ(second->LayoutIndex(), 0);
  // The front of a lane lies towards smaller z, so moving up lowers the local z.
  EXPECT_LT(second->GetTransform().LocalPosition().z, second_z);
  // The box now at the front must have its text showing.
  EXPECT_TRUE(second->_text->GetGameObject().ActiveSelf());
  EXPECT_EQ(lane.Items().front(), second);
  StepUntil([] { return false; }, 2);
  EXPECT_EQ(ends, 1);
  // Killing a process that has already ended must be harmless.
  process->Kill();
}

TEST_F(CarrierProcessesTest, ALinkWhoseBoxesNeverPackStillTurnsOutOnceAfterItsTimeout) {
  // The box is destroyed by its turn-out: only its id is kept.
  const int box_id = FrontBox(0).GoalId();
  const LinkGroup group(7, {box_id}, {0});
  int ends = 0;
  auto handle = World().Goal->PlayTurnOutLinkGroup(group, {}, [&] { ++ends; });
  StepUntil([] { return false; }, 5);
  EXPECT_EQ(ends, 0) << "still waiting for the pack";
  const double ended = StepUntil([&] { return ends > 0; });
  // The 5 s already stepped are added back. The expected time is the pack timeout plus 0.3 and 0.5
  // s, within 0.2 s.
  EXPECT_NEAR(ended + 5, EscapeGoalMono::kLinkPackTimeout + 0.3 + 0.5, 0.2);
  EXPECT_EQ(World().Goal->FindItem(box_id), nullptr) << "the linked box flew away";
  StepUntil([] { return false; }, 1);
  EXPECT_EQ(ends, 1);
}

TEST_F(CarrierProcessesTest, ADisposedLinkTurnOutNeverCallsBack) {
  const LinkGroup group(7, {FrontBox(0).GoalId()}, {0});
  int ends = 0;
  auto handle = World().Goal->PlayTurnOutLinkGroup(group, {}, [&] { ++ends; });
  scene_.Step(1);
  // After 1 s the turn-out is still waiting for its pack, since the test above sees no end within
  // 5 s. Dispose therefore interrupts the wait itself.
  handle->Dispose();
  StepUntil([] { return false; }, 15);
  EXPECT_EQ(ends, 0);
}

TEST_F(CarrierProcessesTest, TheCarrierPropsMenFlyIntoTheBoxAndCountOnePerFlight) {
  EscapeGoalItemMono& box = FrontBox(0);
  const std::vector<int> men = ManIds(3);
  auto process = carriers_->CreateUfoCollect(men, box.GoalId(), 1);
  int ends = 0;
  process->Start([&] { ++ends; });
  EXPECT_TRUE(box.IsBoxOpen());
  StepUntil([&] { return ends > 0; });
  EXPECT_EQ(ends, 1);
  // All three men are in the box by the time the end is reported; the label gets one more second
  // to catch up.
  EXPECT_EQ(box.ReceivedManCount(), 3u);
  StepUntil([] { return false; }, 1);
  // Drawing the flights leaves the model's remaining need as it was, so the label is expected at
  // that number less one for each of the three men.
  EXPECT_EQ(box.UiCount(),
            EscapeDataManager::Instance()->GoalData().GoalItem(box.GoalId())->RemainNeedCount() - 3);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace escape::test
