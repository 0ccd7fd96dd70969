#pragma once

#include <ostream>

namespace platform {

struct Vector2 {
  double x = 0;
  double y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(double x_value, double y_value) : x(x_value), y(y_value) {}

  double Magnitude() const;
  double SqrMagnitude() const { return x * x + y * y; }

  constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vector2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
  Vector2& operator+=(Vector2 other) { return *this = *this + other; }
  Vector2& operator-=(Vector2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vector2&) const = default;
};

std::ostream& operator<<(std::ostream& out, Vector2 value);

}  // namespace platform
