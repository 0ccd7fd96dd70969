/*
 * Checks the engine's frame loop and its clocks. Components and updaters write their names into a
 * shared journal, so the order of hooks and phases can be compared as a list of strings. Other
 * tests make hooks throw, step the engine from inside a frame and nest engines. The clock tests
 * advance frames by hand and compare scaled time, real time and wall time.
 */
#include "HookRecorder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ManualDriver.h"
#include "platform/core/ManualWallClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

using testing::HookRecorder;
// Journals are declared before their engine: its shutdown still records destruction hooks.
using Journal = std::vector<std::string>;

class ThrowingComponent final : public Component {
 protected:
  void OnUpdate() override { throw std::runtime_error("boom"); }
};

TEST(EngineTest, ThrowingPerFrameHookIsLoggedAndOthersStillRun) {
  Journal journal;
  Engine engine;
  engine.CreateObject("Before").AddComponent<HookRecorder>(journal, "Before");
  engine.CreateObject("Bad").AddComponent<ThrowingComponent>();
  // Created after the throwing object, so its hooks run only if the frame goes on past the
  // exception.
  engine.CreateObject("After").AddComponent<HookRecorder>(journal, "After");
  ScopedLogCapture capture;
  engine.Step(0.1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "'Bad'"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "per-frame hook threw: boom"));
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "After:update"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "After:late"), 1);
}

// Writes its name before it may throw, so the journal shows that the updater was called even when
// it fails. It holds the journal by reference, so the journal has to outlive it.
class PhaseUpdater final : public IFrameUpdater {
 public:
  PhaseUpdater(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
  void FrameUpdate(const Clock&) override {
    journal_.push_back(name_);
    if (throws_) {
      throw std::runtime_error("updater failed");
    }
  }
  std::string UpdaterName() const override { return name_; }
  bool throws_ = false;

 private:
  Journal& journal_;
  std::string name_;
};

TEST(EngineTest, UpdatersRunInTheirPhaseBetweenComponentHooks) {
  Journal journal;
  Engine engine;
  PhaseUpdater input(journal, "input");
  PhaseUpdater tweens(journal, "tweens");
  PhaseUpdater render(journal, "render");
  // Registered in the reverse of the expected order, so the phase and not the registration must
  // decide when each one runs.
  engine.AddUpdater(FramePhase::Render, render);
  engine.AddUpdater(FramePhase::Tweens, tweens);
  engine.AddUpdater(FramePhase::Input, input);
  engine.CreateObject("Object").AddComponent<HookRecorder>(journal, "C");
  // Drops whatever the hooks recorded while the object was being created, leaving only the frame's
  // entries.
  journal.clear();
  engine.Step(0.1);
  EXPECT_EQ(journal, (Journal{"input", "C:start", "C:update", "tweens", "C:late", "render"}));

  input.throws_ = true;
  engine.RemoveUpdater(tweens);
  journal.clear();
  ScopedLogCapture capture;
  engine.Step(0.1);
  // The start hook belongs to the first frame only, the removed updater is silent, and the failing
  // input updater does not stop the later phases.
  EXPECT_EQ(journal, (Journal{"input", "C:update", "C:late", "render"}));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "updater input threw: updater failed"));
}

TEST(EngineTest, StepInsideAFrameIsRefused) {
  Journal journal;
  Engine engine;
  auto* recorder = engine.CreateObject("Object").AddComponent<HookRecorder>(journal, "C");
  // Calls Step from within the first frame, while the outer Step is still running.
  recorder->OnFrame(1, [&] { engine.Step(1.0); });
  ScopedLogCapture capture;
  engine.Step(0.1);
  // Had the inner step run, the count would be 2.
  EXPECT_EQ(engine.GetClock().FrameCount(), 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "inside a frame"));
}

