#pragma once

#include <cmath>

namespace platform {

// Y is up.
struct Vector3 {
  double x = 0;
  double y = 0;
  double z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(double x_value, double y_value, double z_value) : x(x_value), y(y_value), z(z_value) {}

  static constexpr Vector3 One() { return {1, 1, 1}; }

  double Magnitude() const { return std::sqrt(SqrMagnitude()); }
  double SqrMagnitude() const { return x * x + y * y + z * z; }
  // A zero vector stays zero.
  Vector3 Normalized() const {
    const double length = Magnitude();
    return length > 0 ? *this / length : Vector3{};
  }

  static double Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static double Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  // Component-wise product.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Lerp(Vector3 from, Vector3 to, double t) { return from + (to - from) * t; }

  constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr Vector3 operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  constexpr bool operator==(const Vector3&) const = default;
};

}  // namespace platform
