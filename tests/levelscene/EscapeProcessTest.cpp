/*
 * Tests the process that carries one man to a hole, from its start through the jump callback to
 * the end callback. EscapeRun loads the first sample level, picks a man and a hole, builds the
 * process with its context and logs "J" and "E" with their times, so a test can compare the order
 * and the durations. The cases cover normal ends, kills at different moments, repeated starts, a
 * man without a route and a man without a view. A separate test follows the fading of standing men
 * and their return on a revive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "levelscene/processes/ManEscapeToHoleProcess.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeManMoveContext.h"
#include "levelscene/views/EscapeManSelfScrollComponent.h"
#include "levelscene/views/ManJumpAniParam.h"
#include "levelscene/views/SmokeMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/RandomSource.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/render/ShapeRenderer.h"
#include "puzzle/model/EscapeDataManager.h"
#include "puzzle/model/EscapeTileContent_Man.h"
#include "puzzle/search/EscapePathManager.h"

namespace escape::test {
namespace {

// Tuning with fixed draws: a cell takes 0.1 s, the jump is 1.5 high and lasts 1.5 x 0.4 = 0.6 s.
ManJumpAniParam FixedTuning() {
  ManJumpAniParam param;
  // Equal lower and upper bounds leave a random draw only one possible value, so the durations can
  // be predicted.
  param.minOneGridDuration = param.maxOneGridDuration = 0.1f;
  param.minJumpHeight = param.maxJumpHeight = 1.5f;
  param.minJumpDuration = param.maxJumpDuration = 0.4f;
  param.fallDuration = 0.05f;
  return param;
}

// A man of the first sample level and a hole he can reach (or not), with the moves' context.
class EscapeRun {
 public:
  EscapeRun() {
    // ASSERT macros return from the function they stand in and cannot be used in a constructor,
    // hence EXPECT.
    EXPECT_TRUE(scene_.Preview().ShowSampleLevel(1));
    scene_.Step(kFrame);
    // The path manager works on the loaded level's map, so the level must be shown first.
    paths_ = std::make_unique<EscapePathManager>(EscapeDataManager::Instance()->MapData());
    context_ = std::make_unique<EscapeManMoveContext>(
        EscapeManMoveContext{scene_.Tweens(), random_, param_, *paths_, scene_.Map()});
  }

  // The first man with (or without) a path of at least min_cells cells to some hole; false when none.
  bool Choose(bool with_path, std::size_t min_cells = 2) {
    const EscapeMapData& map = EscapeDataManager::Instance()->MapData();
    for (const IEscapeTileContentData* hole : map.GetContentsByType(MapElementType::NormalHole)) {
      // The entry tiles depend on the hole alone and are found once for all men tried with it.
      const auto tiles = paths_->GetHoleEnterTiles(hole->GetContentId());
      for (const IEscapeTileContentData* content : map.GetContentsByType(MapElementType::Man)) {
        const auto& man = static_cast<const EscapeTileContent_Man&>(*content);
        const auto route = paths_->ManToHole(man.Cover(), hole->GetContentId(), &tiles);
        // The length counts only when a path is wanted: with min_cells 3 a route of 2 cells is
        // passed over, while a man without a path is taken at once.
        if (route.HasPath == with_path && (!with_path || route.Path.size() >= min_cells)) {
          man_id_ = man.GetContentId();
          hole_id_ = hole->GetContentId();
          tiles_ = tiles;
          cells_ = route.Path.size();
          return true;
        }
      }
    }
    return false;
  }

  // Takes the man's id instead of using man_id_, so a test can ask for a man who has no view. The
  // process is returned unstarted.
  std::shared_ptr<ManEscapeToHoleProcess> Make(int man_id) {
    auto process = std::make_shared<ManEscapeToHoleProcess>(*context_);
    process->Init(7, hole_id_, man_id, tiles_, false);
    return process;
  }
  // The callbacks write into this object, so it must outlive the process. The tests create the run
  // first, which means it is destroyed last.
  void Start(ManEscapeToHoleProcess& process) {
    process.Start(
        [this] {
          log_ += "J";
          jump_time_ = Time();
        },
        [this] {
          log_ += "E";
          end_time_ = Time();
        });
  }
  void StepFor(double seconds) {
    // Rounds up to whole frames, so a little more than the requested time may pass.
    for (double t = 0; t < seconds; t += kFrame) {
      scene_.Step(kFrame);
    }
  }
  // Steps until the log grows to length, at most max_seconds.
  void StepUntil(std::size_t length, double max_seconds = 10) {
    // Running out of time is not reported here; callers compare the log afterwards.
    for (double t = 0; t < max_seconds && log_.size() < length; t += kFrame) {
      scene_.Step(kFrame);
    }
  }
  double Time() { return scene_.Engine().GetClock().Time(); }
  // Looks the view up by id on every call. A view of another type makes the reference cast throw.
  EscapeManMono& Man() { return dynamic_cast<EscapeManMono&>(*scene_.Map().FindContent(man_id_)); }
  const EscapeManSelfScrollComponent& Roller() {
    const EscapeManSelfScrollComponent* roller = Man().SelfScroller();
    if (roller == nullptr) {
      // A function that returns a reference has no null to hand back, so a missing roller ends the
      // test with an exception.
      throw std::logic_error("a man without his roller");
    }
    return *roller;
  }

  // Declared first and therefore destroyed last, after the path manager and the move context that
  // were built from it.
  LevelSceneFixture scene_;
  ManJumpAniParam param_ = FixedTuning();
  platform::RandomSource random_{11};
  std::unique_ptr<EscapePathManager> paths_;
  std::unique_ptr<EscapeManMoveContext> context_;
  int man_id_ = 0;
  int hole_id_ = 0;
  std::vector<EscapePathManager::HoleEnterTile> tiles_;
  std::size_t cells_ = 0;
  std::string log_;
  double jump_time_ = -1;
  double end_time_ = -1;
};

// One way of treating a process, with the exact callbacks it may cause.
struct ContractCase {
  const char* name;
  bool with_path;
  // Plays the case on a made, unstarted process.
  std::function<void(EscapeRun&, ManEscapeToHoleProcess&)> play;
  // J for the jump callback, E for the end, in order.
  const char* expected;
};

TEST(EscapeProcessTest, TheContractHoldsForEveryWayAnEscapeEndsOrIsKilled) {
  const std::vector<ContractCase> cases = {
      {"runs to its end", true,
       [](EscapeRun& run, ManEscapeToHoleProcess& p) { run.Start(p), run.StepFor(8); }, "JE"},
      {"killed before its start, then started", true,
       [](EscapeRun& run, ManEscapeToHoleProcess& p) {
         // A kill before the start is final: the later start must call nothing back.
         p.Kill();
         run.Start(p);
         run.StepFor(8);
       },
       ""},
      {"killed while running", true,
       [](EscapeRun& run, ManEscapeToHoleProcess& p) {
         run.Start(p);
         // Half the time of one cell. The chosen path has at least two cells, so the man is still
         // running when he is killed.
         run.StepFor(0.05);
         p.Kill();
         run.StepFor(8);
       },
       ""},
      {"killed while jumping", true,
       [](EscapeRun& run, ManEscapeToHoleProcess& p) {
         run.Start(p);
         // Returns once "J" is logged, so the kill falls within the 0.6 s jump. The jump stays
         // reported, but the end must not follow.
         run.StepUntil(1);
         p.Kill();
         p.Kill();
         run.StepFor(8);
       },
       "J"},
      {"killed twice after its end", true,
       [](EscapeRun& run, ManEscapeToHoleProcess& p) {
         run.Start(p);
         run.StepFor(8);
         p.Kill();
         p.Kill();
         run.StepFor(1);
       },
       "JE"},
      {"started twice", true,
       [](EscapeRun& run, ManEscapeToHoleProcess& p) {
         run.Start(p);
         // The second start must be ignored; a process that ran again would log more than "JE".
         run.Start(p);
         run.StepFor(8);
       },
       "JE"},
      {"a man the search cannot route still jumps and ends", false,
       [](EscapeRun& run, ManEscapeToHoleProcess& p) { run.Start(p), run.StepFor(8); }, "JE"},
  };
  for (const ContractCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new scene, so a man moved or killed in one does not affect the next.
    EscapeRun run;
    ASSERT_TRUE(run.Choose(c.with_path));
    const auto process = run.Make(run.man_id_);
    c.play(run, *process);
    EXPECT_EQ(run.log_, c.expected);
    EXPECT_FALSE(process->IsRunning());
  }
}

TEST(EscapeProcessTest, AManWithoutAViewEndsInsideStartJumpFirst) {
  EscapeRun run;
  ASSERT_TRUE(run.Choose(true));
  const auto process = run.Make(987654);
  // No frame is stepped after this, so both callbacks must come from within Start itself.
  run.Start(*process);
  EXPECT_EQ(run.log_, "JE");
}

TEST(EscapeProcessTest, TheRunLastsItsCellsTimesTheCellDurationThenTheJumpAndTheFallTheirs) {
  EscapeRun run;
  ASSERT_TRUE(run.Choose(true, 3));
  const auto process = run.Make(run.man_id_);
  const double start = run.Time();
  const platform::Vector3 origin = run.Man().GetTransform().Position();
  run.Start(*process);
  run.StepFor(2 * kFrame);
  EXPECT_TRUE(run.Roller().Running());
  run.StepUntil(1);
  ASSERT_EQ(run.log_, "J");
  // A straight or turning path of n cells moves n - 1 cells; the spare draw is below 0.1 s.
  const double cells = static_cast<double>(run.cells_ - 1);
  EXPECT_GE(run.jump_time_ - start, 0.1 * cells - kFrame);
  EXPECT_LE(run.jump_time_ - start, 0.1 * cells + 0.1 + 3 * kFrame);
  EXPECT_TRUE(run.Roller().Jumping());
  EXPECT_GT((run.Man().GetTransform().Position() - origin).Magnitude(), 0.5);
  // The run's end left a smoke puff beside him; it goes by itself a second later.
  platform::GameObject& board = *run.Man().GetGameObject().Parent();
  ASSERT_EQ(board.GetComponentsInChildren<SmokeMono>().size(), 1u);
  EXPECT_TRUE(board.GetComponentsInChildren<SmokeMono>().front()->_smokeEffect->GetGameObject().ActiveSelf());
  run.StepUntil(2);
  ASSERT_EQ(run.log_, "JE");
  // The jump's 0.6 s and the fall's 0.05 s make 0.65 s, with three frames of slack for steps that
  // end between frames.
  EXPECT_NEAR(run.end_time_ - run.jump_time_, 0.6 + 0.05, 3 * kFrame);
  EXPECT_FALSE(run.Roller().Jumping());
  EXPECT_NEAR(run.Man().GetTransform().LocalScale().x, EscapeManMono::kFallScale, 1e-6);
  // The puff appeared before the jump, so a full lifetime from here is more than enough for it to
  // go.
  run.StepFor(SmokeMono::kLifetime);
  EXPECT_TRUE(board.GetComponentsInChildren<SmokeMono>().empty());
}

TEST(EscapeProcessTest, TheSameSeedPlaysTheSameRun) {
  std::vector<platform::Vector3> ends;
  for (int round = 0; round < 2; ++round) {
    // A new run starts its random source again from seed 11. Sharing one run would let the second
    // round continue the sequence and draw other numbers.
    EscapeRun run;
    run.param_ = ManJumpAniParam();
    ASSERT_TRUE(run.Choose(true, 3));
    const auto process = run.Make(run.man_id_);
    run.Start(*process);
    run.StepFor(0.2);
    ends.push_back(run.Man().GetTransform().Position());
  }
  EXPECT_NEAR((ends[0] - ends[1]).Magnitude(), 0.0, 1e-9);
}

}  // namespace
}  // namespace escape::test

namespace escape::test {
namespace {

// Uses the scale with all parents included, so shrinking any object above the gem shows too. A man
// without a gem gives -1, which the check for a positive standing size rejects.
double GemScale(const EscapeManMono& man) {
  const platform::ShapeRenderer* gem = man.MainShape();
  return gem != nullptr ? gem->GetTransform().LossyScale().x : -1;
}

TEST(EscapeProcessTest, MenStandingStillFadeAfterASecondOfRealTimeAndARevivePutsThemBack) {
  EscapeRun run;
  ASSERT_TRUE(run.Choose(true, 3));
  const double standing = GemScale(run.Man());
  ASSERT_GT(standing, 0);
  run.scene_.Controller().PlayManDisappear();
  // At 0.9 s the size must be untouched; 0.4 s more makes 1.3 s, by which time the one-second wait
  // and the fade must both be over.
  run.StepFor(0.9);
  EXPECT_DOUBLE_EQ(GemScale(run.Man()), standing);
  run.StepFor(0.4);
  EXPECT_NEAR(GemScale(run.Man()), 0.0, 1e-9);
  run.scene_.Controller().World()->ReviveRecoverAllMen();
  // Read without stepping a frame, so the revive must bring the gem back at once.
  EXPECT_GT(GemScale(run.Man()), 0);
}

}  // namespace
}  // namespace escape::test
