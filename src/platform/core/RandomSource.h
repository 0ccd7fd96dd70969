#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <random>
#include <ranges>
#include <utility>

namespace platform {

// A seeded generator with its own distributions, so a seed gives the same values on every compiler and
// library. Every call draws at least one value, also for an empty range.
class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = 0) : engine_(seed) {}
  // Seeded from the operating system: the app's source, never a test's.
  static RandomSource FromEntropy();

  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  std::uint64_t NextBits() { return engine_(); }
  // Both ends included; the ends may come in either order.
  int UniformInt(int first, int last);
  // From min up to, not including, max (min when they are equal).
  double UniformFloat(double min, double max);
  Vector2 InsideUnitCircle();
  Vector3 InsideUnitSphere();

  // Any random-access range: a vector, an array, a span.
  template <std::ranges::random_access_range Range>
  void Shuffle(Range&& items) {
    // Fisher-Yates from the back.
    auto begin = std::ranges::begin(items);
    for (auto i = std::ranges::distance(items); i > 1; --i) {
      const auto pick = UniformInt(0, static_cast<int>(i - 1));
      std::ranges::iter_swap(begin + (i - 1), begin + pick);
    }
  }

 private:
  // In [0, 1).
  double NextUnit();

  std::mt19937_64 engine_;
};

}  // namespace platform
