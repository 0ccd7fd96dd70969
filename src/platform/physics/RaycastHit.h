/*
 * Carries the result of a ray query; the collider is a plain pointer that the hit does not own.
 */
#pragma once

#include "platform/math/Vector3.h"

namespace platform {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  double distance = 0;
};

}  // namespace platform
