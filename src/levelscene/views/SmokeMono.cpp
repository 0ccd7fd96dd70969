/*
 * Plays a particle puff, hides it after its lifetime and destroys the object, all in one task.
 * Callbacks scheduled here run as separate tasks on the same component.
 */
#include "levelscene/views/SmokeMono.h"

#include "platform/core/GameObject.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/task/TaskAwaitables.h"

namespace escape {

void SmokeMono::PlaySmokeEffect() {
  if (_smokeEffect == nullptr) {
    _smokeEffect = GetGameObject().GetComponentInChildren<platform::ParticleSystem>(true);
  }
  StartTask(PlayThenGo());
}

platform::Task SmokeMono::PlayThenGo() {
  platform::GameObject* puff = _smokeEffect != nullptr ? &_smokeEffect->GetGameObject() : nullptr;
  if (puff != nullptr) {
    puff->SetActive(true);
    _smokeEffect->Play();
  }
  // Waited out even without a particle system, so the object still goes.
  co_await platform::WaitSeconds(kLifetime);
  if (puff != nullptr) {
    puff->SetActive(false);
  }
  GetGameObject().Destroy();
}

void SmokeMono::Schedule(float delay, std::function<void()> callback) {
  // If the puff starts at the same moment, a delay of 0.4 fires but 1.5 does not, as the object is
  // gone at 1.
  StartTask(After(delay, std::move(callback)));
}

platform::Task SmokeMono::After(float delay, std::function<void()> callback) {
  co_await platform::WaitSeconds(delay);
  if (callback) {
    callback();
  }
}

}  // namespace escape
