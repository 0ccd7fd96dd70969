/*
 * Checks the life of the rule service container: the order of its services, attaching one more, a
 * failing Init, and Release at awkward moments. Tests of a working container go through RuleLevel.
 * The two tests of a failing Init build the managers by hand, because RuleLevel calls Init in its
 * constructor and would throw before the test held anything; they must therefore destroy both
 * managers themselves.
 */
#include <gtest/gtest.h>

#include "PuzzleFixtures.h"
#include "RuleLevel.h"
#include "puzzle/buff/EscapeBufManager.h"
#include "puzzle/model/PuzzleError.h"
#include "puzzle/services/EscapeBombService.h"
#include "puzzle/services/EscapeBoxIceService.h"
#include "puzzle/services/EscapeCollectManToDeadPoolService.h"
#include "puzzle/services/EscapeContentInputService.h"
#include "puzzle/services/EscapeFailService.h"
#include "puzzle/services/EscapeGoalCollectMapContentService.h"
#include "puzzle/services/EscapeGoalCollectStationService.h"
#include "puzzle/services/EscapeGoalTurnToNextService.h"
#include "puzzle/services/EscapeHoleIceService.h"
#include "puzzle/services/EscapeHoleLockService.h"
#include "puzzle/services/EscapeHoleService.h"
#include "puzzle/services/EscapeManAfterHoleDispatchService.h"
#include "puzzle/services/EscapeManOnMapService.h"
#include "puzzle/services/EscapeManWoodService.h"
#include "puzzle/services/EscapeMapEntranceService.h"
#include "puzzle/services/EscapeMultiManService.h"
#include "puzzle/services/EscapePropService_Rainbow.h"
#include "puzzle/services/EscapePropService_StationPlus.h"
#include "puzzle/services/EscapePropService_UFO.h"
#include "puzzle/services/EscapeReviveService.h"
#include "puzzle/services/EscapeServiceEx.h"
#include "puzzle/services/EscapeStationCollectMapContentService.h"
#include "puzzle/services/EscapeUpDownBarrierService.h"
#include "puzzle/services/EscapeVictoryService.h"
#include "puzzle/services/HiddenManService.h"

namespace escape::test {
namespace {

// Calls back on the jump of the first man; the callback may release the rules.
class JumpHook final : public EscapeDataListener_ManEscapeProcess {
 public:
  explicit JumpHook(std::function<void()> on_jump) : on_jump_(std::move(on_jump)) {}
  void OnManEscapeEnterIntoHole(int, int, int) override { ++entered_; }
  void OnManEscapeStartJump(int, int, int) override {
    ++jumps_;
    if (on_jump_) {
      // The member is emptied before the call, so the callback runs once at most, even if it leads
      // to another jump while it is still running.
      std::exchange(on_jump_, nullptr)();
    }
  }
  int jumps_ = 0;
  int entered_ = 0;

 private:
  std::function<void()> on_jump_;
};

// Compares addresses, so a service that is missing, doubled or moved fails the test just as a new
// one does.
TEST(RuleServiceContainerTest, CreatesTheServicesInTheirFixedOrder) {
  RuleLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::NextStep);
  EscapeService& rules = level.Rules();
  const std::vector<EscapeService::ISubService*> expected = {
      &rules.Input(),
      &rules.Hole(),
      &rules.ManOnMap(),
      &rules.StationCollectMapContent(),
      &rules.GoalCollectStation(),
      &rules.GoalCollectMapContent(),
      &rules.ManAfterHoleDispatch(),
      &rules.GoalTurnToNext(),
      &rules.Victory(),
      &rules.DeadPoolCollectMapContent(),
      &rules.Fail(),
      &rules.Revive(),
      &rules.HiddenMan(),
      &rules.MapEntrance(),
      &rules.HoleLock(),
      &rules.UpDownBarrier(),
      &rules.PropStationPlus(),
      &rules.PropRainbow(),
      &rules.PropUfo(),
      &rules.Bomb(),
      &rules.HoleIce(),
      &rules.MultiMan(),
      &rules.ManWood(),
      &rules.BoxIce(),
  };
  EXPECT_EQ(rules.Services(), expected);
  EXPECT_FALSE(rules.IsMapContentProcessRunning());
}

TEST(RuleServiceContainerTest, AttachRegistersLikeTheContainer) {
  // Attached services are not owned: this one outlives the container.
  EscapeManOnMapService extra;
  RuleLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::NextStep);
  EscapeServiceEx::Attach(extra, level.Rules());
  // The container's own 24 services and the attached one, which goes to the end of the list.
  ASSERT_EQ(level.Rules().Services().size(), 25u);
  EXPECT_EQ(level.Rules().Services().back(), &extra);
  // The container was already initialised inside RuleLevel, before the attachment, so the extra
  // service needs its own Init call.
  extra.Init(level.Rules());
  EXPECT_FALSE(level.Rules().IsMapContentProcessRunning());
}

