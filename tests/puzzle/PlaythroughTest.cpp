/*
 * Plays the scenario files against the real rules and tests the reader that parses them. Each text
 * file in the playthroughs folder becomes one test, which replays its steps in each order that
 * AllEndOrders gives and then compares the outcome and the counters with what the file says. A
 * separate test looks at the set of scenarios as a whole, to see that it covers the sample levels
 * and the fail types. The reader's own tests use text in memory, apart from the one for a missing
 * file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "LevelPlayer.h"
#include "PlaythroughReader.h"
#include "RuleLevel.h"

namespace escape::test {
namespace {

std::filesystem::path ScenarioFolder() {
  // The build has to define ESCAPE_FIXTURES_DIR as a string literal.
  return std::filesystem::path(ESCAPE_FIXTURES_DIR) / "puzzle" / "playthroughs";
}

std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ScenarioFolder())) {
    if (entry.path().extension() == ".txt") {
      names.push_back(entry.path().stem().string());
    }
  }
  // A directory iterator promises no order; sorting keeps the order of the tests the same on each
  // machine.
  std::sort(names.begin(), names.end());
  return names;
}

Playthrough ReadScenario(const std::string& name) {
  return PlaythroughReader::ReadFile(ScenarioFolder() / (name + ".txt"));
}

// The outcome as a scenario writes it; a level still on its way gives its state.
std::string OutcomeOf(RuleLevel& level) {
  const EscapeGameStateData& state = level.Data().GameStateData();
  // Only success and waiting for a revive count as outcomes. Another state gives a text such as
  // "state 3", which matches no scenario outcome, so the comparison fails and shows the number.
  if (state.State() == EscapeGameState::Success) {
    return PlaythroughOutcome{.Won = true}.ToString();
  }
  if (state.State() == EscapeGameState::FailWaitRevive) {
    return PlaythroughOutcome{.Won = false, .FailType = state.RecentFailType()}.ToString();
  }
  return "state " + std::to_string(static_cast<int>(state.State()));
}

// Plays every step in one end order; a failure names the scenario's line.
void PlayTheSteps(const Playthrough& scenario, RuleLevel& level, LevelPlayer& player) {
  // The ASSERT macros leave only this function, so the caller has to check HasFatalFailure before
  // it looks at the level.
  for (const PlaythroughStep& step : scenario.Steps) {
    const std::string where = scenario.Source + ":" + std::to_string(step.Line);
    if (step.What == PlaythroughStep::Kind::Tap) {
      ASSERT_EQ(level.Data().GameStateData().State(), EscapeGameState::Running)
          << where << ": a tap on a level that has ended";
      // Looked up at the moment of the step, because earlier steps change what stands on a tile.
      const EscapeTileData* tile = level.Data().MapData().TileDict().TryGetValue(step.Tile);
      ASSERT_TRUE(tile != nullptr && tile->ContentData() != nullptr)
          << where << ": nothing stands on " << step.Tile;
      player.TapAndSettle(tile->ContentData()->GetContentId());
    } else {
      const PlaythroughOutcome failed{.Won = false, .FailType = step.FailedAs};
      // The revive must meet the very failure the scenario names; failing in another way stops the
      // play here.
      ASSERT_EQ(OutcomeOf(level), failed.ToString()) << where << ": no revive is offered";
      player.ReviveAndSettle();
    }
    // Checked after each step, so a broken model is reported at the step that broke it and not at
    // the end.
    ASSERT_EQ(player.Broken(), "") << where;
  }
}

class PlaythroughTest : public ::testing::TestWithParam<std::string> {};

// The end order must not change the result: one outcome and one set of counters are expected for
// all of them.
TEST_P(PlaythroughTest, EndsAsItsScenarioSaysInEveryEndOrder) {
  const Playthrough scenario = ReadScenario(GetParam());
  const EscapeLevelDocuments documents = RuleLevel::SampleLevel(scenario.Level);
  for (const EndOrder& order : AllEndOrders()) {
    SCOPED_TRACE(order.Name);
    // A new level for each order, built from the same documents, so no state carries over from the
    // run before.
    RuleLevel level(documents, order.Mode);
    LevelPlayer player(level, order);
    PlayTheSteps(scenario, level, player);
    // The play stopped early, so the end checks would only add misleading failures. The remaining
    // orders are skipped too.
    if (HasFatalFailure()) {
      return;
    }
    EXPECT_EQ(OutcomeOf(level), scenario.Outcome.ToString()) << scenario.Source;
    // Compared as text, so that a failure prints all counters of both sides with their names.
    EXPECT_EQ(PlaythroughCounters::Of(level.Data()).ToString(), scenario.Counters.ToString())
        << scenario.Source;
  }
}

// The folder is read when the tests are registered, before the first one runs, so a new scenario
// file needs no change here.
INSTANTIATE_TEST_SUITE_P(Scenarios, PlaythroughTest, ::testing::ValuesIn(ScenarioNames()),
                         [](const ::testing::TestParamInfo<std::string>& scenario) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter name, and each name once, so scenario files must be named
                           // that way.
                           return scenario.param;
                         });

// Only reads the files and takes their stated outcomes; whether the play really ends so is for the
// parameterised test above. Adding a sample level or listing a new fail type makes this fail until
// a scenario covers it.
TEST(PlaythroughScenariosTest, EveryLevelIsWonEveryFailTypeIsReachedAndARevivedLevelIsWon) {
  std::set<int> won_levels;
  std::set<GameFailType> failed_as;
  bool revived_and_won = false;
  for (const std::string& name : ScenarioNames()) {
    const Playthrough scenario = ReadScenario(name);
    if (scenario.Outcome.Won) {
      won_levels.insert(scenario.Level);
    } else {
      failed_as.insert(scenario.Outcome.FailType);
    }
    // One scenario has to do both: contain a revive step and end as won. A revive in a level that
    // fails later does not count.
    revived_and_won |=
        scenario.Outcome.Won &&
        std::any_of(scenario.Steps.begin(), scenario.Steps.end(),
                    [](const PlaythroughStep& step) { return step.What == PlaythroughStep::Kind::Revive; });
  }
  for (int level = 1; level <= RuleLevel::kSampleLevelCount; ++level) {
    EXPECT_TRUE(won_levels.contains(level)) << "no scenario wins level " << level;
  }
  for (const GameFailType type : kAllGameFailTypes) {
    EXPECT_TRUE(failed_as.contains(type)) << "no scenario fails with " << GameFailTypeName(type);
  }
  EXPECT_TRUE(revived_and_won);
}

// The text mixes in a comment line, a trailing comment and a blank line, to show that they are
// skipped but still counted.
TEST(PlaythroughReaderTest, ReadsTheStepsTheOutcomeAndTheCounters) {
  std::istringstream text(
      "# a comment line\n"
      "level 14   # trailing comment\n"
      "\n"
      "tap 0 2\n"
      "revive BombFire\n"
      "tap 8 2\n"
      "failed AllHoleBlockedByBarrier\n"
      "steps 2\nboxed 24\nturned_out 3\nseated 1\ndead 4\non_board 5\n");

  const Playthrough scenario = PlaythroughReader::Read(text, "memory");

  EXPECT_EQ(scenario.Level, 14);
  ASSERT_EQ(scenario.Steps.size(), 3u);
  EXPECT_EQ(scenario.Steps[0].What, PlaythroughStep::Kind::Tap);
  EXPECT_EQ(scenario.Steps[0].Tile, TileCoord(0, 2));
  EXPECT_EQ(scenario.Steps[0].Line, 4);
  EXPECT_EQ(scenario.Steps[1].What, PlaythroughStep::Kind::Revive);
  EXPECT_EQ(scenario.Steps[1].FailedAs, GameFailType::BombFire);
  EXPECT_EQ(scenario.Steps[2].Tile, TileCoord(8, 2));
  EXPECT_EQ(scenario.Outcome.ToString(), "failed AllHoleBlockedByBarrier");
  // The text gives "steps" first, yet it is printed last: counters may come in any order, and
  // printing follows the table.
  EXPECT_EQ(scenario.Counters.ToString(), "boxed 24, turned_out 3, seated 1, dead 4, on_board 5, steps 2");
}

TEST(PlaythroughReaderTest, NamesTheFileAndLineOfABadStatement) {
  const std::string counters = "boxed 0\nturned_out 0\nseated 0\ndead 0\non_board 0\nsteps 0\n";
  struct Case {
    std::string text;
    std::string error;
  };
  // The rows go from faults on a line, which carry its number, to missing parts, which carry only
  // the source name.
  for (const Case& c : std::vector<Case>{
           {"tap 0 2\n", "s:1: 'tap' before the level"},
           {"level 1\nlevel 2\n", "s:2: a second level"},
           {"level 0\n", "s:1: level number 0 below 1"},
           {"level one\n", "s:1: level number 'one' is not a whole number"},
           {"level 1\ntap 0\n", "s:2: tile y missing"},
           {"level 1\ntap 0 2x\n", "s:2: tile y '2x' is not a whole number"},
           {"level 1\ntap 0 2 4\n", "s:2: unexpected '4'"},
           {"level 1\njump 0 2\n", "s:2: unknown step 'jump' (tap, revive, won or failed)"},
           {"level 1\ntap 0 2\nrevive Drowned\n", "s:3: unknown fail type 'Drowned'"},
           {"level 1\ntap 0 2\nfailed\n", "s:3: fail type missing"},
           {"level 1\ntap 0 2\nwon\nwon\n", "s:4: a second outcome"},
           {"level 1\ntap 0 2\nwon\ntap 0 2\n", "s:4: unknown counter 'tap' after the outcome"},
           {"level 1\ntap 0 2\nwon\nboxed 1\nboxed 2\n", "s:5: counter boxed given twice"},
           {"level 1\ntap 0 2\nwon\ndead -1\n", "s:4: counter dead below 0"},
           {"", "s: no level"},
           {"level 1\n", "s: no step"},
           {"level 1\ntap 0 2\n", "s: no outcome (won or failed)"},
           {"level 1\ntap 0 2\nwon\nboxed 8\n", "s: counter turned_out missing"},
           {"level 1\ntap 0 2\nwon\n" + counters + "steps 1\n", "s:10: counter steps given twice"},
       }) {
    // Shows the text of the failing case, as the cases share the same assertions.
    SCOPED_TRACE(c.text);
    std::istringstream text(c.text);
    try {
      PlaythroughReader::Read(text, "s");
      // Reached only when Read returns, which for these texts is itself the failure.
      ADD_FAILURE() << "read without an error";
    } catch (const std::runtime_error& error) {
      // The whole message is compared, so a change of wording in the reader has to be made here as
      // well.
      EXPECT_EQ(std::string(error.what()), c.error);
    }
  }
}

TEST(PlaythroughReaderTest, AMissingFileIsNamed) {
  const std::filesystem::path missing = ScenarioFolder() / "no_such_scenario.txt";
  try {
    PlaythroughReader::ReadFile(missing);
    ADD_FAILURE() << "read without an error";
  } catch (const std::runtime_error& error) {
    // The message holds the path but no line number, since the file is refused before a line is
    // read.
    EXPECT_EQ(std::string(error.what()), missing.string() + ": cannot be read");
  }
}

}  // namespace
}  // namespace escape::test
