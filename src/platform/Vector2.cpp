/*
 * Prints a Vector2 as text, for example (1, 2.5).
 */
#include "platform/Vector2.h"

namespace platform {

std::ostream& operator<<(std::ostream& out, Vector2 value) {
  return out << '(' << value.x << ", " << value.y << ')';
}

}  // namespace platform
