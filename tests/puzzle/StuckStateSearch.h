#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "LevelPlayer.h"
#include "RuleLevel.h"

namespace escape::test {

// What a search found on one level.
struct StuckSearchReport {
  // Distinct model states reached.
  int StateCount = 0;
  // Every reachable state was visited within the budget (breadth-first search only).
  bool Complete = false;
  // One entry per fault found: what is wrong and the steps that lead there.
  std::vector<std::string> Faults;
};

// Looks for states that a level reaches by taps on its holes and men (and revives from the fail screen) and
// can never leave: Running, at rest (no animation, no level task left), no failure raised and no tap that
// changes anything. The model's invariants must hold at every step.
class StuckStateSearch {
 public:
  explicit StuckStateSearch(EscapeLevelDocuments documents) : documents_(std::move(documents)) {}

  // Breadth-first over the distinct states at rest, each replayed from a fresh load: every tap or revive lets
  // the board settle with its ends in that order. Stops once more than state_budget states are known.
  StuckSearchReport SearchAll(const EndOrder& order, int state_budget);
  // sequence_count seeded walks of 1 to max_steps random steps (a tap, one pending end in a shuffled order, a
  // few frames, or the revive on the fail screen), so that taps also land while animations run; each walk
  // then settles and is judged.
  StuckSearchReport SearchRandom(unsigned seed, int sequence_count, int max_steps);

 private:
  // A tap as the search replays it: the content's place in the level's registry, the same in every load of
  // the level, and how a player would name it; or the revive.
  struct Move {
    static constexpr int kRevive = -1;
    int Place = kRevive;
    std::string Name = "revive";
  };
  struct Node {
    std::vector<Move> Taps;
    std::string Key;
  };

  void Load(const EndOrder& order);
  // Replays the node's taps on a fresh load; false, with the fault kept, when that does not reach its state.
  bool GoTo(const Node& node, const EndOrder& order, StuckSearchReport& report);
  // One random step of a walk; its name.
  std::string RandomStep(std::mt19937& random);
  // Makes the move and lets the level settle; empty, or what went wrong.
  std::string MakeMove(const Move& move);
  // Empty while the settled level is at rest; else what still runs.
  std::string JudgeAtRest();
  // For a level running at rest: empty when some tap changes its state, else what is wrong. The level is left
  // where that tap took it.
  std::string FindNoWayOn();
  // Running: the holes and men in registry order; on the fail screen: the revive; else none.
  std::vector<Move> Moves() const;
  // The id, in the level now loaded, of the content a tap names.
  int ContentIdOf(const Move& tap) const;
  EscapeGameState State() const;
  std::string Key();
  static std::string Describe(const std::vector<std::string>& steps);
  static std::string Describe(const std::vector<Move>& taps);

  EscapeLevelDocuments documents_;
  std::unique_ptr<RuleLevel> level_;
  std::unique_ptr<LevelPlayer> player_;
};

}  // namespace escape::test
