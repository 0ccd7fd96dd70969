/*
 * Shakes a value by moving it through a table of offsets around its starting point. Capture reads
 * the origin and fills the table from the seed; Apply only interpolates between neighbouring
 * entries, so it needs Capture first.
 */
#include "platform/tween/ShakeTweenDriver.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace platform {
namespace {

// Never zero, so that every shake moves.
Vector3 Direction(Vector3 v) {
  return v.SqrMagnitude() > 1.0e-12 ? v.Normalized() : Vector3{1, 0, 0};
}

Vector3 RandomDirection(std::mt19937& random) {
  // Normally distributed coordinates favour no direction, unlike uniform ones, which crowd towards
  // a cube's corners.
  std::normal_distribution<double> axis(0.0, 1.0);
  const double x = axis(random);
  const double y = axis(random);
  return Direction({x, y, axis(random)});
}

}  // namespace

ShakeTweenDriver::ShakeTweenDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                   float duration, ShakeSettings settings, std::uint32_t seed)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      duration_(duration),
      settings_(settings),
      seed_(seed) {}

void ShakeTweenDriver::Capture(bool) {
  origin_ = getter_();
  // Ten shakes per second over 0.5 seconds make 5 slices. The minimum of 2 leaves one moving slice
  // before the closing zero.
  const int slices = std::max(2, static_cast<int>(std::ceil(settings_.vibrato * duration_)));
  std::mt19937 random(seed_);
  std::uniform_real_distribution<double> turn(0.0, std::max(0.0f, settings_.randomness));
  offsets_.clear();
  offsets_.reserve(slices);
  Vector3 direction = RandomDirection(random);
  for (int slice = 0; slice + 1 < slices; ++slice) {
    if (slice > 0) {
      // Swing back, turned away by up to `randomness` degrees.
      const Vector3 back = -direction;
      const Vector3 side = RandomDirection(random);
      // Removing the part of side that lies along back leaves a perpendicular, which the turn
      // below needs.
      const Vector3 across = Direction(side - back * Vector3::Dot(side, back));
      const double angle = turn(random) * std::numbers::pi / 180.0;
      direction = Direction(back * std::cos(angle) + across * std::sin(angle));
    }
    // Five slices give sizes 1, 0.8, 0.6 and 0.4 before the zero.
    const double size = settings_.fade_out ? 1.0 - static_cast<double>(slice) / slices : 1.0;
    offsets_.push_back(Vector3::Scale(direction, settings_.strength * size));
  }
  offsets_.push_back({});
}

void ShakeTweenDriver::Apply(float eased_fraction, int) {
  const double progress = std::clamp(static_cast<double>(eased_fraction), 0.0, 1.0) * offsets_.size();
  // At fraction 1 progress equals the table size; the last slice is then used with weight 1.
  const int slice = std::min(static_cast<int>(progress), static_cast<int>(offsets_.size()) - 1);
  const Vector3 from = slice == 0 ? Vector3{} : offsets_[slice - 1];
  setter_(origin_ + Vector3::Lerp(from, offsets_[slice], progress - slice));
}

}  // namespace platform
