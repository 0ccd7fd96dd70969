#pragma once

namespace platform {

struct Vector2 {
  double x = 0;
  double y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(double x_value, double y_value) : x(x_value), y(y_value) {}

  constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr bool operator==(const Vector2&) const = default;
};

}  // namespace platform
