/*
 * Switches two sets of particle systems, closing both before either is played so that the loop and
 * the flare do not overlap. The flare also starts a task that closes everything after the wait and
 * then reports to the caller.
 */
#include "levelscene/views/MultiLightMono.h"

#include "platform/core/GameObject.h"
#include "platform/recorders/ParticleSystem.h"
#include "platform/task/TaskAwaitables.h"

namespace escape {

void MultiLightMono::PlayAll(const std::vector<platform::ParticleSystem*>& systems) {
  for (platform::ParticleSystem* system : systems) {
    system->GetGameObject().SetActive(true);
    system->Play();
  }
}

void MultiLightMono::PlayLoopEffect() {
  CloseAllEffects();
  PlayAll(_loopEffects);
}

void MultiLightMono::PlayDisappearEffect(std::function<void()> on_done) {
  CloseAllEffects();
  PlayAll(_disappearEffects);
  // Stopping the old task first keeps its callback from running and from cutting the new flare
  // short.
  delay_.Stop();
  delay_ = StartTask(CloseLater(std::move(on_done)));
}

platform::Task MultiLightMono::CloseLater(std::function<void()> on_done) {
  co_await platform::WaitRealSeconds(kDisappearRealSeconds);
  CloseAllEffects();
  if (on_done) {
    on_done();
  }
}

void MultiLightMono::CloseAllEffects() {
  for (const auto* systems : {&_loopEffects, &_disappearEffects}) {
    for (platform::ParticleSystem* system : *systems) {
      system->GetGameObject().SetActive(false);
    }
  }
}

}  // namespace escape
