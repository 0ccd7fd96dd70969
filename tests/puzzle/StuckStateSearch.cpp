/*
 * Explores a level's model by making moves on freshly loaded levels, and reports the step lists
 * that lead to a fault. The exhaustive search queues tap lists with the state key each should
 * reach; GoTo replays one, MakeMove tries a move from there, and a key not met before joins the
 * queue. The random walks step without waiting for the board to settle, and settle and judge it at
 * the end. Both work on the one level and player that Load replaces, so Load must run before the
 * state, moves or key are read.
 */
#include "StuckStateSearch.h"

#include <deque>
#include <set>

#include "ModelInvariants.h"
#include "ModelStateKey.h"
#include "puzzle/services/EscapeReviveService.h"

namespace escape::test {

namespace {

constexpr int kMaxFramesPerStep = 5;

}  // namespace

StuckSearchReport StuckStateSearch::SearchAll(const EndOrder& order, int state_budget) {
  StuckSearchReport report;
  Load(order);
  std::deque<Node> frontier{{{}, Key()}};
  std::set<std::string> known{frontier.front().Key};
  // The budget is tested between nodes, so expanding one node can push the count past it.
  while (!frontier.empty() && static_cast<int>(known.size()) <= state_budget) {
    const Node node = std::move(frontier.front());
    frontier.pop_front();
    // The node stays in known although it is skipped, so the same key is not queued again.
    if (!GoTo(node, order, report)) {
      continue;
    }
    // A revive that fails the level again at once leaves a way out: the fail screen.
    const bool running = State() == EscapeGameState::Running;
    const std::vector<Move> moves = Moves();
    // True while the loaded level is still in the node's state, which spares a reload and replay
    // after a move that changed nothing.
    bool at_node = true;
    bool any_change = false;
    for (const Move& move : moves) {
      if (!at_node && !GoTo(node, order, report)) {
        break;
      }
      std::vector<Move> taps = node.Taps;
      taps.push_back(move);
      std::string fault = MakeMove(move);
      std::string key = Key();
      // A move that changes nothing leaves the level at the node: the next one goes on from there.
      at_node = fault.empty() && key == node.Key;
      // A faulty move counts as a change too, so its node is not reported a second time as stuck.
      any_change = any_change || !at_node;
      if (!fault.empty()) {
        report.Faults.push_back(fault + " after " + Describe(taps));
      } else if (!at_node && known.insert(key).second) {
        // Only a faultless new state is queued; nothing is explored beyond a fault.
        frontier.push_back({std::move(taps), std::move(key)});
      }
    }
    if (running && !any_change) {
      report.Faults.push_back("stuck after " + Describe(node.Taps) +
                              ": running at rest, no tap changes anything; " + "the model:\n" + node.Key);
    }
  }
  report.StateCount = static_cast<int>(known.size());
  // Going over the budget means the last node queued new states, so the frontier is then not
  // empty.
  report.Complete = frontier.empty();
  return report;
}

StuckSearchReport StuckStateSearch::SearchRandom(unsigned seed, int sequence_count, int max_steps) {
  StuckSearchReport report;
  std::set<std::string> known;
  for (int sequence = 0; sequence < sequence_count; ++sequence) {
    // Seed 1 gives the walks 1000003, 1000004 and so on, so a reported number identifies its walk.
    // Unsigned arithmetic makes an overflow wrap.
    const unsigned walk_seed = seed * 1000003u + static_cast<unsigned>(sequence);
    std::mt19937 random(walk_seed);
    // Seed 0 would end the newest first.
    Load({"shuffled", ProcessEndMode::Manual, walk_seed | 1u});
    std::vector<std::string> steps;
    std::string fault;
    // With max_steps 30 the remainder is 0 to 29 and the length 1 to 30; max_steps must be above
    // zero.
    const int length = 1 + static_cast<int>(random() % static_cast<unsigned>(max_steps));
    while (fault.empty() && !Moves().empty() && static_cast<int>(steps.size()) < length) {
      try {
        steps.push_back(RandomStep(random));
      } catch (const std::exception& error) {
        // RandomStep threw before it could return its name, so a placeholder keeps the step in the
        // list.
        steps.emplace_back("a step");
        fault = std::string("the rules threw \"") + error.what() + "\"";
        break;
      }
      if (!player_->Broken().empty()) {
        fault = player_->Broken();
      } else if (level_->Processes().PendingCount() > 0) {
        const std::vector<std::string> broken = ModelInvariants::Check(*level_);
        fault = broken.empty() ? "" : "broken: " + broken.front();
      }
    }
    if (fault.empty()) {
      level_->Settle();
      const std::vector<std::string> broken = ModelInvariants::Check(*level_);
      fault = broken.empty() ? JudgeAtRest() : "broken: " + broken.front();
    }
    // The key is taken before FindNoWayOn plays a move. StateCount here therefore counts distinct
    // final states of the walks, not the states passed on the way.
    known.insert(Key());
    if (fault.empty()) {
      fault = FindNoWayOn();
    }
    if (!fault.empty()) {
      report.Faults.push_back(fault + " after " + Describe(steps) + " (seed " + std::to_string(walk_seed) +
                              ")");
    }
  }
  report.StateCount = static_cast<int>(known.size());
  return report;
}

void StuckStateSearch::Load(const EndOrder& order) {
  // The model and the buffs are one per process: the old level goes before the new one loads.
  player_.reset();
  // The player was built on this level, so it is released first.
  level_.reset();
  level_ = std::make_unique<RuleLevel>(documents_, order.Mode);
  // Replays must draw the same sub-stations to empty.
  level_->Rules().Revive().SetRandom([](int min, int) { return min; });
  player_ = std::make_unique<LevelPlayer>(*level_, order);
}

bool StuckStateSearch::GoTo(const Node& node, const EndOrder& order, StuckSearchReport& report) {
  Load(order);
  for (const Move& tap : node.Taps) {
    // The result is not looked at here; the key comparison below decides whether the replay
    // arrived.
    MakeMove(tap);
  }
  if (Key() != node.Key) {
    report.Faults.push_back("replaying " + Describe(node.Taps) + " from a fresh load gives another state");
    return false;
  }
  return true;
}

std::string StuckStateSearch::RandomStep(std::mt19937& random) {
  if (State() == EscapeGameState::FailWaitRevive) {
    player_->ReviveAndSettle();
    return "revive";
  }
  ProcessDriver& processes = level_->Processes();
  const unsigned kind = random() % 4;
  // Kinds 0 and 1 tap, 2 ends a process and 3 runs frames; with nothing pending, 2 taps as well,
  // making three steps in four a tap.
  if (kind < 2 || (kind == 2 && processes.PendingCount() == 0)) {
    const std::vector<Move> moves = Moves();
    // The walk's loop has just checked that there are moves, so the remainder has a nonzero
    // divisor.
    const Move& move = moves[random() % moves.size()];
    const bool answered = level_->Tap(ContentIdOf(move));
    return "tap " + move.Name + (answered ? "" : " (the reply did not come exactly once)");
  }
  if (kind == 2) {
    processes.EndPending(random() % processes.PendingCount());
    return "an end";
  }
  const int frames = 1 + static_cast<int>(random() % kMaxFramesPerStep);
  level_->RunFrames(frames);
  return std::to_string(frames) + " frames";
}

// An exception becomes fault text, so the search can go on with its other moves.
std::string StuckStateSearch::MakeMove(const Move& move) {
  try {
    const bool sound =
        move.Place == Move::kRevive ? player_->ReviveAndSettle() : player_->TapAndSettle(ContentIdOf(move));
    return sound ? JudgeAtRest() : player_->Broken();
  } catch (const std::exception& error) {
    return std::string("the rules threw \"") + error.what() + "\"";
  }
}

// Work still in progress could change the model by itself, so a state is judged stuck only after
// this finds nothing.
std::string StuckStateSearch::JudgeAtRest() {
  if (level_->Processes().PendingCount() > 0 || level_->Rules().IsMapContentProcessRunning()) {
    return "an animation still runs after the level settled";
  }
  if (level_->Scene().Engine().Tasks().RunningCount() > 0) {
    return "a level task still runs after the level settled";
  }
  return "";
}

std::string StuckStateSearch::FindNoWayOn() {
  if (State() != EscapeGameState::Running) {
    return "";
  }
  const std::string key = Key();
  const std::vector<Move> moves = Moves();
  // The moves are tried one after another without a reload: as long as the key is unchanged, the
  // level is still where it began.
  for (const Move& move : moves) {
    if (std::string fault = MakeMove(move); !fault.empty()) {
      return fault + " when trying " + move.Name;
    }
    if (Key() != key) {
      return "";
    }
  }
  return "stuck: running at rest, no tap changes anything; the model:\n" + key;
}

std::vector<StuckStateSearch::Move> StuckStateSearch::Moves() const {
  if (State() == EscapeGameState::FailWaitRevive) {
    return {Move{}};
  }
  std::vector<Move> moves;
  if (State() != EscapeGameState::Running) {
    return moves;
  }
  const auto& contents = level_->Data().MapData().TileContents();
  for (std::size_t place = 0; place < contents.size(); ++place) {
    const MapElementType type = contents[place]->GetContentType();
    if (type == MapElementType::NormalHole || type == MapElementType::Man) {
      moves.push_back({static_cast<int>(place), (type == MapElementType::NormalHole ? "hole " : "man ") +
                                                    contents[place]->Cover().ToString()});
    }
  }
  return moves;
}

int StuckStateSearch::ContentIdOf(const Move& tap) const {
  // Must not be given the revive: its place of -1 would become a huge index.
  return level_->Data().MapData().TileContents()[static_cast<std::size_t>(tap.Place)]->GetContentId();
}

EscapeGameState StuckStateSearch::State() const {
  return level_->Data().GameStateData().State();
}

std::string StuckStateSearch::Key() {
  return ModelStateKey::Of(*level_);
}

std::string StuckStateSearch::Describe(const std::vector<std::string>& steps) {
  if (steps.empty()) {
    return "loading";
  }
  std::string text;
  for (const std::string& step : steps) {
    text += (text.empty() ? "" : ", ") + step;
  }
  return text;
}

std::string StuckStateSearch::Describe(const std::vector<Move>& taps) {
  std::vector<std::string> steps;
  for (const Move& tap : taps) {
    // The revive is no tap, so a list reads like "tap hole ..., revive".
    steps.push_back(tap.Place == Move::kRevive ? tap.Name : "tap " + tap.Name);
  }
  return Describe(steps);
}

}  // namespace escape::test
