/*
 * Multiplies by the frame time: with a unit axis, speed 100 turns 2 degrees in a 0.02 s frame.
 */
#include "framework/widgets/AutoRotate.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace escape {

void AutoRotate::OnUpdate() {
  GetTransform().Rotate(rotate_axis_ * (rotate_speed_ * GetEngine().GetClock().DeltaTime()),
                        platform::Space::Self);
}

}  // namespace escape
