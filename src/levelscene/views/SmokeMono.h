#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace platform {
class ParticleSystem;
}

namespace escape {

// The puff of a man who stops running: it plays once and its object goes after one second.
class SmokeMono final : public platform::Component {
 public:
  static constexpr double kLifetime = 1.0;

  void PlaySmokeEffect();
  // Runs the callback after delay scaled seconds, while the puff lives.
  void Schedule(float delay, std::function<void()> callback);

  // Found among the children when not set.
  platform::ParticleSystem* _smokeEffect = nullptr;

 private:
  platform::Task PlayThenGo();
  platform::Task After(float delay, std::function<void()> callback);
};

}  // namespace escape
