/*
 * Works out the play state from two timestamps, the last effective start and stop, compared with
 * the clock on each query, so no per-frame update is needed. Play and Stop reach the chosen
 * systems through ForSystems, and each system records the call even when its state does not
 * change.
 */
#include "platform/recorders/ParticleSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace platform {

double ParticleSystem::Now() const {
  return GetEngine().GetClock().Time();
}

template <typename Action>
void ParticleSystem::ForSystems(bool with_children, Action&& action) {
  if (!with_children) {
    action(*this);
    return;
  }
  for (ParticleSystem* system : GetGameObject().GetComponentsInChildren<ParticleSystem>()) {
    action(*system);
  }
}

void ParticleSystem::Play(bool with_children) {
  ForSystems(with_children, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(bool with_children) {
  ForSystems(with_children, [](ParticleSystem& system) { system.StopSelf(); });
}

void ParticleSystem::PlaySelf() {
  calls_.push_back({Call::Kind::Play, Now()});
  // Playing a system that is already playing does not restart its time; one that has ended or been
  // stopped starts afresh.
  if (!IsPlaying()) {
    played_at_ = Now();
    stopped_at_.reset();
  }
}

void ParticleSystem::StopSelf() {
  calls_.push_back({Call::Kind::Stop, Now()});
  // A stop after the natural end is not stored.
  if (IsPlaying()) {
    stopped_at_ = Now();
  }
}

bool ParticleSystem::IsPlaying() const {
  if (!played_at_ || stopped_at_) {
    return false;
  }
  // The start delay counts as playing, although nothing is emitted yet.
  return loop_ || Now() < *played_at_ + start_delay_ + duration_;
}

bool ParticleSystem::IsAlive() const {
  if (!played_at_) {
    return false;
  }
  if (IsPlaying()) {
    return true;
  }
  double emission_end = *played_at_ + start_delay_ + duration_;
  if (stopped_at_) {
    // Started at 0 with delay 1 and duration 5, then stopped at 3, emission ends at 3 rather than
    // 6; a lifetime of 5 keeps the system alive until 8.
    emission_end = loop_ ? *stopped_at_ : std::min(*stopped_at_, emission_end);
  }
  // A system stopped within its start delay has emitted nothing, so it is not alive afterwards.
  const bool emitted = emission_enabled_ && emission_end > *played_at_ + start_delay_;
  return emitted && Now() < emission_end + start_lifetime_;
}

void ParticleSystem::OnEnable() {
  if (play_on_awake_) {
    PlaySelf();
  }
}

}  // namespace platform
