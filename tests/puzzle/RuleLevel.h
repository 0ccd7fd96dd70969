#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LevelSceneDouble.h"
#include "ProcessDoubles.h"
#include "TestFixtures.h"
#include "puzzle/document/EscapeLevelDocuments.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/model/EscapeTileContent_NormalHole.h"
#include "puzzle/search/EscapePathManager.h"
#include "puzzle/services/EscapeService.h"

namespace escape::test {

// One level loaded for the rules as the facade loads it (model, buffs without views, rule services, buffs
// entering the game), with the process doubles and the level scene double, started (Running).
class RuleLevel {
 public:
  // The shipped sample levels are numbered from 1 to this.
  static constexpr int kSampleLevelCount = 18;

  // The shipped sample level of that number.
  static EscapeLevelDocuments SampleLevel(int number);
  // A level of tests/fixtures/puzzle by its name: "one_hole" (8 x 8, a red hole at (0,4) over two blocks of
  // red men at x 0-1, y 0-3, one lane of two boxes of four), "two_colours" (12 x 8, a red and a blue hole
  // each reaching its men round the other colour), "ice_box" (blue men iced until four men entered holes, an
  // iced box), "key_hole" (the red hole at (0,2) holds the key of the locked blue hole at (8,2)).
  static EscapeLevelDocuments FixtureLevel(const std::string& name);
  // An 8 x 8 board: a red (1) hole at (0,4) and twelve red men (x 0-1, y 0-3 and x 2-3, y 0-1), which one
  // tap takes in that order; the goal lanes, links and seats as given.
  static EscapeLevelDocuments TwelveRedMen(std::vector<std::vector<GoalEditorElement>> lanes,
                                           std::vector<int> seats, std::vector<std::vector<int>> links = {});

  // random_seed seeds the rules' draws (the sub-stations a revive empties).
  RuleLevel(const EscapeLevelDocuments& documents, ProcessEndMode mode, bool with_views = true,
            std::uint64_t random_seed = 0);
  ~RuleLevel();
  RuleLevel(const RuleLevel&) = delete;
  RuleLevel& operator=(const RuleLevel&) = delete;

  EscapeDataManager& Data() { return data_; }
  EscapeService& Rules() { return *rules_; }
  ProcessDriver& Processes() { return processes_; }
  LevelSceneDouble& Scene() { return scene_; }

  // A tap as the facade makes it: lock "click_request", request, unlock in the response. True when the
  // response ran exactly once.
  bool Tap(int content_id);
  // From now on a win releases the rule services inside PerformSuccess, as the facade does.
  void ReleaseRulesOnSuccess();
  // The id of the content on that tile; throws when empty.
  int ContentAt(int x, int y) const;
  // Runs every pending end, whatever the mode.
  void FinishAnimations();
  // Runs the level's tasks for that many frames of 0.1 s of game time; the animations do not move.
  void RunFrames(int frames);
  // Failure waits and the blocked-board recheck are level tasks on the engine's clock (0.3 s polls, a delay
  // of 1.2 s): the board is only at rest once they have had their time and the animations they wait for
  // have ended. end_pending ends those animations (FinishAnimations when empty).
  void Settle(const std::function<void()>& end_pending = {});

  // The whole model as text: contents with their states and tiles, boxes, seats, dead pool and level state.
  std::string Snapshot();

 private:
  ProcessDriver processes_;
  LevelSceneDouble scene_;
  EscapeDataManager& data_;
  std::unique_ptr<EscapePathManager> paths_;
  std::unique_ptr<EscapeService> rules_;
};

// The man or the hole of that id in the level; throws when there is no content of that id.
inline EscapeTileContent_Man& Man(RuleLevel& level, int id) {
  return static_cast<EscapeTileContent_Man&>(testing::Required(level.Data().MapData().FindContent(id)));
}
inline EscapeTileContent_NormalHole& Hole(RuleLevel& level, int id) {
  return static_cast<EscapeTileContent_NormalHole&>(
      testing::Required(level.Data().MapData().FindContent(id)));
}

}  // namespace escape::test
