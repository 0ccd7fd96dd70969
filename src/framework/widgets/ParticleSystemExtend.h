#pragma once

namespace platform {
class GameObject;
class ParticleSystem;
}  // namespace platform

namespace escape {

// How long particle effects play, in seconds, from their data; -1 for "for ever" or "no effect here".
class ParticleSystemExtend {
 public:
  // 0 with emission off; -1 when it loops and allow_loop is false; start delay + lifetime without a rate;
  // otherwise start delay + the longer of duration and lifetime.
  static float GetDuration(const platform::ParticleSystem& system, bool allow_loop);
  // The object's own system, or with include_children the longest over it and its descendants (inactive
  // ones only with include_inactive); -1 when there is none.
  static float GetParticleDuration(const platform::GameObject& object, bool include_children,
                                   bool include_inactive, bool allow_loop);
};

}  // namespace escape
