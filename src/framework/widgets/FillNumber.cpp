/*
 * Plays a queue of fades of which the front one alone advances. InitFade appends, OnUpdate moves
 * timer_, tells the value listeners and pops a finished fade. timer_ belongs to the front fade, so
 * it returns to 0 whenever another takes that place.
 */
#include "framework/widgets/FillNumber.h"

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GuardedCall.h"

#include <algorithm>

namespace escape {

void FillNumber::InitFade(float start, float end, float duration) {
  models_.push_back({start, end, duration});
  // A fade queued behind a running one must not restart it.
  if (models_.size() == 1) {
    timer_ = 0;
  }
}

void FillNumber::InitFadeList(const std::vector<FadeNumberModel>& fades) {
  for (const FadeNumberModel& fade : fades) {
    InitFade(fade.Start, fade.End, fade.Duration);
  }
}

void FillNumber::ClearModels() {
  models_.clear();
  RaiseFadeEnded();
}

float FillNumber::Ratio() const {
  if (models_.empty()) {
    return 0;
  }
  // A fade without duration is over as soon as it runs.
  const float duration = models_.front().Duration;
  return duration > 0 ? timer_ / duration : 1.0f;
}

void FillNumber::SetRatio(float ratio) {
  if (!models_.empty()) {
    timer_ = models_.front().Duration * ratio;
  }
}

float FillNumber::Value() const {
  if (models_.empty()) {
    return 0;
  }
  const FadeNumberModel& fade = models_.front();
  // From 10 to 20 over 2 s, a timer of 0.5 gives ratio 0.25 and value 12.5.
  return fade.Start + (fade.End - fade.Start) * std::clamp(Ratio(), 0.0f, 1.0f);
}

void FillNumber::OnUpdate() {
  if (models_.empty()) {
    return;
  }
  timer_ += static_cast<float>(GetEngine().GetClock().DeltaTime());
  const float value = Value();
  // Loops over a copy, so a listener may add or remove listeners.
  for (const auto& listener : std::vector(on_value_changed_)) {
    platform::GuardedCall([&] { listener(value); }, [&] { return Describe() + " value listener"; });
  }
  // Tested again because a listener may have emptied the queue through ClearModels.
  if (!models_.empty() && Ratio() >= 1) {
    timer_ = 0;
    models_.pop_front();
    RaiseFadeEnded();
  }
}

void FillNumber::RaiseFadeEnded() {
  for (const auto& listener : std::vector(on_fade_ended_)) {
    platform::GuardedCall(listener, [&] { return Describe() + " fade end listener"; });
  }
}

}  // namespace escape
