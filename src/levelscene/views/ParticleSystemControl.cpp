/*
 * Starts an object's particle systems on request and, when asked, has the object destroyed after a
 * wait. That wait is counted from OnStart, not from Play.
 */
#include "levelscene/views/ParticleSystemControl.h"

#include "framework/widgets/ParticleSystemExtend.h"
#include "platform/core/GameObject.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/task/TaskAwaitables.h"

namespace escape {

void ParticleSystemControl::OnStart() {
  if (bDestroySelf) {
    StartTask(DestroyAfterPlaying());
  }
}

platform::Task ParticleSystemControl::DestroyAfterPlaying() {
  const float duration = ParticleSystemExtend::GetParticleDuration(GetGameObject(), true, false, false);
  // With no duration to wait for, the object is destroyed straight away.
  if (duration > 0) {
    co_await platform::WaitSeconds(duration);
  }
  GetGameObject().Destroy();
}

void ParticleSystemControl::Play() {
  if (auto* own = GetGameObject().GetComponent<platform::ParticleSystem>()) {
    own->Play();
    return;
  }
  // Reached only when the object has no system of its own.
  for (platform::ParticleSystem* system :
       GetGameObject().GetComponentsInChildren<platform::ParticleSystem>()) {
    system->Play(false);
  }
}

}  // namespace escape
