/*
 * Tracks which named state is playing and for how long. Play picks the state and its starting
 * time, OnUpdate adds scaled time, and IsPlaying compares the sum with the clip length when asked.
 * The current state is held by name and looked up again on each query, so changing the table also
 * changes how a running state is judged. Play and Rebind are recorded before anything is checked.
 */
#include "platform/recorders/Animator.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/template/FieldValue.h"

namespace platform {

std::optional<std::string> Animator::SetStates(const nlohmann::ordered_json& states) {
  if (!states.is_object()) {
    return "states must be an object";
  }
  std::map<std::string, AnimatorState, std::less<>> read;
  for (const auto& [name, value] : states.items()) {
    AnimatorState state;
    const nlohmann::ordered_json* length = &value;
    if (value.is_object()) {
      // The value is const, so the key must be known to exist before it is indexed. A loop flag
      // that cannot be read as a bool counts as false.
      state.loop = value.contains("loop") && FieldValue::Read<bool>(value["loop"]).value_or(false);
      // An object without a length is treated like one whose length is null: the state has no
      // clip.
      length = value.contains("length") ? &value["length"] : nullptr;
    }
    if (length != nullptr && !length->is_null()) {
      const std::optional<double> seconds = FieldValue::Read<double>(*length);
      if (!seconds || *seconds < 0) {
        return "state '" + name + "' has a bad length " + length->dump();
      }
      state.clip_length = seconds;
    }
    read[name] = state;
  }
  // The table is replaced only after every entry has been read, so an error leaves the old states
  // in place.
  states_ = std::move(read);
  return std::nullopt;
}

void Animator::AddState(std::string name, AnimatorState state) {
  states_[std::move(name)] = state;
}

bool Animator::HasState(std::string_view name) const {
  return states_.find(name) != states_.end();
}

std::optional<double> Animator::StateLength(std::string_view name) const {
  const auto state = states_.find(name);
  return state != states_.end() ? state->second.clip_length : std::nullopt;
}

void Animator::Play(const std::string& state, int layer, double normalized_time) {
  calls_.push_back({Call::Kind::Play, state, normalized_time});
  const auto found = states_.find(state);
  if (layer != 0 || found == states_.end()) {
    Log::Warning(Describe(), ": no state '", state, "' on layer ", layer);
    return;
  }
  current_ = state;
  // A clip of 2 seconds played from 0.25 starts at 0.5 seconds; a state without a clip starts at
  // 0.
  elapsed_ = normalized_time * found->second.clip_length.value_or(0);
  updated_since_play_ = false;
}

void Animator::Rebind() {
  calls_.push_back({Call::Kind::Rebind, {}, 0});
  current_.clear();
  elapsed_ = 0;
}

bool Animator::IsPlaying() const {
  const auto state = states_.find(current_);
  if (state == states_.end()) {
    return false;
  }
  // Without a clip there is no length to compare, so the state counts as playing from Play until
  // the next OnUpdate.
  if (!state->second.clip_length) {
    return !updated_since_play_;
  }
  return state->second.loop || elapsed_ < *state->second.clip_length;
}

void Animator::OnUpdate() {
  if (current_.empty()) {
    return;
  }
  elapsed_ += GetEngine().GetClock().DeltaTime() * speed_;
  updated_since_play_ = true;
}

}  // namespace platform
