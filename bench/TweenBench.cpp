/*
 * Times one update of a manager filled with loose and sequenced tweens that all stay running. The
 * tweens read and write two vectors through references, so the vectors keep their size once the
 * first tween exists.
 */
#include "platform/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One frame of 2,000 running tweens: 1,000 floats, 500 positions, 500 nested in 100 sequences.
void BM_TweenFrameOf2000(benchmark::State& state) {
  platform::TweenManager tweens;
  tweens.SetCapacity(500, 50);
  std::vector<float> values(1000);
  std::vector<platform::Vector3> positions(1000);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // At 1/60 second a frame, a duration of 1.0e6 seconds takes 60 million updates to run out, so
    // the load stays the same throughout the timing.
    tweens
        .To<float>([&values, i] { return values[i]; }, [&values, i](float v) { values[i] = v; }, 1.0f, 1.0e6f)
        ->SetEase(platform::EaseType::OutCubic);
  }
  for (std::size_t i = 0; i < 500; ++i) {
    tweens.To<platform::Vector3>([&positions, i] { return positions[i]; },
                                 [&positions, i](platform::Vector3 p) { positions[i] = p; }, {1, 2, 3},
                                 1.0e6f);
  }
  for (std::size_t s = 0; s < 100; ++s) {
    auto sequence = tweens.CreateSequence();
    for (std::size_t j = 0; j < 5; ++j) {
      // The upper half of the positions: sequence 99, tween 4 gives 500 + 495 + 4 = 999, the last
      // element.
      const std::size_t i = 500 + s * 5 + j;
      sequence->Join(tweens.To<platform::Vector3>([&positions, i] { return positions[i]; },
                                                  [&positions, i](platform::Vector3 p) { positions[i] = p; },
                                                  {1, 2, 3}, 1.0e6f));
    }
  }
  // A first update with no time passing, kept out of the measurement.
  tweens.Update(0.0f, 0.0f);
  for (auto _ : state) {
    tweens.Update(1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_TweenFrameOf2000)->Unit(benchmark::kMicrosecond);

}  // namespace
