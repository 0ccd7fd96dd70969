/*
 * Times the engine's frame step under load, and the building and destroying of a small object
 * tree. RunBusyFrame builds its scene outside the timed loop and then measures one Step per
 * iteration, its flag deciding whether the tasks sleep throughout or wake in every frame.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/task/TaskAwaitables.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner final : public platform::Component {
 protected:
  void OnUpdate() override {
    platform::Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + platform::Vector3{0.01, 0, 0});
  }
};

platform::Task WaitLong() {
  // At 1/60 s a step this wait would take 6e10 steps, so it does not end during a run.
  co_await platform::WaitSeconds(1.0e9);
}

// The coroutine keeps a reference to steps, so the counter must live as long as the task can be
// resumed.
platform::Task EveryFrame(int& steps) {
  while (true) {
    co_await platform::NextFrame();
    ++steps;
  }
}

// 5,000 objects in 50 groups, each with a per-frame component; 1,000 tasks waiting (or resuming every frame).
void RunBusyFrame(benchmark::State& state, bool tasks_resume_every_frame) {
  platform::Engine engine;
  int steps = 0;
  for (int group = 0; group < 50; ++group) {
    platform::GameObject& parent = engine.CreateObject("Group");
    for (int i = 0; i < 100; ++i) {
      auto* spinner = engine.CreateObject("Item", &parent).AddComponent<Spinner>();
      // The sum numbers the objects 0 to 4999, so the tasks go to groups 0 to 9 and the other 40
      // groups only spin.
      if (group * 100 + i < 1000) {
        spinner->StartTask(tasks_resume_every_frame ? EveryFrame(steps) : WaitLong());
      }
    }
  }
  // One untimed frame keeps one-off work on new objects and tasks out of the measurement.
  engine.Step(1.0 / 60.0);
  for (auto _ : state) {
    engine.Step(1.0 / 60.0);
  }
  benchmark::DoNotOptimize(steps);
}

void BM_FrameOf5000ObjectsAnd1000WaitingTasks(benchmark::State& state) {
  RunBusyFrame(state, false);
}
BENCHMARK(BM_FrameOf5000ObjectsAnd1000WaitingTasks)->Unit(benchmark::kMicrosecond);

void BM_FrameOf5000ObjectsAnd1000TasksResumingEachFrame(benchmark::State& state) {
  RunBusyFrame(state, true);
}
BENCHMARK(BM_FrameOf5000ObjectsAnd1000TasksResumingEachFrame)->Unit(benchmark::kMicrosecond);

void BM_CreateAndDestroy100Objects(benchmark::State& state) {
  platform::Engine engine;
  for (auto _ : state) {
    platform::GameObject& root = engine.CreateObject("Root");
    for (int i = 0; i < 99; ++i) {
      engine.CreateObject("Child", &root).AddComponent<Spinner>();
    }
    root.Destroy();
    // The root and its 99 children make the 100 objects. The frame after Destroy is timed too, so
    // its cost is part of the result.
    engine.Step(1.0 / 60.0);
  }
}
BENCHMARK(BM_CreateAndDestroy100Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
