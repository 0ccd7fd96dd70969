#pragma once

#include "platform/core/Component.h"
#include "platform/recorders/AnimatorState.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Stands in for a state-machine animator: nothing moves, but the state played, its time and its end follow
// the data. Only layer 0 exists. Time runs with scaled game time × speed; a state that does not loop ends
// once its clip length has passed, a state without a clip ends on the next update.
class Animator final : public Component {
 public:
  struct Call {
    enum class Kind { Play, Rebind } kind;
    std::string state;
    double normalized_time = 0;
  };

  // {"Open": 0.3, "Idle": {"length": 1, "loop": true}, "Empty": null}; replaces the states. Returns what was
  // wrong, or nothing.
  std::optional<std::string> SetStates(const nlohmann::ordered_json& states);
  void AddState(std::string name, AnimatorState state);
  bool HasState(std::string_view name) const;
  // Nothing for an unknown state or one without a clip.
  std::optional<double> StateLength(std::string_view name) const;

  // Starts the state at a fraction of its length. An unknown state or another layer is recorded, logged and
  // changes nothing.
  void Play(const std::string& state, int layer = 0, double normalized_time = 0);
  // Back to no state, as after a fresh start.
  void Rebind();
  double Speed() const { return speed_; }
  void SetSpeed(double speed) { speed_ = speed; }

  // Empty when none.
  const std::string& CurrentState() const { return current_; }
  double CurrentStateTime() const { return elapsed_; }
  bool IsPlaying() const;
  const std::vector<Call>& Calls() const { return calls_; }

 protected:
  void OnUpdate() override;

 private:
  std::map<std::string, AnimatorState, std::less<>> states_;
  std::string current_;
  double elapsed_ = 0;
  bool updated_since_play_ = false;
  double speed_ = 1;
  std::vector<Call> calls_;
};

}  // namespace platform
