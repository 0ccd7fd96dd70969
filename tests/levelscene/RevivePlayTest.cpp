/*
 * Plays levels in the real scene until they fail, revives them and checks that the board, the
 * model and the input lock come out consistent. One group takes the recorded scenarios that end in
 * failure; the other builds drafted levels whose board was emptied too early. Both play through
 * ScenarioPlay, which checks the model's invariants after its frames while the level is live, and
 * the tests that revive share ReviveAndSettle for that step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "ScenarioPlay.h"
#include "levelscene/input/EscapeWorldInputControl.h"
#include "puzzle/FailureLevels.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/services/EscapeReviveService.h"
#include "puzzle/services/EscapeService.h"

namespace escape::test {
namespace {

// Revives the level waiting on its fail screen through the facade and lets the flights land. The lock is
// released once: input is open again unless the level has ended meanwhile.
void ReviveAndSettle(LevelSceneFixture& scene, ScenarioPlay& play) {
  // Input must be locked on entry, or the check for open input at the end would prove nothing. A
  // failed ASSERT leaves only this helper, not the calling test.
  ASSERT_FALSE(scene.Controller().InputControl()->InteractEnable());
  scene.Controller().Revive();
  play.Settle();
  // The message is evaluated only when the assertion fails, so front() is never called on an empty
  // list.
  ASSERT_TRUE(play.Broken().empty()) << play.Broken().front();
  const EscapeGameState state = EscapeDataManager::Instance()->GameStateData().State();
  if (state == EscapeGameState::Running) {
    EXPECT_TRUE(scene.Controller().InputControl()->InteractEnable());
  }
}

class FailedScenarioReviveTest : public ::testing::TestWithParam<std::string> {};

TEST_P(FailedScenarioReviveTest, TheReviveFliesItsMenThroughTheRealProcessesAndPutsTheLevelBackInPlay) {
  LevelSceneFixture scene;
  ScenarioPlay play(scene);
  ASSERT_EQ(play.LoadScenario(GetParam()), "");
  ASSERT_EQ(play.PlaySteps(), "");
  EscapeDataManager& data = *EscapeDataManager::Instance();
  ASSERT_EQ(data.GameStateData().State(), EscapeGameState::FailWaitRevive);
  EXPECT_TRUE(scene.Controller().Service()->Revive().CanReviveChangeBoard());
  // A copy taken before the revive, because the revive shrinks the model's own list.
  const std::vector<int> dead = data.FailData().GetAll();

  ReviveAndSettle(scene, play);

  const EscapeGameState state = EscapeDataManager::Instance()->GameStateData().State();
  // The revived level may play on, win at once or fail again, depending on the scenario.
  EXPECT_TRUE(state == EscapeGameState::Running || state == EscapeGameState::Success ||
              state == EscapeGameState::FailWaitRevive)
      << "state " << static_cast<int>(state);
  EXPECT_FALSE(scene.Controller().Service() != nullptr && !scene.Controller().Service()->IsReleased() &&
               scene.Controller().Service()->IsMapContentProcessRunning());
  // Every dead man flew off the board's views into a box.
  for (const int man_id : dead) {
    EXPECT_EQ(scene.Map().FindContent(man_id), nullptr) << "man " << man_id;
  }
  // A failure can leave no dead men, and no size is less than 0, so the comparison is made only
  // for a non-empty list.
  if (!dead.empty()) {
    EXPECT_LT(EscapeDataManager::Instance()->FailData().GetAll().size(), dead.size())
        << "the model counted the revived men into their boxes";
  }
}

// Selects by final outcome, so a scenario that fails, is revived and then wins is left out. The
// names become test names and have to be valid as such.
std::vector<std::string> FailedScenarios() {
  std::vector<std::string> failed;
  for (const std::string& name : ScenarioNames()) {
    const Playthrough scenario = PlaythroughReader::ReadFile(ScenarioFolder() / (name + ".txt"));
    if (!scenario.Outcome.Won) {
      failed.push_back(name);
    }
  }
  return failed;
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedScenarioReviveTest, ::testing::ValuesIn(FailedScenarios()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

// A drafted level in the real scene, its tiles tapped through the pointer.
void ShowDraft(LevelSceneFixture& scene, const LevelDraft& draft) {
  // The level number is only a label for the call; the documents come from the draft.
  EscapeLevelDocumentLoader::Result documents;
  documents.Documents = draft.Documents();
  ASSERT_TRUE(scene.Preview().ShowLevel(1, documents));
}

// The step's kind keeps its default, which has to be Tap, since Play treats other kinds as a
// revive.
void TapTile(ScenarioPlay& play, int x, int y) {
  PlaythroughStep tap;
  tap.Tile = TileCoord(x, y);
  ASSERT_EQ(play.Play(tap), "");
}

TEST(EmptiedBoardReviveTest, ABoardEmptiedBeforeItsBoxesWereFilledIsRevivedIntoAWin) {
  LevelSceneFixture scene;
  ScenarioPlay play(scene);
  ShowDraft(scene, EmptiedBoardLevel());
  play.Frame();
  TapTile(play, 4, 0);
  TapTile(play, 0, 0);
  EscapeDataManager& data = *EscapeDataManager::Instance();
  ASSERT_EQ(OutcomeOf(data), "failed AllHoleBlocked");
  ASSERT_TRUE(scene.Controller().Service()->Revive().CanReviveChangeBoard());

  ReviveAndSettle(scene, play);

  EXPECT_EQ(OutcomeOf(*EscapeDataManager::Instance()), "won");
}

TEST(EmptiedBoardReviveTest, ABoardNoReviveCanChangeIsToldApart) {
  LevelSceneFixture scene;
  ScenarioPlay play(scene);
  ShowDraft(scene, EmptiedBoardWithoutRoomLevel());
  play.Frame();
  // The answer is also false on a running level, so only the second check, made after the failure,
  // tells this board apart from the revivable one.
  EXPECT_FALSE(scene.Controller().Service()->Revive().CanReviveChangeBoard())
      << "nothing to revive while the level runs";
  TapTile(play, 0, 0);
  ASSERT_EQ(OutcomeOf(*EscapeDataManager::Instance()), "failed AllHoleBlocked");

  EXPECT_FALSE(scene.Controller().Service()->Revive().CanReviveChangeBoard());
}

}  // namespace
}  // namespace escape::test
