/*
 * Clears the shared liveness flag on destruction, so handles still holding it read false.
 */
#include "platform/core/Trackable.h"

namespace platform {

Trackable::Trackable() : alive_(std::make_shared<bool>(true)), alive_view_(alive_) {}

Trackable::~Trackable() {
  MarkDead();
}

}  // namespace platform
