/*
 * Plays named animations on independent tracks, each with a current entry, the time since that
 * entry started and a queue. SetAnimation and AddAnimation build entries through MakeEntry, and
 * OnUpdate moves each track on through Advance, which promotes queued entries as their start times
 * pass. The calls that change tracks or the skin are recorded first, so refused animations appear
 * in the record too.
 */
#include "platform/recorders/SkeletonAnimation.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/template/FieldValue.h"

namespace platform {

std::optional<std::string> SkeletonAnimation::SetAnimations(const nlohmann::ordered_json& animations) {
  if (!animations.is_object()) {
    return "animations must be an object";
  }
  std::map<std::string, double, std::less<>> read;
  for (const auto& [name, value] : animations.items()) {
    const std::optional<double> duration = FieldValue::Read<double>(value);
    if (!duration || *duration < 0) {
      return "animation '" + name + "' has a bad duration " + value.dump();
    }
    read[name] = *duration;
  }
  // Swapped in only once all entries are valid; a bad duration leaves the old table untouched.
  durations_ = std::move(read);
  return std::nullopt;
}

void SkeletonAnimation::AddAnimationData(std::string name, double duration) {
  durations_[std::move(name)] = duration;
}

std::optional<double> SkeletonAnimation::AnimationDuration(std::string_view name) const {
  const auto found = durations_.find(name);
  return found != durations_.end() ? std::optional<double>(found->second) : std::nullopt;
}

std::optional<SkeletonAnimation::Entry> SkeletonAnimation::MakeEntry(const std::string& name, bool loop,
                                                                     double delay) const {
  const std::optional<double> duration = AnimationDuration(name);
  if (!duration) {
    Log::Warning(Describe(), ": no animation '", name, "'");
    return std::nullopt;
  }
  // The duration is copied into the entry, so later changes to the table do not affect animations
  // already playing or queued.
  return Entry{name, loop, delay, *duration};
}

bool SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
  calls_.push_back({Call::Kind::Set, track, name, loop});
  std::optional<Entry> entry = MakeEntry(name, loop, 0);
  if (!entry) {
    return false;
  }
  // Assigning a whole new track resets the elapsed time and drops the queue in one step.
  tracks_[track] = Track{std::move(entry), 0, {}};
  return true;
}

bool SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, double delay) {
  calls_.push_back({Call::Kind::Add, track, name, loop});
  std::optional<Entry> entry = MakeEntry(name, loop, delay);
  if (!entry) {
    return false;
  }
  // The track is created only after the name is known to exist, so a refused animation leaves no
  // empty track behind.
  Track& target = tracks_[track];
  // On an idle track the animation starts at once and its delay is not used.
  if (!target.current) {
    target.current = std::move(entry);
    target.elapsed = 0;
  } else {
    target.queue.push_back(std::move(*entry));
  }
  return true;
}

void SkeletonAnimation::ClearTrack(int track) {
  calls_.push_back({Call::Kind::Clear, track, {}, false});
  tracks_.erase(track);
}

void SkeletonAnimation::SetSkin(const std::string& skin) {
  calls_.push_back({Call::Kind::Skin, 0, skin, false});
  skin_ = skin;
}

std::string SkeletonAnimation::CurrentAnimation(int track) const {
  const auto found = tracks_.find(track);
  return found != tracks_.end() && found->second.current ? found->second.current->name : std::string();
}

bool SkeletonAnimation::IsComplete(int track) const {
  const auto found = tracks_.find(track);
  if (found == tracks_.end() || !found->second.current) {
    return false;
  }
  const Track& state = found->second;
  // Queued entries are promoted only in Advance, so a track with a non-empty queue is not complete
  // even if its current animation has run out.
  return !state.current->loop && state.queue.empty() && state.elapsed >= state.current->duration;
}

void SkeletonAnimation::Advance(Track& track, double seconds) {
  track.elapsed += seconds;
  // The loop lets one long update pass through several short entries. With an empty queue the
  // elapsed time just keeps growing and is not wrapped for loops.
  while (track.current && !track.queue.empty()) {
    const Entry& next = track.queue.front();
    // After an animation of 1.2 seconds, a delay of 0.5 starts the next at 0.5, a delay of 0 at
    // 1.2 and a delay of -0.2 at 1.0. A looping animation gives way by the same rule.
    const double starts_at = next.delay > 0 ? next.delay : track.current->duration + next.delay;
    if (track.elapsed < starts_at) {
      return;
    }
    // The overshoot carries over: with a start due at 0.8 and 0.9 elapsed, the next animation
    // begins 0.1 seconds in.
    track.elapsed -= starts_at;
    // The entry must be copied before the erase, which invalidates the reference to the queue's
    // front.
    track.current = next;
    track.queue.erase(track.queue.begin());
  }
}

void SkeletonAnimation::OnUpdate() {
  // One scaled step is shared by all tracks, so they stay in time with each other.
  const double seconds = GetEngine().GetClock().DeltaTime() * time_scale_;
  for (auto& [number, track] : tracks_) {
    Advance(track, seconds);
  }
}

}  // namespace platform
