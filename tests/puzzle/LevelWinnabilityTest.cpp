#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ModelStateKey.h"
#include "RuleLevel.h"
#include "framework/ConfigManager.h"
#include "framework/ContentFolderTextAssetSource.h"
#include "puzzle/document/EscapeLevelDocumentLoader.h"
#include "puzzle/model/IEscapeTileContentData.h"
#include "puzzle/services/EscapePropService_Rainbow.h"
#include "puzzle/services/EscapePropService_UFO.h"

namespace escape::test {
namespace {

// One player action on a board: a plain hole tap, or a prop laid on the content of a tile.
struct Move {
  enum class Kind { Tap, Ufo, Rainbow };
  Kind Type = Kind::Tap;
  TileCoord Cell;
};

// The scripted first moves of the levels with a tutorial, as the tutorials guide them: each step lists the
// cells it accepts, and every accepted choice must leave a level that can still be won.
struct TutorialStep {
  Move::Kind Type = Move::Kind::Tap;
  std::vector<TileCoord> Accepted;
};

std::vector<TileCoord> Cells(int x_from, int x_to, int y_from, int y_to) {
  std::vector<TileCoord> cells;
  for (int x = x_from; x <= x_to; ++x) {
    for (int y = y_from; y <= y_to; ++y) {
      cells.emplace_back(x, y);
    }
  }
  return cells;
}

// Player level -> its tutorial. Levels 1 and 2 guide two hole taps; the prop tutorials unlock at the levels
// of PropUnlockLevel: StationPlus (4) only asks for the button, Rainbow (6) one of two holes, UFO (8) a man
// of the guided column.
const std::map<int, std::vector<TutorialStep>>& Tutorials() {
  static const std::map<int, std::vector<TutorialStep>> tutorials{
      {1, {{Move::Kind::Tap, {{1, 1}}}, {Move::Kind::Tap, {{5, 2}}}}},
      {2, {{Move::Kind::Tap, {{1, 0}}}, {Move::Kind::Tap, {{0, 8}}}}},
      {6, {{Move::Kind::Rainbow, {{5, 10}, {6, 11}}}}},
      {8, {{Move::Kind::Ufo, Cells(2, 3, 0, 7)}}},
  };
  return tutorials;
}

enum class Outcome { Running, Won, Lost, Refused };

// The content on a tile; -1 when there is none.
int ContentOn(RuleLevel& level, TileCoord cell) {
  IEscapeTileContentData* content = nullptr;
  return level.Data().HasMapContent(cell, content) && content != nullptr ? content->GetContentId() : -1;
}

// Replays move lists on fresh loads of one level: the model has no copy, so every state is reached again from
// the start. Each move is settled (animations ended, failure waits run) before the next.
class LevelReplay {
 public:
  explicit LevelReplay(const EscapeLevelDocuments& documents) : documents_(documents) {}

  // The level after the moves, or null when a move was refused (no content there, a prop not taken).
  std::unique_ptr<RuleLevel> Play(const std::vector<Move>& moves, Outcome& outcome) const {
    auto level = std::make_unique<RuleLevel>(documents_, ProcessEndMode::InsideStart, false);
    level->ReleaseRulesOnSuccess();
    outcome = Outcome::Running;
    for (const Move& move : moves) {
      if (!Apply(*level, move)) {
        outcome = Outcome::Refused;
        return level;
      }
      level->Settle();
      outcome = OutcomeOf(*level);
      if (outcome != Outcome::Running) {
        return level;
      }
    }
    return level;
  }

  static Outcome OutcomeOf(RuleLevel& level) {
    switch (level.Data().GameStateData().State()) {
      case EscapeGameState::Running:
        return Outcome::Running;
      case EscapeGameState::Success:
        return Outcome::Won;
      default:
        return Outcome::Lost;
    }
  }

  // The holes' tiles, in registry order: the taps the search tries.
  std::vector<TileCoord> HoleCells() const {
    RuleLevel level(documents_, ProcessEndMode::InsideStart, false);
    std::vector<TileCoord> cells;
    for (const IEscapeTileContentData* hole : level.Data().GetAllContentByType(MapElementType::NormalHole)) {
      cells.push_back(hole->Covers().front());
    }
    return cells;
  }

 private:
  static bool Apply(RuleLevel& level, const Move& move) {
    const int content = ContentOn(level, move.Cell);
    if (content < 0) {
      return false;
    }
    switch (move.Type) {
      case Move::Kind::Tap:
        break;
      case Move::Kind::Ufo:
        if (!level.Rules().PropUfo().Prepare(false)) {
          return false;
        }
        break;
      case Move::Kind::Rainbow:
        if (!level.Rules().PropRainbow().Prepare(false)) {
          return false;
        }
        break;
    }
    return level.Tap(content);
  }

  EscapeLevelDocuments documents_;
};

// Depth-first search over the orders of hole taps from the state the prefix leaves, each state visited once.
class WinSearch {
 public:
  static constexpr int kStateBudget = 4000;

  explicit WinSearch(const LevelReplay& replay) : replay_(replay), holes_(replay.HoleCells()) {}

