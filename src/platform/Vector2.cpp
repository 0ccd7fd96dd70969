#include "platform/Vector2.h"

#include <cmath>

namespace platform {

double Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

std::ostream& operator<<(std::ostream& out, Vector2 value) {
  return out << '(' << value.x << ", " << value.y << ')';
}

}  // namespace platform
