#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/task/TaskHandle.h"

namespace platform {
class ParticleSystem;
}

namespace escape {

// The marker light of a multi-man group: a loop while the group waits, a last flare when it goes.
class MultiLightMono final : public platform::Component {
 public:
  static constexpr double kDisappearRealSeconds = 5.0;

  void PlayLoopEffect();
  // The callback runs once the flare has played for five real seconds; a later call replaces a pending one.
  void PlayDisappearEffect(std::function<void()> on_done);
  void CloseAllEffects();

  std::vector<platform::ParticleSystem*> _loopEffects;
  std::vector<platform::ParticleSystem*> _disappearEffects;

 private:
  static void PlayAll(const std::vector<platform::ParticleSystem*>& systems);
  platform::Task CloseLater(std::function<void()> on_done);

  platform::TaskHandle delay_;
};

}  // namespace escape
