#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

#include <optional>
#include <vector>

namespace platform {

// Stands in for a particle effect: no particles, but its play state follows the data. Emission runs from
// start delay for duration seconds (for ever when looping); particles stay alive for their lifetime after
// emission ends. Time runs with scaled game time. Play and Stop reach child systems too unless asked not to.
class ParticleSystem final : public Component {
 public:
  struct Call {
    enum class Kind { Play, Stop } kind;
    double at_time = 0;
  };

  double Duration() const { return duration_; }
  void SetDuration(double seconds) { duration_ = seconds; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  double StartDelay() const { return start_delay_; }
  void SetStartDelay(double seconds) { start_delay_ = seconds; }
  double StartLifetime() const { return start_lifetime_; }
  void SetStartLifetime(double seconds) { start_lifetime_ = seconds; }
  bool EmissionEnabled() const { return emission_enabled_; }
  void SetEmissionEnabled(bool enabled) { emission_enabled_ = enabled; }
  double RateOverTime() const { return rate_over_time_; }
  void SetRateOverTime(double rate) { rate_over_time_ = rate; }
  Color StartColor() const { return start_color_; }
  void SetStartColor(Color color) { start_color_ = color; }
  bool PlayOnAwake() const { return play_on_awake_; }
  void SetPlayOnAwake(bool play) { play_on_awake_ = play; }

  void Play(bool with_children = true);
  void Stop(bool with_children = true);
  // Emitting now.
  bool IsPlaying() const;
  // Emitting, or particles still alive.
  bool IsAlive() const;
  const std::vector<Call>& Calls() const { return calls_; }

 protected:
  void OnEnable() override;

 private:
  template <typename Action>
  void ForSystems(bool with_children, Action&& action);
  double Now() const;
  void PlaySelf();
  void StopSelf();

  double duration_ = 5;
  bool loop_ = true;
  double start_delay_ = 0;
  double start_lifetime_ = 5;
  bool emission_enabled_ = true;
  double rate_over_time_ = 10;
  Color start_color_{1, 1, 1, 1};
  bool play_on_awake_ = true;
  std::optional<double> played_at_;
  std::optional<double> stopped_at_;
  std::vector<Call> calls_;
};

}  // namespace platform
