#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double kDegreesToRadians = std::numbers::pi / 180.0;
constexpr double kRadiansToDegrees = 180.0 / std::numbers::pi;

double WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0) {
    wrapped += 360.0;
  }
  // fmod of a value just below 0 can round up to exactly 360.
  return wrapped >= 360.0 ? 0.0 : wrapped;
}

}  // namespace

Quaternion Quaternion::AngleAxis(double degrees, Vector3 axis) {
  const Vector3 unit = axis.Normalized();
  const double half = degrees * kDegreesToRadians * 0.5;
  const double s = std::sin(half);
  return {std::cos(half), unit.x * s, unit.y * s, unit.z * s};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
  return AngleAxis(degrees.y, Vector3::Up()) * AngleAxis(degrees.x, Vector3::Right()) *
         AngleAxis(degrees.z, Vector3::Forward());
}

double Quaternion::Angle(Quaternion a, Quaternion b) {
  const double dot = std::abs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z);
  return 2.0 * std::acos(std::min(1.0, dot)) * kRadiansToDegrees;
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, double t) {
  double dot = from.w * to.w + from.x * to.x + from.y * to.y + from.z * to.z;
  if (dot < 0) {
    to = {-to.w, -to.x, -to.y, -to.z};
    dot = -dot;
  }
  if (dot > 0.9995) {
    // Nearly parallel: a normalised linear blend avoids dividing by a vanishing sine.
    return Quaternion{from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                      from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t}
        .Normalized();
  }
  const double theta = std::acos(dot);
  const double from_weight = std::sin((1 - t) * theta) / std::sin(theta);
  const double to_weight = std::sin(t * theta) / std::sin(theta);
  return {from.w * from_weight + to.w * to_weight, from.x * from_weight + to.x * to_weight,
          from.y * from_weight + to.y * to_weight, from.z * from_weight + to.z * to_weight};
}

Vector3 Quaternion::EulerAngles() const {
  // Rotation matrix entries of Y * X * Z, read back into the three angles. The pitch comes from its sine and
  // cosine together: an arcsine alone loses precision near 90 degrees.
  const double m02 = 2 * (x * z + w * y);
  const double m22 = 1 - 2 * (x * x + y * y);
  const double m12 = 2 * (y * z - w * x);
  const double m10 = 2 * (x * y + w * z);
  const double m11 = 1 - 2 * (x * x + z * z);
  const double cos_pitch = std::sqrt(m10 * m10 + m11 * m11);
  const double pitch = std::atan2(-m12, cos_pitch);
  double yaw = 0;
  double roll = 0;
  if (cos_pitch > 1e-9) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    // Gimbal lock: yaw and roll share one axis; put it all into yaw.
    const double m00 = 1 - 2 * (y * y + z * z);
    const double m20 = 2 * (x * z - w * y);
    yaw = std::atan2(-m20, m00);
  }
  return {WrapDegrees(pitch * kRadiansToDegrees), WrapDegrees(yaw * kRadiansToDegrees),
          WrapDegrees(roll * kRadiansToDegrees)};
}

Quaternion Quaternion::Normalized() const {
  const double length = std::sqrt(w * w + x * x + y * y + z * z);
  if (length <= 0) {
    return Identity();
  }
  return {w / length, x / length, y / length, z / length};
}

Quaternion Quaternion::operator*(const Quaternion& other) const {
  return {w * other.w - x * other.x - y * other.y - z * other.z,
          w * other.x + x * other.w + y * other.z - z * other.y,
          w * other.y - x * other.z + y * other.w + z * other.x,
          w * other.z + x * other.y - y * other.x + z * other.w};
}

Vector3 Quaternion::operator*(Vector3 point) const {
  // v' = v + 2w(u x v) + 2u x (u x v), with u the vector part.
  const Vector3 u{x, y, z};
  const Vector3 t = Vector3::Cross(u, point) * 2.0;
  return point + t * w + Vector3::Cross(u, t);
}

std::ostream& operator<<(std::ostream& out, const Quaternion& value) {
  return out << '(' << value.w << "; " << value.x << ", " << value.y << ", " << value.z << ')';
}

}  // namespace platform
