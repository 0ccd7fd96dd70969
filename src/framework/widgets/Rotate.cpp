/*
 * Keeps its own running angles and writes them whole each frame, so rotation set elsewhere is
 * overwritten.
 */
#include "framework/widgets/Rotate.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace escape {

void Rotate::OnStart() {
  angles_ = GetTransform().EulerAngles();
}

void Rotate::OnUpdate() {
  angles_.y += kDegreesPerSecond * GetEngine().GetClock().DeltaTime();
  GetTransform().SetEulerAngles(angles_);
}

}  // namespace escape
