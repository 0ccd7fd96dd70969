/*
 * Replays the recorded scenarios in the real scene through the pointer and compares the final
 * outcome and counters with those written in the scenario file. Steps go one at a time through
 * ScenarioPlay::Play, so the input lock can be checked on both sides of a revive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "ScenarioPlay.h"
#include "levelscene/input/EscapeWorldInputControl.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "puzzle/ModelInvariants.h"
#include "puzzle/PlaythroughCounters.h"
#include "puzzle/PlaythroughReader.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/services/EscapeService.h"

namespace escape::test {
namespace {

class ScenarioPlayTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioPlayTest, TheRealSceneEndsAsTheScenarioSays) {
  const Playthrough scenario = PlaythroughReader::ReadFile(ScenarioFolder() / (GetParam() + ".txt"));
  LevelSceneFixture scene;
  // The level has to be shown before the first frame, and that frame run before the first tap.
  ASSERT_TRUE(scene.Preview().ShowSampleLevel(scenario.Level));
  ScenarioPlay play(scene);
  play.Frame();
  for (const PlaythroughStep& step : scenario.Steps) {
    const std::string where = scenario.Source + ":" + std::to_string(step.Line);
    // On the fail screen the board must not take taps; the revive is what opens it again.
    if (step.What == PlaythroughStep::Kind::Revive) {
      ASSERT_FALSE(scene.Controller().InputControl()->InteractEnable()) << where;
    }
    ASSERT_EQ(play.Play(step), "") << where;
    // A revive can win or fail again while it settles, and then input need not be open. The live
    // check comes first so that a released level is not judged.
    if (step.What == PlaythroughStep::Kind::Revive && IsLevelLive(scene) &&
        EscapeDataManager::Instance()->GameStateData().State() == EscapeGameState::Running) {
      // The revive released "wait_revive" once: input is open again.
      EXPECT_TRUE(scene.Controller().InputControl()->InteractEnable()) << where;
    }
  }
  EscapeDataManager& data = *EscapeDataManager::Instance();
  EXPECT_EQ(OutcomeOf(data), scenario.Outcome.ToString()) << scenario.Source;
  EXPECT_EQ(PlaythroughCounters::Of(data).ToString(), scenario.Counters.ToString()) << scenario.Source;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioPlayTest, ::testing::ValuesIn(ScenarioNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
}  // namespace escape::test
