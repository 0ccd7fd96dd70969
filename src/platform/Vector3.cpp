#include "platform/Vector3.h"

namespace platform {

Vector3 Vector3::Normalized() const {
  const float length = Length();
  return length > 0.0f ? *this / length : Vector3{};
}

// Perpendicular to both inputs: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping them flips
// the sign.
Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

std::ostream& operator<<(std::ostream& out, Vector3 value) {
  return out << '(' << value.x << ", " << value.y << ", " << value.z << ')';
}

}  // namespace platform
