/*
 * Provides a three-float value type with componentwise arithmetic, on which interpolation and
 * distance are built.
 */
#pragma once

#include <cmath>

namespace platform {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  float Length() const { return std::sqrt(x * x + y * y + z * z); }

  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  // Compares exactly, so values that differ only by rounding are unequal.
  friend bool operator==(Vector3 a, Vector3 b) = default;
};

// Unclamped, so overshooting eases carry past the end value.
inline Vector3 Lerp(Vector3 from, Vector3 to, float t) {
  // From 2 to 10 with t at 1.25, a component becomes 12.
  return from + (to - from) * t;
}

inline float Distance(Vector3 a, Vector3 b) {
  return (b - a).Length();
}

}  // namespace platform