TEST(EngineTest, CurrentIsTheLatestLiveEngine) {
  EXPECT_EQ(Engine::Current(), nullptr);
  {
    Engine outer;
    EXPECT_EQ(Engine::Current(), &outer);
    {
      Engine inner;
      EXPECT_EQ(Engine::Current(), &inner);
    }
    // Destroying the inner engine hands the role back to the outer one instead of clearing it.
    EXPECT_EQ(Engine::Current(), &outer);
  }
  EXPECT_EQ(Engine::Current(), nullptr);
}

TEST(ClockTest, ScaledAndRealTimeAdvanceByFrame) {
  struct Case {
    double scale;
    double frame_seconds;
    int frames;
    double time;
    double real_time;
  };
  // In the second row four frames of 0.1 s at scale 0.5 give 0.2 s of scaled time but 0.4 s of
  // real time; the last row shows that scale 0 stops only scaled time.
  const std::vector<Case> cases = {
      {1.0, 0.1, 3, 0.3, 0.3},
      {0.5, 0.1, 4, 0.2, 0.4},
      {2.0, 0.25, 2, 1.0, 0.5},
      {0.0, 0.5, 2, 0.0, 1.0},
  };
  for (const auto& c : cases) {
    Engine engine;
    engine.GetClock().SetTimeScale(c.scale);
    ManualDriver(engine, c.frame_seconds).StepFrames(c.frames);
    const Clock& clock = engine.GetClock();
    EXPECT_NEAR(clock.Time(), c.time, 1e-12) << "scale " << c.scale;
    EXPECT_NEAR(clock.RealTimeSinceStartup(), c.real_time, 1e-12);
    EXPECT_NEAR(clock.DeltaTime(), c.frame_seconds * c.scale, 1e-12);
    EXPECT_NEAR(clock.UnscaledDeltaTime(), c.frame_seconds, 1e-12);
    EXPECT_EQ(clock.FrameCount(), c.frames);
  }
}

TEST(ClockTest, BadValuesAreRefusedWithAWarning) {
  Clock clock;
  ScopedLogCapture capture;
  clock.SetTimeScale(-1);
  clock.Advance(-0.5);
  EXPECT_EQ(clock.TimeScale(), 1.0);
  EXPECT_EQ(clock.RealTimeSinceStartup(), 0.0);
  // The negative advance adds no time, yet it still counts as a frame.
  EXPECT_EQ(clock.FrameCount(), 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "time scale -1 refused"));
}

TEST(ClockTest, DefaultWallClockFollowsRealTimeAndZoneIsInjectable) {
  Engine engine;
  const std::int64_t start = engine.GetWallClock().UtcNowMilliseconds();
  EXPECT_EQ(start, ManualWallClock::kDefaultStartUtcMilliseconds);
  engine.GetClock().SetTimeScale(0.25);
  ManualDriver(engine, 0.5).StepFrames(5);
  // Five frames of 0.5 s are 2500 ms; the time scale of 0.25 must not slow the wall clock.
  EXPECT_EQ(engine.GetWallClock().UtcNowMilliseconds(), start + 2500);

  auto zoned = std::make_unique<ManualWallClock>(1000, 8 * 3600, &engine.GetClock());
  // The reference is taken before ownership moves to the engine and stays usable only while the
  // engine keeps this clock.
  ManualWallClock& clock = *zoned;
  engine.SetWallClock(std::move(zoned));
  // The engine has already run for 2.5 s, so the new clock must count only the time that passes
  // after its own creation.
  EXPECT_EQ(engine.GetWallClock().UtcNowMilliseconds(), 1000);
  EXPECT_EQ(engine.GetWallClock().LocalNowMilliseconds(), 1000 + 8 * 3600 * 1000);
  engine.Step(0.25);
  clock.AdvanceMilliseconds(60000);
  // The start, one frame of 250 ms and the manual 60000 ms add up.
  EXPECT_EQ(engine.GetWallClock().UtcNowMilliseconds(), 1000 + 250 + 60000);
  clock.SetUtcNowMilliseconds(5);
  EXPECT_EQ(engine.GetWallClock().UtcNowMilliseconds(), 5);
}

}  // namespace
}  // namespace platform
