/*
 * A pair of doubles passed and returned by value, with arithmetic that leaves its operands
 * unchanged.
 */
#pragma once

#include <cmath>
#include <ostream>

namespace platform {

struct Vector2 {
  double x = 0;
  double y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(double x_value, double y_value) : x(x_value), y(y_value) {}

  double Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Comparing squared lengths saves the square root: (3, 4) gives 25 here and 5 from Magnitude.
  double SqrMagnitude() const { return x * x + y * y; }

  constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vector2 operator*(double factor) const { return {x * factor, y * factor}; }
  // Exact comparison without tolerance, so results of rounded arithmetic may differ from the
  // expected value.
  constexpr bool operator==(const Vector2&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, Vector2 value) {
  return out << '(' << value.x << ", " << value.y << ')';
}

}  // namespace platform
