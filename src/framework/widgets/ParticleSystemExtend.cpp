/*
 * Reckons playing time from a system's settings; for a whole hierarchy it takes the largest of the
 * single results.
 */
#include "framework/widgets/ParticleSystemExtend.h"

#include "platform/core/GameObject.h"
#include "platform/recorders/ParticleSystem.h"

#include <algorithm>

namespace escape {

float ParticleSystemExtend::GetDuration(const platform::ParticleSystem& system, bool allow_loop) {
  if (!system.EmissionEnabled()) {
    return 0;
  }
  // Tested after emission, so a looping system that emits nothing gives 0, not -1.
  if (system.Loop() && !allow_loop) {
    return -1;
  }
  const double delay_and_life = system.StartDelay() + system.StartLifetime();
  if (system.RateOverTime() <= 0) {
    return static_cast<float>(delay_and_life);
  }
  // Delay 0.5, duration 2 and lifetime 3 give 3.5.
  return static_cast<float>(system.StartDelay() + std::max(system.Duration(), system.StartLifetime()));
}

float ParticleSystemExtend::GetParticleDuration(const platform::GameObject& object, bool include_children,
                                                bool include_inactive, bool allow_loop) {
  if (!include_children) {
    const platform::ParticleSystem* own = object.GetComponent<platform::ParticleSystem>();
    return own != nullptr ? GetDuration(*own, allow_loop) : -1;
  }
  // Starting at -1 lets a finite effect outweigh a looping one: results -1 and 2 give 2.
  float longest = -1;
  for (const platform::ParticleSystem* system :
       object.GetComponentsInChildren<platform::ParticleSystem>(include_inactive)) {
    longest = std::max(longest, GetDuration(*system, allow_loop));
  }
  return longest;
}

}  // namespace escape
