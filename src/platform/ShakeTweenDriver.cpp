/*
 * Shakes a value around its starting point. Capture must run first: it reads the origin and
 * precomputes one offset per slice of the tween, and Apply then moves between neighbouring
 * offsets. Reseeding on each Capture makes the same seed and settings give the same shake.
 */
#include "platform/ShakeTweenDriver.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace platform {
namespace {

float Dot(Vector3 a, Vector3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Normalized(Vector3 v) {
  const float length = v.Length();
  // A vector too short to divide by becomes the x axis, so callers get a unit vector.
  return length > 1.0e-6f ? v * (1.0f / length) : Vector3{1.0f, 0.0f, 0.0f};
}

Vector3 RandomDirection(std::mt19937& random) {
  // Normally distributed axes favour no direction once normalized, unlike uniform ones.
  std::normal_distribution<float> axis(0.0f, 1.0f);
  return Normalized({axis(random), axis(random), axis(random)});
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
  // A vibrato of 10 over 0.5 gives 5 slices; with fade_out their sizes are 1, 0.8, 0.6 and 0.4,
  // then the closing zero.
  const int slices = std::max(2, static_cast<int>(std::ceil(settings_.vibrato * duration_)));
  std::mt19937 random(seed_);
  std::uniform_real_distribution<float> turn(0.0f, std::max(0.0f, settings_.randomness));
  offsets_.clear();
  offsets_.reserve(slices);
  Vector3 direction = RandomDirection(random);
  for (int slice = 0; slice + 1 < slices; ++slice) {
    if (slice > 0) {
      // Swing back, turned away by up to `randomness` degrees.
      const Vector3 back = -direction;
      const Vector3 side = RandomDirection(random);
      // Removing the part of side along back leaves a perpendicular axis to turn towards.
      const Vector3 across = Normalized(side - back * Dot(side, back));
      const float angle = turn(random) * std::numbers::pi_v<float> / 180.0f;
      direction = Normalized(back * std::cos(angle) + across * std::sin(angle));
    }
    const float size =
        settings_.fade_out ? 1.0f - static_cast<float>(slice) / static_cast<float>(slices) : 1.0f;
    const Vector3 reach = settings_.strength * size;
    offsets_.push_back({direction.x * reach.x, direction.y * reach.y, direction.z * reach.z});
  }
  // The zero offset brings the value back to its origin.
  offsets_.push_back({});
}

void ShakeTweenDriver::Apply(float eased_fraction, int) {
  const float slices = static_cast<float>(offsets_.size());
  const float progress = std::clamp(eased_fraction, 0.0f, 1.0f) * slices;
  // With 5 slices, 0.5 gives progress 2.5, halfway through slice 2. At 1 progress is 5, so the
  // index is held at 4.
  const int slice = std::min(static_cast<int>(progress), static_cast<int>(offsets_.size()) - 1);
  const Vector3 from = slice == 0 ? Vector3{} : offsets_[slice - 1];
  setter_(origin_ + Lerp(from, offsets_[slice], progress - static_cast<float>(slice)));
}

}  // namespace platform
