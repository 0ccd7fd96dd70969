/*
 * Checks the promise the one-shot board processes make to their caller: the end callback runs
 * exactly once, possibly before Start returns, and not after a Kill. The fixture loads a sample
 * level and builds the event factory on top of the instant factory, then the tests create
 * processes directly and step the scene themselves. Processes change the board as they run, so a
 * man used by one case may be gone for the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "levelscene/processes/EscapeBoardEventProcessFactory.h"
#include "levelscene/processes/EscapeInstantProcessFactory.h"
#include "levelscene/views/EscapeGoalGroupMono.h"
#include "levelscene/views/EscapeGoalItemMono.h"
#include "levelscene/views/EscapeGoalMono.h"
#include "levelscene/views/EscapeManMono.h"
#include "levelscene/views/EscapeWorldZoneMono.h"
#include "levelscene/views/ManJumpAniParam.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace escape::test {
namespace {

// An id that must not belong to a view on the board, used to reach the paths where a process finds
// nothing to animate.
constexpr int kNoView = 987654;

// The first sample level on the board with the drawn board-event and revive processes at hand; the rules
// do not run them.
class BoardEventProcessContractTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene_.Preview().ShowSampleLevel(1));
    scene_.Step();
    // Built before events_, which takes a reference to it. The members are declared in the same
    // order, so events_ is destroyed first.
    instant_ = std::make_unique<EscapeInstantProcessFactory>(&scene_.Map());
    events_ = std::make_unique<EscapeBoardEventProcessFactory>(
        EscapeCarrierSceneParts{World(), scene_.Preview().Factory().Loader(), scene_.Tweens(),
                                scene_.Engine().GetRandom()},
        *instant_);
  }
  EscapeWorldZoneMono& World() { return *scene_.Controller().World(); }
  EscapeGoalItemMono& FrontBox() { return *World().Goal->GetGroup(0)->Items().front(); }
  // The first man view in the map's dictionary, or 0 when none is left. It is looked up again
  // where needed, because a revived man leaves the map.
  int AMan() {
    for (const auto& [id, view] : scene_.Map().ContendDict()) {
      if (dynamic_cast<const EscapeManMono*>(view) != nullptr) {
        return id;
      }
    }
    return 0;
  }
  // Starts the process and steps; the seconds of each end.
  std::vector<double> Ends(IEscapeOneShotProcess& process, double seconds, double kill_at = -1) {
    // The callback refers to these locals, so a process that could still end must not be stepped
    // after this returns.
    std::vector<double> ends;
    double now = 0;
    process.Start([&ends, &now] { ends.push_back(now); });
    // now grows after the step, so an end is stamped with the start of its frame and can read up
    // to one frame early.
    for (; now < seconds; now += kFrame) {
      // The second Kill shows that repeating it does no harm. Setting kill_at back to -1 keeps
      // this from running again on later frames.
      if (kill_at >= 0 && now >= kill_at) {
        process.Kill();
        process.Kill();
        kill_at = -1;
      }
      scene_.Step(kFrame);
    }
    return ends;
  }

  LevelSceneFixture scene_;
  std::unique_ptr<EscapeInstantProcessFactory> instant_;
  std::unique_ptr<EscapeBoardEventProcessFactory> events_;
};

TEST_F(BoardEventProcessContractTest, ADeadPoolReviveFliesTheManIntoHisBoxAndEndsOnceAsHeLands) {
  const int man = AMan();
  const int box = FrontBox().GoalId();
  auto process = events_->CreateReviveManDeadPoolToGoal(man, box);
  const std::vector<double> ends = Ends(*process, 2.0);
  ASSERT_EQ(ends.size(), 1u);
  // Waits of 0.05 to 0.15 s and 0.1 s, the 0.5 s flight and the 0.2 s shrink.
  EXPECT_GE(ends.front(), 0.85 - kFrame);
  EXPECT_LE(ends.front(), 0.95 + 2 * kFrame);
  EXPECT_EQ(scene_.Map().FindContent(man), nullptr);
  EXPECT_EQ(FrontBox().ReceivedManCount(), 1u);
}

TEST_F(BoardEventProcessContractTest, EveryProcessEndsExactlyOnceAndNeverAfterKill) {
  platform::ScopedLogCapture capture;
  struct Case {
    std::string name;
    std::function<std::shared_ptr<IEscapeOneShotProcess>()> make;
    // Whether the callback must already have run when Start returns, as it does where there is no
    // view to animate. Callers have to be ready for both.
    bool ends_inside_start;
    // The error it logs; empty when none is checked.
    std::string log = {};
  };
  const int man = AMan();
  const int box = FrontBox().GoalId();
  // Each process is made only when its case's turn comes, so AMan() sees the board as the earlier
  // cases left it.
  const std::vector<Case> cases{
      {"revive from the dead pool", [&] { return events_->CreateReviveManDeadPoolToGoal(man, box); }, false},
      {"revive of a man without a view",
       [&] { return events_->CreateReviveManStationToGoal(kNoView, box, 0); }, true,
       "[ReviveManStationToGoalProcess] contentMono is null, _manId=" + std::to_string(kNoView)},
      {"revive from a sub-station into a box without a view",
       [&] { return events_->CreateReviveManStationToGoal(AMan(), kNoView, 0); }, true,
       "[ReviveManStationToGoalProcess] goalMono is null, _goalId=" + std::to_string(kNoView)},
      {"revive into a box without a view",
       [&] { return events_->CreateReviveManDeadPoolToGoal(AMan(), kNoView); }, true,
       "[ReviveManDeadPoolToGoalProcess] goalMono is null, _goalId=" + std::to_string(kNoView)},
      {"reveal", [&] { return events_->CreateShowHiddenMan({man}); }, false},
      {"entrance without a view", [&] { return events_->CreateEntranceSpawn({man}, kNoView); }, true},
      {"key and lock without views", [&] { return events_->CreateKeyLockHole(kNoView, kNoView); }, true},
      {"bomb counters", [&] { return events_->CreateBombHole({kNoView}, false); }, true},
      {"ice counters", [&] { return events_->CreateHoleIce({kNoView}); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto process = c.make();
    int inside = 0;
    // Cleared right after Start returns, which lets the callback tell an immediate end from one
    // during a later frame.
    bool starting = true;
    int ends = 0;
    process->Start([&] {
      ++ends;
      inside += starting ? 1 : 0;
    });
    starting = false;
    for (int frame = 0; frame < 180; ++frame) {
      scene_.Step(kFrame);
    }
    // By now the process has ended, so this Kill must not bring a second end.
    process->Kill();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(inside, c.ends_inside_start ? 1 : 0);
    if (!c.log.empty()) {
      EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, c.log)) << c.log;
    }
  }
  // Killed while it runs: no end, and a second kill is harmless.
  auto flight = events_->CreateReviveManDeadPoolToGoal(AMan(), box);
  // The kill at 0.3 s comes well before the earliest possible end at 0.85 s, and the scene runs on
  // to 2 s to catch a late callback.
  EXPECT_TRUE(Ends(*flight, 2.0, 0.3).empty());
}

}  // namespace
}  // namespace escape::test
