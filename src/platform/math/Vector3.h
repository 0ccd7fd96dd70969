/*
 * Three doubles with the vector arithmetic that the rotations, maps, boxes, planes and rays here
 * build on. Operations return new values, except += and -=, which change the left side. Lengths
 * all come from SqrMagnitude, through Magnitude.
 */
#pragma once

#include <cmath>
#include <ostream>

namespace platform {

// Y is up.
struct Vector3 {
  double x = 0;
  double y = 0;
  double z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(double x_value, double y_value, double z_value) : x(x_value), y(y_value), z(z_value) {}

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }

  double Magnitude() const { return std::sqrt(SqrMagnitude()); }
  double SqrMagnitude() const { return x * x + y * y + z * z; }
  // A zero vector stays zero.
  Vector3 Normalized() const {
    // The check avoids 0 / 0, which would put NaN in every component.
    const double length = Magnitude();
    return length > 0 ? *this / length : Vector3{};
  }

  static double Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of arguments sets the sign: Cross(Right, Up) is Forward, and Cross(Up, Right) is its
  // opposite.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static double Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  // Component-wise product.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // t is not clamped: 0 gives from, 1 gives to, and 2 goes as far again beyond to.
  static Vector3 Lerp(Vector3 from, Vector3 to, double t) { return from + (to - from) * t; }

  constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  // A zero divisor is not caught here and gives infinities or NaN, so callers check first, as
  // Normalized does.
  constexpr Vector3 operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  Vector3& operator+=(Vector3 other) { return *this = *this + other; }
  Vector3& operator-=(Vector3 other) { return *this = *this - other; }
  // Exact, component by component; a vector holding NaN does not even equal itself.
  constexpr bool operator==(const Vector3&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, Vector3 value) {
  return out << '(' << value.x << ", " << value.y << ", " << value.z << ')';
}

}  // namespace platform
