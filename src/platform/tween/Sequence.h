#pragma once

#include "platform/tween/Tween.h"

#include <memory>
#include <vector>

namespace platform {

// Tweens and callbacks placed on one time line and played as one tween (linear unless eased). A tween
// added here is played by the sequence only, following the sequence's clock. Nothing can be added once
// the sequence has started, nor a tween that has started, has been killed or sits in another sequence.
class Sequence final : public Tween {
 public:
  Sequence();

  // At the current end.
  Sequence& Append(std::shared_ptr<Tween> tween);
  // At the time of the tween added last (0 when none).
  Sequence& Join(std::shared_ptr<Tween> tween);
  Sequence& Insert(float at, std::shared_ptr<Tween> tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float at, Callback callback);

  void ForEachNested(const std::function<void(const std::shared_ptr<Tween>&)>& visitor) override;

 protected:
  double LoopDuration() const override { return duration_; }
  void Render(double from, double to, int loop, bool from_inclusive) override;
  void Release() override;

 private:
  struct Item {
    double time;
    std::shared_ptr<Tween> tween;  // null for a callback
    Callback callback;
  };

  bool CanChange(const char* operation) const;
  bool CanNest(const Tween* tween) const;
  void Place(double at, Item item);
  double EaseTime(double time) const;
  void RenderForward(double from, double to, bool from_inclusive, unsigned generation);
  void RenderBackward(double to, unsigned generation);

  std::vector<Item> items_;
  double duration_ = 0.0;
  double last_tween_time_ = 0.0;
};

}  // namespace platform
