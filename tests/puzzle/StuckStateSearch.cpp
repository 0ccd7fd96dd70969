#include "StuckStateSearch.h"

#include <deque>
#include <set>

#include "ModelInvariants.h"
#include "ModelStateKey.h"

namespace escape::test {

namespace {

// Far beyond the longest wait of the rules (a 1.2 s recheck, then 0.3 s polls while animations run) in frames
// of 0.1 s: a level still busy after this never comes to rest.
constexpr int kMaxRestFrames = 600;
constexpr int kMaxFramesPerStep = 5;

}  // namespace

StuckSearchReport StuckStateSearch::SearchAll(const EndOrder& order, int state_budget) {
  StuckSearchReport report;
  Load(order);
  if (std::string fault = JudgeAtRest(); !fault.empty()) {
    report.Faults.push_back(fault + " after loading");
    return report;
  }
  std::deque<Node> frontier{{{}, Key()}};
  std::set<std::string> known{frontier.front().Key};
  while (!frontier.empty() && static_cast<int>(known.size()) <= state_budget) {
    const Node node = std::move(frontier.front());
    frontier.pop_front();
    if (!GoTo(node, order, report) || !IsRunning()) {
      continue;
    }
    bool at_node = true;
    bool any_change = false;
    for (const Move& move : Moves()) {
      if (!at_node && !GoTo(node, order, report)) {
        break;
      }
      std::vector<Move> taps = node.Taps;
      taps.push_back(move);
      std::string fault = TapToRest(move.Place);
      std::string key = Key();
      // A tap that changes nothing leaves the level at the node: the next tap goes on from there.
      at_node = fault.empty() && key == node.Key;
      any_change = any_change || !at_node;
      if (!fault.empty()) {
        report.Faults.push_back(fault + " after " + Describe(taps));
      } else if (!at_node && known.insert(key).second) {
        frontier.push_back({std::move(taps), std::move(key)});
      }
    }
    if (!any_change) {
      report.Faults.push_back("stuck after " + Describe(node.Taps) + ": running at rest, no tap changes anything; " +
                              "the model:\n" + node.Key);
    }
  }
  report.StateCount = static_cast<int>(known.size());
  report.Complete = frontier.empty();
  return report;
}

StuckSearchReport StuckStateSearch::SearchRandom(unsigned seed, int sequence_count, int max_steps) {
  StuckSearchReport report;
  std::set<std::string> known;
  for (int sequence = 0; sequence < sequence_count; ++sequence) {
    const unsigned walk_seed = seed * 1000003u + static_cast<unsigned>(sequence);
    std::mt19937 random(walk_seed);
    Load({"shuffled", ProcessEndMode::Manual, walk_seed | 1u});
    std::vector<std::string> steps;
    std::string fault;
    const int length = 1 + static_cast<int>(random() % static_cast<unsigned>(max_steps));
    while (fault.empty() && IsRunning() && static_cast<int>(steps.size()) < length) {
      steps.push_back(RandomStep(random));
      if (level_->Processes().PendingCount() > 0) {
        const std::vector<std::string> broken = ModelInvariants::Check(*level_);
        fault = broken.empty() ? "" : "broken: " + broken.front();
      }
    }
    if (fault.empty()) {
      fault = RunToRest() ? JudgeAtRest() : "the level never comes to rest";
    }
    known.insert(Key());
    if (fault.empty() && IsRunning()) {
      const std::string key = Key();
      if (!AnyTapChangesState()) {
        fault = "stuck: running at rest, no tap changes anything; the model:\n" + key;
      }
    }
    if (!fault.empty()) {
      report.Faults.push_back(fault + " after " + Describe(steps) + " (seed " + std::to_string(walk_seed) + ")");
    }
  }
  report.StateCount = static_cast<int>(known.size());
  return report;
}

void StuckStateSearch::Load(const EndOrder& order) {
  // The model and the buffs are one per process: the old level goes before the new one loads.
  player_.reset();
  level_.reset();
  level_ = std::make_unique<RuleLevel>(documents_, order.Mode);
  player_ = std::make_unique<LevelPlayer>(*level_, order);
  RunToRest();
}

bool StuckStateSearch::GoTo(const Node& node, const EndOrder& order, StuckSearchReport& report) {
  Load(order);
  for (const Move& tap : node.Taps) {
    TapToRest(tap.Place);
  }
  if (Key() != node.Key) {
    report.Faults.push_back("replaying " + Describe(node.Taps) + " from a fresh load gives another state");
    return false;
  }
  return true;
}

std::string StuckStateSearch::RandomStep(std::mt19937& random) {
  ProcessDriver& processes = level_->Processes();
  const unsigned kind = random() % 4;
  if (kind < 2 || (kind == 2 && processes.PendingCount() == 0)) {
    const std::vector<Move> moves = Moves();
    const Move& move = moves[random() % moves.size()];
    const bool answered =
        level_->Tap(level_->Data().MapData().TileContents()[static_cast<std::size_t>(move.Place)]->GetContentId());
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

bool StuckStateSearch::RunToRest() {
  for (int frame = 0; frame < kMaxRestFrames; ++frame) {
    level_->FinishAnimations();
    if (level_->Scene().Engine().Tasks().RunningCount() == 0) {
      return true;
    }
    level_->RunFrames(1);
  }
  return false;
}

std::string StuckStateSearch::TapToRest(int place) {
  const int content_id = level_->Data().MapData().TileContents()[static_cast<std::size_t>(place)]->GetContentId();
  if (!player_->TapAndSettle(content_id) && player_->Broken().find("exactly once") != std::string::npos) {
    return player_->Broken();
  }
  if (!RunToRest()) {
    return "the level never comes to rest";
  }
  return JudgeAtRest();
}

std::string StuckStateSearch::JudgeAtRest() {
  if (level_->Processes().PendingCount() > 0 || level_->Rules().IsMapContentProcessRunning()) {
    return "an animation still runs at rest";
  }
  if (const std::vector<std::string> broken = ModelInvariants::Check(*level_); !broken.empty()) {
    return "broken: " + broken.front();
  }
  return "";
}

bool StuckStateSearch::AnyTapChangesState() {
  const std::string key = Key();
  for (const Move& move : Moves()) {
    if (!TapToRest(move.Place).empty() || Key() != key) {
      return true;
    }
  }
  return false;
}

std::vector<StuckStateSearch::Move> StuckStateSearch::Moves() const {
  std::vector<Move> moves;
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

bool StuckStateSearch::IsRunning() const {
  return level_->Data().GameStateData().State() == EscapeGameState::Running;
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
    steps.push_back("tap " + tap.Name);
  }
  return Describe(steps);
}

}  // namespace escape::test
