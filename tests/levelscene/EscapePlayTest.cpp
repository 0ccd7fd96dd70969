/*
 * Plays sample levels through the simulated pointer and checks what the rules report and what the
 * model holds. A test shows a level, finds the holes open to taps, queues a tap at a hole's screen
 * position and steps frames until the map's processes stop or a frame limit is reached. EscapeNews
 * listens to the rules meanwhile and keeps jumps and arrivals in one ordered log. The last test
 * records its taps and replays them on RuleLevel, without the drawn scene, to compare the two
 * final models.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "levelscene/views/EscapeNormalHoleMono.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "puzzle/ModelInvariants.h"
#include "puzzle/RuleLevel.h"
#include "puzzle/model/EscapeDataListener_ManEscapeProcess.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/services/EscapeService.h"

namespace escape::test {
namespace {

// Every man's jump and arrival as the rules tell them, in order: "J<man>" and "E<man>".
class EscapeNews final : public EscapeDataListener_ManEscapeProcess {
 public:
  // Both callbacks append to the same log, so the order between a jump and an arrival is kept;
  // action and hole ids are dropped.
  void OnManEscapeStartJump(int /*action_id*/, int /*hole_id*/, int man_id) override {
    log.push_back("J" + std::to_string(man_id));
  }
  void OnManEscapeEnterIntoHole(int /*action_id*/, int /*hole_id*/, int man_id) override {
    log.push_back("E" + std::to_string(man_id));
  }
  std::size_t Count(char kind) const {
    // Compares the first letter only. No entry is empty, since both callbacks start theirs with a
    // letter.
    return static_cast<std::size_t>(
        std::count_if(log.begin(), log.end(), [kind](const std::string& line) { return line[0] == kind; }));
  }
  std::vector<std::string> log;
};

// The loops below test this before they touch the service, because a level that ends during a step
// may leave the controller or its service gone or released.
bool IsLevelLive() {
  const EscapeGameController* controller = EscapeGameController::Instance();
  return controller != nullptr && controller->Service() != nullptr && !controller->Service()->IsReleased();
}

// The holes open for taps, by id.
std::vector<const AbsEscapeTileContentMono*> TappableHoles(LevelSceneFixture& scene) {
  std::vector<const AbsEscapeTileContentMono*> holes;
  for (const auto& [id, view] : scene.Map().ContendDict()) {
    // The dictionary holds every kind of view, so the cast picks out the holes. The answer holds
    // only for this moment: stepping the scene can open, close or remove holes, and callers ask
    // again before a new turn.
    if (dynamic_cast<const EscapeNormalHoleMono*>(view) != nullptr &&
        view->GetGameObject().ActiveInHierarchy() && view->ClickEnable()) {
      holes.push_back(view);
    }
  }
  return holes;
}

// Only queues a press and a release at the same point. The hole learns of them when the scene is
// next stepped.
void Tap(LevelSceneFixture& scene, const AbsEscapeTileContentMono& view) {
  const platform::Vector3 screen =
      scene.Preview().MainCamera()->WorldToScreenPoint(view.GetTransform().Position());
  scene.Pointer().Enqueue(platform::PointerEventKind::Down, {screen.x, screen.y});
  scene.Pointer().Enqueue(platform::PointerEventKind::Up, {screen.x, screen.y});
}

TEST(EscapePlayTest, ATapSendsItsMenRunningAndTheRulesLearnOfEachJumpBeforeHisArrival) {
  LevelSceneFixture scene;
  ASSERT_TRUE(scene.Preview().ShowSampleLevel(1));
  scene.Step(kFrame);
  EscapeNews news;
  // The listener is a local object registered by address, so it must be removed before it goes out
  // of scope.
  EscapeDataManager::Instance()->Listener().ManEscapeProcessListener.Add(&news);
  // A tap on an open hole need not send anyone running, so holes are tried in turn until one
  // starts a process.
  for (const AbsEscapeTileContentMono* hole : TappableHoles(scene)) {
    Tap(scene, *hole);
    scene.Step(kFrame);
    if (scene.Controller().Service()->IsMapContentProcessRunning()) {
      break;
    }
  }
  ASSERT_TRUE(scene.Controller().Service()->IsMapContentProcessRunning());
  // Nobody is inside on the frame of the tap: the men are still running.
  EXPECT_EQ(news.Count('E'), 0u);
  for (int frame = 0;
       frame < 600 && IsLevelLive() && scene.Controller().Service()->IsMapContentProcessRunning(); ++frame) {
    scene.Step(kFrame);
  }
  // The data manager may be gone if the level ended during the loop, and then there is nothing
  // left to remove the listener from.
  if (EscapeDataManager* data = EscapeDataManager::Instance()) {
    data->Listener().ManEscapeProcessListener.Remove(&news);
  }
  ASSERT_GE(news.Count('J'), 3u);
  EXPECT_EQ(news.Count('J'), news.Count('E'));
  std::map<std::string, int> seen;
  for (std::size_t i = 0; i < news.log.size(); ++i) {
    const std::string man = news.log[i].substr(1);
    // A man not seen before reads as 0, a jump makes him 1 and an arrival 2. For "J7", "E7" the
    // values read are 0 and 1; another "E7" would read 2 and fail.
    const int jumped = seen[man];
    if (news.log[i][0] == 'J') {
      EXPECT_EQ(jumped, 0) << "man " << man << " jumped twice";
      seen[man] = 1;
    } else {
      EXPECT_EQ(jumped, 1) << "man " << man << " arrived before his jump or twice";
      seen[man] = 2;
    }
  }
}

