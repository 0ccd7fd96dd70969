#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "levelscene/views/AbsEscapeTileContentMono.h"
#include "platform/render/Camera.h"
#include "puzzle/ModelInvariants.h"
#include "puzzle/Playthrough.h"
#include "puzzle/PlaythroughReader.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/services/EscapeService.h"

namespace escape::test {

// Frames a step may take to come to rest, and the level's own waits (failure polls, blocked-board
// rechecks, the fail screen's delay) after its last animation.
constexpr int kMaxStepFrames = 1800;
constexpr int kSettleFrames = 180;

inline std::filesystem::path ScenarioFolder() {
  return std::filesystem::path(ESCAPE_FIXTURES_DIR) / "puzzle" / "playthroughs";
}

inline std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(ScenarioFolder())) {
    if (entry.path().extension() == ".txt") {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

inline std::string OutcomeOf(EscapeDataManager& data) {
  const EscapeGameStateData& state = data.GameStateData();
  if (state.State() == EscapeGameState::Success) {
    return PlaythroughOutcome{.Won = true}.ToString();
  }
  if (state.State() == EscapeGameState::FailWaitRevive) {
    return PlaythroughOutcome{.Won = false, .FailType = state.RecentFailType()}.ToString();
  }
  return "state " + std::to_string(static_cast<int>(state.State()));
}

inline bool IsLevelLive(LevelSceneFixture& scene) {
  const EscapeService* rules = scene.Controller().Service();
  return rules != nullptr && !rules->IsReleased();
}

// The real scene plays a sample level step by step through the pointer; the model must hold its invariants
// after every frame, and a watcher may look at the views after every frame.
class ScenarioPlay {
 public:
  explicit ScenarioPlay(LevelSceneFixture& scene) : scene_(scene) {}

  void Watch(std::function<void()> watcher) { watcher_ = std::move(watcher); }
  void Frame() {
    scene_.Step(kFrame);
    if (IsLevelLive(scene_) && broken_.empty()) {
      broken_ = ModelInvariants::Check(*EscapeDataManager::Instance(), *scene_.Controller().Service(), false);
    }
    if (watcher_) {
      watcher_();
    }
  }
  // Until no board animation runs (and at least two frames), then the level's own waits.
  void Settle() {
    for (int frame = 0; frame < kMaxStepFrames && IsLevelLive(scene_) &&
                        (frame < 2 || scene_.Controller().Service()->IsMapContentProcessRunning());
         ++frame) {
      Frame();
    }
    for (int frame = 0; frame < kSettleFrames; ++frame) {
      Frame();
    }
  }
  void Tap(const AbsEscapeTileContentMono& view) {
    const platform::Vector3 screen =
        scene_.Preview().MainCamera()->WorldToScreenPoint(view.GetTransform().Position());
    scene_.Pointer().Enqueue(platform::PointerEventKind::Down, {screen.x, screen.y});
    scene_.Pointer().Enqueue(platform::PointerEventKind::Up, {screen.x, screen.y});
  }
  // Plays one step and lets it settle; what went wrong, or "".
  std::string Play(const PlaythroughStep& step) {
    EscapeDataManager& data = *EscapeDataManager::Instance();
    if (step.What == PlaythroughStep::Kind::Tap) {
      if (data.GameStateData().State() != EscapeGameState::Running) {
        return "a tap on a level that has ended";
      }
      const EscapeTileData* tile = data.MapData().TileDict().TryGetValue(step.Tile);
      const AbsEscapeTileContentMono* view =
          tile != nullptr && tile->ContentData() != nullptr
              ? scene_.Map().FindContent(tile->ContentData()->GetContentId())
              : nullptr;
      if (view == nullptr) {
        return "no view to tap";
      }
      Tap(*view);
    } else {
      if (OutcomeOf(data) != PlaythroughOutcome{.Won = false, .FailType = step.FailedAs}.ToString()) {
        return "no revive is offered: " + OutcomeOf(data);
      }
      scene_.Controller().Revive();
    }
    Settle();
    return broken_.empty() ? "" : broken_.front();
  }
  // Loads a scenario file's level; what went wrong, or "".
  std::string LoadScenario(const std::string& name) {
    scenario_ = PlaythroughReader::ReadFile(ScenarioFolder() / (name + ".txt"));
    if (!scene_.Preview().ShowSampleLevel(scenario_.Level)) {
      return "level " + std::to_string(scenario_.Level) + " does not load";
    }
    Frame();
    return "";
  }
  // Plays the loaded scenario's steps; what went wrong, or "".
  std::string PlaySteps() {
    for (const PlaythroughStep& step : scenario_.Steps) {
      if (std::string wrong = Play(step); !wrong.empty()) {
        return scenario_.Source + ":" + std::to_string(step.Line) + ": " + wrong;
      }
    }
    return "";
  }
  const std::vector<std::string>& Broken() const { return broken_; }

 private:
  LevelSceneFixture& scene_;
  std::function<void()> watcher_;
  Playthrough scenario_;
  std::vector<std::string> broken_;
};

}  // namespace escape::test
