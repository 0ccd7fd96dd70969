/*
 * Drives the loading manager one engine frame at a time and checks which progress values it
 * publishes and in which frame each process reports its end. A test pushes steps, runs a number of
 * frames and compares two lists in the fixture: the listener fills one, the finish callbacks the
 * other. Each step has an equal share of its process's progress, and a value equal to the one
 * before is not published.
 */
#include "startup/loading/GameLoadingManager.h"

#include <gtest/gtest.h>

#include "framework/EventListener.h"
#include "framework/SingletonRegistry.h"
#include "platform/core/Engine.h"
#include "startup/loading/LoadingProgressUpdatedEvent.h"

namespace escape {
namespace {

// The vector is taken by value, so it lives in the coroutine's own frame and outlasts the call
// that made the task.
platform::ProgressTask Yields(std::vector<float> values) {
  for (const float value : values) {
    co_yield value;
  }
}

LoadingProcessorModules::Step StepYielding(std::vector<float> values) {
  return [values] { return Yields(values); };
}

platform::ProgressTask PushesNested(std::function<void()> on_nested_finish) {
  GameLoadingManager::Instance().CreateLoadingProcess(StepYielding({0.25f}), std::move(on_nested_finish));
  co_yield 1.0f;
}

// The manager run frame by frame, with every published value and the frame of each finish callback.
class DriverScene : public ::testing::Test {
 protected:
  DriverScene() {
    listener_.AddListen<LoadingProgressUpdatedEvent>(
        [this](const LoadingProgressUpdatedEvent& event) { published.push_back(event.Progress()); });
  }
  ~DriverScene() override {
    // The listener's callback writes into this fixture, so it goes before the singletons are reset
    // for the next test.
    listener_.Dispose();
    SingletonRegistry::ResetAll();
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      ++frame;
      engine.Step(1.0 / 60.0);
    }
  }
  std::function<void()> NoteFinish(const char* name) {
    // The frame is read when the callback runs, not here, so "a@2" means the process ended in
    // frame 2.
    return [this, name] { finishes.push_back(std::string(name) + "@" + std::to_string(frame)); };
  }

  platform::Engine engine;
  int frame = 0;
  std::vector<float> published;
  std::vector<std::string> finishes;

 private:
  EventListener listener_;
};

TEST_F(DriverScene, OneStepYieldingOnceTakesTwoFrames) {
  GameLoadingManager::Instance().CreateLoadingProcess(StepYielding({0.5f}), NoteFinish("a"));
  RunFrames(3);
  EXPECT_EQ(published, (std::vector<float>{0.5f, 1.0f}));
  EXPECT_EQ(finishes, (std::vector<std::string>{"a@2"}));
  EXPECT_EQ(GameLoadingManager::Instance().ProcessCount(), 0u);
}

TEST_F(DriverScene, TwelveStepsEndingAtOnceTakeTwelveFrames) {
  std::vector<LoadingProcessorModules::Step> steps(12, StepYielding({}));
  GameLoadingManager::Instance().CreateLoadingProcess(steps, NoteFinish("a"));
  RunFrames(13);
  std::vector<float> expected;
  // One step ends per frame, so frame k gives k twelfths; the vectors are compared exactly,
  // without a tolerance.
  for (int k = 1; k <= 12; ++k) {
    expected.push_back((1.0f / 12.0f) * static_cast<float>(k));
  }
  EXPECT_EQ(published, expected);
  EXPECT_EQ(finishes, (std::vector<std::string>{"a@12"}));
}

TEST_F(DriverScene, RepeatedValuesArePublishedOnceAndEmptyProcessesSkipTheirCallback) {
  GameLoadingManager::Instance().CreateLoadingProcess(StepYielding({0.5f, 0.5f}));
  RunFrames(3);
  EXPECT_EQ(published, (std::vector<float>{0.5f, 1.0f}));
  GameLoadingManager::Instance().CreateLoadingProcess(std::vector<LoadingProcessorModules::Step>{},
                                                      NoteFinish("empty"));
  RunFrames(1);
  EXPECT_TRUE(finishes.empty());
  EXPECT_EQ(GameLoadingManager::Instance().ProcessCount(), 0u);
}

TEST_F(DriverScene, NestedProcessRunsAloneThenTheOuterOneGoesOn) {
  std::vector<LoadingProcessorModules::Step> steps(12, StepYielding({1.0f}));
  // Steps 0 to 2 take two frames each, so step 3 pushes the nested process in frame 7 and yields.
  // Frame 8 publishes 0.25, frame 9 ends the nested one, frame 10 ends step 3 and publishes its
  // 4/12 again, and frame 11 gives 5/12.
  steps[3] = [finish = NoteFinish("nested")] { return PushesNested(finish); };
  GameLoadingManager::Instance().CreateLoadingProcess(steps, NoteFinish("outer"));
  RunFrames(11);
  const float share = 1.0f / 12.0f;
  // Unchanged values are not published again: a step's end lands on the value its last yield gave.
  EXPECT_EQ(published, (std::vector<float>{share * 1, share * 2, share * 3, share * 4, 0.25f, 1.0f, share * 4,
                                           share * 5}));
  EXPECT_EQ(finishes, (std::vector<std::string>{"nested@9"}));
}

TEST_F(DriverScene, AFinishCallbackThatPushesAProcessKeepsIt) {
  GameLoadingManager::Instance().CreateLoadingProcess(StepYielding({}), [this] {
    finishes.push_back("first@" + std::to_string(frame));
    // Pushed in frame 1, from inside the callback, it yields in frame 2 and ends in frame 3.
    GameLoadingManager::Instance().CreateLoadingProcess(StepYielding({0.5f}), NoteFinish("second"));
  });
  RunFrames(3);
  EXPECT_EQ(finishes, (std::vector<std::string>{"first@1", "second@3"}));
}

}  // namespace
}  // namespace escape