TEST(EscapePlayTest, UnloadingWhileMenJumpKillsEveryEscapeAndLeavesNoBoardTween) {
  LevelSceneFixture scene;
  ASSERT_TRUE(scene.Preview().ShowSampleLevel(3));
  scene.Step(kFrame);
  EscapeNews news;
  EscapeDataManager::Instance()->Listener().ManEscapeProcessListener.Add(&news);
  const auto holes = TappableHoles(scene);
  ASSERT_FALSE(holes.empty());
  Tap(scene, *holes.front());
  // Stops on the frame of the first jump, so that the unload falls while men are still on their
  // way.
  for (int frame = 0; frame < 600 && news.Count('J') == 0; ++frame) {
    scene.Step(kFrame);
  }
  ASSERT_GT(news.Count('J'), 0u);
  ASSERT_TRUE(scene.Controller().Service()->IsMapContentProcessRunning());
  const std::size_t arrived = news.Count('E');
  EscapeDataManager::Instance()->Listener().ManEscapeProcessListener.Remove(&news);
  scene.Controller().UnloadLevel();
  // Kill returns how many tweens it ended, so 0 means the unload had already cleared those under
  // the board's id.
  EXPECT_EQ(scene.Tweens().Kill(EscapeGameController::kBoardTweenId), 0);
  // Further frames give a callback that outlived the unload the chance to run.
  for (int frame = 0; frame < 300; ++frame) {
    scene.Step(kFrame);
  }
  EXPECT_EQ(news.Count('E'), arrived);
}

TEST(EscapePlayTest, EveryHoleOfTheFirstTwelveLevelsTappedThroughThePointerKeepsTheModelSoundEveryFrame) {
  LevelSceneFixture scene;
  for (int level = 1; level <= 12; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(scene.Preview().ShowSampleLevel(level));
    scene.Step(kFrame);
    int turn = 0;
    EscapeNews news;
    EscapeDataManager::Instance()->Listener().ManEscapeProcessListener.Add(&news);
    // The turn limit ends a level that the fixed tapping order neither wins nor loses.
    while (turn < 150 && IsLevelLive() &&
           EscapeDataManager::Instance()->GameStateData().State() == EscapeGameState::Running) {
      const auto holes = TappableHoles(scene);
      if (holes.empty()) {
        break;
      }
      // Goes round the open holes: with three open, turns 0 to 3 tap places 0, 1, 2 and 0. The
      // list is rebuilt each turn, so a place may mean a different hole later.
      Tap(scene, *holes[static_cast<std::size_t>(turn++) % holes.size()]);
      for (int frame = 0; frame < 900 && IsLevelLive(); ++frame) {
        scene.Step(kFrame);
        // The last argument is false while men may be moving and true for the check after the
        // board has come to rest.
        const std::vector<std::string> broken =
            ModelInvariants::Check(*EscapeDataManager::Instance(), *scene.Controller().Service(), false);
        ASSERT_TRUE(broken.empty()) << broken.front();
        // At least two frames are stepped before an idle board counts as finished, which gives the
        // tap time to start its process.
        if (frame > 0 && !scene.Controller().Service()->IsMapContentProcessRunning()) {
          break;
        }
      }
    }
    // A failure waits for the board to come to rest before it is told.
    for (int frame = 0; frame < 240; ++frame) {
      scene.Step(kFrame);
    }
    EscapeDataManager& data = *EscapeDataManager::Instance();
    data.Listener().ManEscapeProcessListener.Remove(&news);
    const EscapeGameState state = data.GameStateData().State();
    // The tapping must have brought the level to an end, won or waiting for a revive; a level
    // still running fails here.
    EXPECT_TRUE(state == EscapeGameState::Success || state == EscapeGameState::FailWaitRevive)
        << "state " << static_cast<int>(state);
    const std::vector<std::string> broken = ModelInvariants::Check(data, *scene.Controller().Service(), true);
    EXPECT_TRUE(broken.empty()) << broken.front();
    EXPECT_EQ(news.Count('J'), news.Count('E'));
    EXPECT_GT(news.Count('E'), 0u);
  }
}

}  // namespace
}  // namespace escape::test