TEST(RuleServiceContainerTest, AnIncompleteSeamIsRefusedAndReleaseStaysSafe) {
  const EscapeLevelDocuments documents = RuleLevel::FixtureLevel("one_hole");
  EscapeDataManager& data = EscapeDataManager::Create();
  data.Load(documents.Map, documents.Station, documents.Goal, FinalLoadedLevelConfig{});
  EscapePathManager paths(data.MapData());
  ProcessDriver processes(ProcessEndMode::NextStep);
  LevelSceneDouble scene;
  EscapeLevelSeam seam = scene.Seam(processes);
  // One missing collaborator is enough for Init to refuse; the rest of the seam is filled in.
  seam.Audio = nullptr;
  EscapeService rules(data, paths,
                      EscapeBufManager::Create(data.MapData(), data.Listener().HoleListeners, nullptr), seam);
  EXPECT_THROW(rules.Init(), PuzzleError);
  // Release has to work after the failed Init, and a second call has to be harmless.
  rules.Release();
  rules.Release();
  EXPECT_TRUE(rules.IsReleased());
  EscapeBufManager::Destroy();
  EscapeDataManager::Destroy();
}

TEST(RuleServiceContainerTest, AServiceInitThatThrowsLeavesAReleasableContainer) {
  EscapeDataManager& data = EscapeDataManager::Create();
  // An odd width makes the reach search refuse the board, in the second service's Init.
  EscapeMapEditorData map = testing::EmptyMapRecord(7, 8);
  EscapeGoalEditorData goal;
  goal.Groups = {{{1, 1, 4, false, 0}}};
  data.Load(map, EscapeStationEditorData{{32}}, goal, FinalLoadedLevelConfig{});
  EscapePathManager paths(data.MapData());
  ProcessDriver processes(ProcessEndMode::NextStep);
  LevelSceneDouble scene;
  {
    EscapeService rules(data, paths,
                        EscapeBufManager::Create(data.MapData(), data.Listener().HoleListeners, nullptr),
                        scene.Seam(processes));
    // The first service is already initialised when the second one throws, so Release meets a
    // container that is only partly started.
    EXPECT_THROW(rules.Init(), PuzzleError);
    EXPECT_FALSE(rules.IsMapContentProcessRunning());
    rules.Release();
    rules.Release();
  }
  // The inner scope has ended the container's life by now, so the managers it refers to can go.
  EscapeBufManager::Destroy();
  EscapeDataManager::Destroy();
}

TEST(RuleServiceContainerTest, ReleaseKillsRunningEscapesWithoutTheirEndsAndCanRepeat) {
  RuleLevel level(RuleLevel::FixtureLevel("one_hole"), ProcessEndMode::NextStep);
  // In this mode the escapes are still pending when the tap returns, which gives Release something
  // to kill.
  ASSERT_TRUE(level.Tap(level.ContentAt(0, 4)));
  EXPECT_TRUE(level.Rules().IsMapContentProcessRunning());
  const std::string before = level.Snapshot();

  level.Rules().Release();
  level.Rules().Release();
  // One killed process for each of the eight men of "one_hole". The second Release adds none to
  // the count.
  EXPECT_EQ(level.Processes().KilledCount(), 8);
  EXPECT_FALSE(level.Rules().IsMapContentProcessRunning());
  level.Processes().RunUntilIdle();
  // The snapshot was taken with the men on their way. Equal text after running until idle shows
  // that no end of a killed process reached the model.
  EXPECT_EQ(level.Snapshot(), before);
  // A released container still answers a tap, once, so the caller's input lock is given back.
  EXPECT_TRUE(level.Tap(level.ContentAt(0, 4)));
}

// Eight men could jump, but the first jump releases the rules from within its own announcement.
// The same results are expected in both end modes, and FinishAnimations runs whatever the tap left
// pending.
TEST(RuleServiceContainerTest, ReleaseFromInsideAProcessCallbackStopsTheRest) {
  for (const ProcessEndMode mode : {ProcessEndMode::NextStep, ProcessEndMode::InsideStart}) {
    SCOPED_TRACE(static_cast<int>(mode));
    RuleLevel level(RuleLevel::FixtureLevel("one_hole"), mode);
    JumpHook hook([&level] { level.Rules().Release(); });
    level.Data().Listener().ManEscapeProcessListener.Add(&hook);

    EXPECT_TRUE(level.Tap(level.ContentAt(0, 4)));
    level.FinishAnimations();

    EXPECT_EQ(hook.jumps_, 1);
    // The man who jumped does not enter either: his process is stopped along with the others.
    EXPECT_EQ(hook.entered_, 0);
    EXPECT_FALSE(level.Rules().IsMapContentProcessRunning());
    // Tap's "click_request" lock must be lifted although the rules are released in the course of
    // the escape.
    EXPECT_TRUE(level.Scene().LockReasons().empty());
    // The hook is declared after the level and so dies first; it has to leave the listener list
    // before that.
    level.Data().Listener().ManEscapeProcessListener.Remove(&hook);
  }
}

}  // namespace
}  // namespace escape::test
