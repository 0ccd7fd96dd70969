#pragma once

#include "platform/core/Component.h"

#include <deque>
#include <functional>
#include <vector>

namespace escape {

// One queued fade of FillNumber: from Start to End over Duration seconds.
struct FadeNumberModel {
  float Start = 0;
  float End = 0;
  float Duration = 0;
};

// Animates a number through queued fades, one after another, on scaled game time: every frame with a fade
// queued, OnValueChanged hears Value; a fade that reaches its end leaves the queue and OnFadeEnded runs, and
// the next fade starts on the next frame. A fade of no duration ends in its first frame at its end value.
class FillNumber final : public platform::Component {
 public:
  std::vector<std::function<void(float)>>& OnValueChanged() { return on_value_changed_; }
  std::vector<std::function<void()>>& OnFadeEnded() { return on_fade_ended_; }

  void InitFade(float start, float end, float duration);
  void InitFadeList(const std::vector<FadeNumberModel>& fades);
  // Empties the queue and runs OnFadeEnded.
  void ClearModels();

  // Timer / duration of the current fade; 0 without one.
  float Ratio() const;
  // Sets the timer to duration × ratio; nothing without a fade.
  void SetRatio(float ratio);
  // Start + (End − Start) × Ratio clamped to [0, 1]; 0 without a fade.
  float Value() const;
  std::size_t QueuedCount() const { return models_.size(); }

 protected:
  void OnUpdate() override;

 private:
  void RaiseFadeEnded();

  std::deque<FadeNumberModel> models_;
  float timer_ = 0;
  std::vector<std::function<void(float)>> on_value_changed_;
  std::vector<std::function<void()>> on_fade_ended_;
};

}  // namespace escape