namespace escape::test {
namespace {

// What a level's model says once at rest, without content ids (fresh at every load).
std::string RestSummary(EscapeDataManager& data) {
  int on_board = 0;
  for (const IEscapeTileContentData* man : data.MapData().GetContentsByType(MapElementType::Man)) {
    // Men already taken off the map remain in the list of contents, so only attached ones are
    // counted.
    on_board += man->IsAttachedToMap() ? 1 : 0;
  }
  int seated = 0;
  for (const auto& sub_station : data.StationData().SubStations()) {
    seated += static_cast<int>(sub_station->Seats().size());
  }
  return "state " + std::to_string(static_cast<int>(data.GameStateData().State())) + " board " +
         std::to_string(on_board) + " seats " + std::to_string(seated) + " dead " +
         std::to_string(data.FailData().GetAll().size()) + " boxes " +
         std::to_string(data.GoalData().ExistsItemsCount());
}

// Ids differ between loads, so a hole is named by its place in sorted order. If the ids are 12, 15
// and 20, a tap on 15 is kept as 1, and a load with 40, 43 and 48 taps 43.
std::vector<int> SortedHoleIds(EscapeDataManager& data) {
  std::vector<int> ids;
  for (const IEscapeTileContentData* hole : data.MapData().GetContentsByType(MapElementType::NormalHole)) {
    ids.push_back(hole->GetContentId());
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

TEST(EscapePlayTest, EverySampleLevelEndsInTheSameModelWithTheDrawnProcessesAsWithTheRulesDoublesInEachMode) {
  LevelSceneFixture scene;
  for (int level = 1; level <= RuleLevel::kSampleLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(scene.Preview().ShowSampleLevel(level));
    scene.Step(kFrame);
    // Taken before the first tap, so the places stay the same even if holes leave the model later.
    const std::vector<int> hole_ids = SortedHoleIds(*EscapeDataManager::Instance());
    // Taps by the hole's place among the level's holes, each made once the board is at rest.
    std::vector<std::size_t> taps;
    for (int turn = 0; turn < 40 && IsLevelLive() &&
                       EscapeDataManager::Instance()->GameStateData().State() == EscapeGameState::Running;
         ++turn) {
      const auto holes = TappableHoles(scene);
      if (holes.empty()) {
        break;
      }
      const AbsEscapeTileContentMono& hole = *holes[static_cast<std::size_t>(turn) % holes.size()];
      // An id that is not found would give the list's size, which the bounds check in the replay
      // rejects.
      taps.push_back(static_cast<std::size_t>(
          std::find(hole_ids.begin(), hole_ids.end(), hole.GetContentId()) - hole_ids.begin()));
      Tap(scene, hole);
      for (int frame = 0; frame < 900 && IsLevelLive() &&
                          (frame < 2 || scene.Controller().Service()->IsMapContentProcessRunning());
           ++frame) {
        scene.Step(kFrame);
      }
      // The level's own waits (failure polls, the blocked-board recheck) after the last animation.
      for (int frame = 0; frame < 120; ++frame) {
        scene.Step(kFrame);
      }
    }
    // Must be read before the unload below, which takes this model away.
    const std::string drawn = RestSummary(*EscapeDataManager::Instance());
    // The model and the buff manager are one per process: the scene's level goes before the rules' own.
    scene.Controller().UnloadLevel();
    // Each mode gets a freshly built level and the same taps, so the moment at which a process
    // reports its end must not change the result.
    for (const ProcessEndMode mode :
         {ProcessEndMode::NextStep, ProcessEndMode::Manual, ProcessEndMode::InsideStart}) {
      SCOPED_TRACE("mode " + std::to_string(static_cast<int>(mode)));
      RuleLevel rules(RuleLevel::SampleLevel(level), mode);
      rules.ReleaseRulesOnSuccess();
      const std::vector<int> ids = SortedHoleIds(rules.Data());
      for (const std::size_t tap : taps) {
        ASSERT_LT(tap, ids.size());
        rules.Tap(ids[tap]);
        // Settling after each tap matches the drawn run, where the board also came to rest between
        // taps.
        rules.Settle();
      }
      EXPECT_EQ(RestSummary(rules.Data()), drawn);
    }
  }
}

}  // namespace
}  // namespace escape::test
