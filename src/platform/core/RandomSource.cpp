/*
 * Shapes raw 64-bit engine output into integers, floats and points. The methods share one engine,
 * so results depend on the order of calls as well as on the seed. Integers and points are redrawn
 * when rejected, so the number of draws per call varies.
 */
#include "platform/core/RandomSource.h"

namespace platform {

RandomSource RandomSource::FromEntropy() {
  std::random_device device;
  const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  return RandomSource(seed);
}

int RandomSource::UniformInt(int first, int last) {
  if (first > last) {
    std::swap(first, last);
  }
  // Widening before the subtraction keeps INT_MIN to INT_MAX from overflowing; that span is 2^32.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(last) - first) + 1;
  // Rejecting the top sliver of the 64-bit range keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t bits = engine_();
  while (bits >= limit) {
    bits = engine_();
  }
  // For 1 to 6 the span is 6, and remainders 0 to 5 become 1 to 6.
  return static_cast<int>(static_cast<std::int64_t>(first) + static_cast<std::int64_t>(bits % span));
}

double RandomSource::UniformFloat(double min, double max) {
  return min + (max - min) * NextUnit();
}

Vector2 RandomSource::InsideUnitCircle() {
  while (true) {
    // Points outside the circle are redrawn, which keeps the density even. The braces fix the draw
    // order as x, then y.
    const Vector2 point{NextUnit() * 2 - 1, NextUnit() * 2 - 1};
    if (point.SqrMagnitude() <= 1) {
      return point;
    }
  }
}

Vector3 RandomSource::InsideUnitSphere() {
  while (true) {
    const Vector3 point{NextUnit() * 2 - 1, NextUnit() * 2 - 1, NextUnit() * 2 - 1};
    if (point.SqrMagnitude() <= 1) {
      return point;
    }
  }
}

double RandomSource::NextUnit() {
  // The top 53 bits fill a double's mantissa exactly.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace platform
