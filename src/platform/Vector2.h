#pragma once

namespace platform {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vector2 a, Vector2 b) = default;
};

// Unclamped, so overshooting eases carry past the end value.
inline Vector2 Lerp(Vector2 from, Vector2 to, float t) {
  return from + (to - from) * t;
}

}  // namespace platform
