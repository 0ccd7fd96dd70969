#pragma once

#include "platform/math/Vector3.h"

#include <ostream>

namespace platform {

// Unit quaternion for rotations. Euler angles are degrees, applied as roll about Z, then pitch about X,
// then yaw about Y (so Y(yaw) * X(pitch) * Z(roll)); angles read back lie in [0, 360).
struct Quaternion {
  double w = 1;
  double x = 0;
  double y = 0;
  double z = 0;

  static constexpr Quaternion Identity() { return {}; }
  static Quaternion AngleAxis(double degrees, Vector3 axis);
  static Quaternion Euler(Vector3 degrees);
  static Quaternion Euler(double x_degrees, double y_degrees, double z_degrees) {
    return Euler(Vector3{x_degrees, y_degrees, z_degrees});
  }
  // Angle in degrees between two rotations, 0..180.
  static double Angle(Quaternion a, Quaternion b);
  // Spherical interpolation along the shorter arc.
  static Quaternion Slerp(Quaternion from, Quaternion to, double t);

  Vector3 EulerAngles() const;
  Quaternion Inverse() const { return {w, -x, -y, -z}; }
  Quaternion Normalized() const;

  Quaternion operator*(const Quaternion& other) const;
  Vector3 operator*(Vector3 point) const;
  constexpr bool operator==(const Quaternion&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Quaternion& value);

}  // namespace platform