  // A winning tap order after the prefix, or nothing (also when the budget ran out: see BudgetSpent).
  std::optional<std::vector<Move>> Find(const std::vector<Move>& prefix) {
    visited_.clear();
    std::vector<Move> path = prefix;
    if (Search(path)) {
      return path;
    }
    return std::nullopt;
  }

  bool BudgetSpent() const { return static_cast<int>(visited_.size()) >= kStateBudget; }

 private:
  bool Search(std::vector<Move>& path) {
    Outcome outcome;
    std::unique_ptr<RuleLevel> level = replay_.Play(path, outcome);
    if (outcome == Outcome::Won) {
      return true;
    }
    if (outcome != Outcome::Running || BudgetSpent() || !visited_.insert(ModelStateKey::Of(*level)).second) {
      return false;
    }
    level.reset();
    for (const TileCoord cell : holes_) {
      path.push_back({Move::Kind::Tap, cell});
      if (Search(path)) {
        return true;
      }
      path.pop_back();
    }
    return false;
  }

  const LevelReplay& replay_;
  std::vector<TileCoord> holes_;
  std::set<std::string> visited_;
};

std::string Describe(const std::vector<Move>& moves) {
  std::string text;
  for (const Move& move : moves) {
    text += move.Type == Move::Kind::Tap ? " tap" : move.Type == Move::Kind::Ufo ? " ufo" : " rainbow";
    text += move.Cell.ToString();
  }
  return text;
}

// The tutorial prefixes of a level: every combination of the choices its steps accept, one content once.
std::vector<std::vector<Move>> TutorialPrefixes(const LevelReplay& replay,
                                                const std::vector<TutorialStep>& steps) {
  std::vector<std::vector<Move>> prefixes{{}};
  for (const TutorialStep& step : steps) {
    std::vector<std::vector<Move>> longer;
    for (const std::vector<Move>& prefix : prefixes) {
      Outcome outcome;
      const std::unique_ptr<RuleLevel> level = replay.Play(prefix, outcome);
      std::set<int> contents;
      for (const TileCoord cell : step.Accepted) {
        const int content = ContentOn(*level, cell);
        if (content >= 0 && contents.insert(content).second) {
          std::vector<Move> next = prefix;
          next.push_back({step.Type, cell});
          longer.push_back(std::move(next));
        }
      }
    }
    prefixes = std::move(longer);
  }
  return prefixes;
}

class LevelWinnabilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source_ = std::make_shared<ContentFolderTextAssetSource>(ESCAPE_CONTENT_DIR);
    ConfigManager::SetTextSource(source_);
    ConfigManager::Initialized();
  }
  void TearDown() override { ConfigManager::Reset(); }

  EscapeLevelDocuments Documents(int row_id) const {
    const auto result = EscapeLevelDocumentLoader::Load(*source_, ConfigManager::GameLevelData().At(row_id));
    if (!result.Documents) {
      ADD_FAILURE() << "level row " << row_id << ": " << result.Error;
      return {};
    }
    return *result.Documents;
  }

  std::shared_ptr<ContentFolderTextAssetSource> source_;
};

// Every level row a player can meet (the fixed levels and the looped ones draw from these rows) is won by
// some order of hole taps alone, without props or revives.
TEST_F(LevelWinnabilityTest, EveryShippedLevelRowIsWonByHoleTapsAlone) {
  for (const auto& [row_id, row] : ConfigManager::GameLevelData()) {
    SCOPED_TRACE("level row " + std::to_string(row_id));
    const LevelReplay replay(Documents(row_id));
    WinSearch search(replay);
    const std::optional<std::vector<Move>> win = search.Find({});
    EXPECT_TRUE(win.has_value()) << (search.BudgetSpent() ? "the search ran out of states"
                                                          : "no order of hole taps wins");
  }
}

// Whatever a tutorial step accepts, the level can still be won afterwards, and the accepted moves are taken.
TEST_F(LevelWinnabilityTest, EveryTutorialChoiceLeavesAWinnableLevel) {
  for (const auto& [player_level, steps] : Tutorials()) {
    const int row_id = ConfigManager::GameFixedLevelData().At(player_level).LevelSets.front();
    SCOPED_TRACE("level " + std::to_string(player_level));
    const LevelReplay replay(Documents(row_id));
    const std::vector<std::vector<Move>> prefixes = TutorialPrefixes(replay, steps);
    ASSERT_FALSE(prefixes.empty()) << "a tutorial step finds no content on its cells";
    for (const std::vector<Move>& prefix : prefixes) {
      SCOPED_TRACE("tutorial" + Describe(prefix));
      Outcome outcome;
      replay.Play(prefix, outcome);
      ASSERT_NE(outcome, Outcome::Refused) << "the rules refused a guided move";
      ASSERT_NE(outcome, Outcome::Lost);
      WinSearch search(replay);
      EXPECT_TRUE(search.Find(prefix).has_value())
          << (search.BudgetSpent() ? "the search ran out of states" : "no order of hole taps wins");
    }
  }
}

}  // namespace
}  // namespace escape::test
