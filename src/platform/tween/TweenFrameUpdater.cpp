/*
 * Forwards each engine frame to the tween manager; the argument order matters, since Update takes
 * two doubles, scaled first, and a swap would still compile.
 */
#include "platform/tween/TweenFrameUpdater.h"

#include "platform/core/Engine.h"
#include "platform/tween/TweenManager.h"

namespace platform {

TweenFrameUpdater::TweenFrameUpdater(Engine& engine, TweenManager& tweens)
    : engine_(engine), tweens_(tweens) {
  engine_.AddUpdater(FramePhase::Tweens, *this);
}

TweenFrameUpdater::~TweenFrameUpdater() {
  engine_.RemoveUpdater(*this);
}

void TweenFrameUpdater::FrameUpdate(const Clock& clock) {
  tweens_.Update(clock.DeltaTime(), clock.UnscaledDeltaTime());
}

}  // namespace platform
