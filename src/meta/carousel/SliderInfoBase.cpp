/*
 * Moves a pager page with a tween of its local position, either in to the origin or out to the
 * left, and runs the caller's callback when the tween completes. Both directions share one helper,
 * which jumps straight to the target when no tween manager runs. Destroying the page kills the
 * tweens on its transform.
 */
#include "meta/carousel/SliderInfoBase.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace escape {
namespace {

void SlideTo(platform::Transform& transform, platform::Vector3 position, float time,
             std::function<void()> done) {
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (tweens == nullptr) {
    platform::Log::Error("SliderInfoBase: no tween manager runs");
    transform.SetLocalPosition(position);
    // Runs before SlideTo returns, so a caller waiting for the end of the slide still gets its
    // callback.
    done();
    return;
  }
  platform::TransformTweens(*tweens, transform)
      .Move(position, time, platform::Space::Self)
      ->OnComplete(std::move(done));
}

}  // namespace

void SliderInfoBase::Come(float time, std::function<void()> callback) {
  SlideTo(GetTransform(), {0, 0, 0}, time, [callback = std::move(callback)] {
    if (callback) {
      callback();
    }
  });
}

void SliderInfoBase::Go(float width, float time, std::function<void()> callback) {
  platform::Vector3 end = GetTransform().LocalPosition();
  end.x = -width;
  SlideTo(GetTransform(), end, time, [this, callback = std::move(callback)] {
    GetGameObject().SetActive(false);
    if (callback) {
      callback();
    }
  });
}

void SliderInfoBase::OnDestroy() {
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    // The completion set in Go uses this page, so its tween must not outlive it.
    platform::TransformTweens(*tweens, GetTransform()).Kill();
  }
}

}  // namespace escape
