/*
 * Plays tweens and callbacks from one list sorted by time. The building methods place items and
 * extend duration_, and are refused once the sequence has started. Render eases both ends of a
 * step, then walks the list forwards, moving children and running callbacks, or backwards,
 * rewinding children only.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace platform {

Sequence::Sequence() : Tween(EaseType::Linear) {}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
  return Insert(static_cast<float>(duration_), std::move(tween));
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
  return Insert(static_cast<float>(last_tween_time_), std::move(tween));
}

Sequence& Sequence::Insert(float at, std::shared_ptr<Tween> tween) {
  if (!CanChange("insert a tween") || !CanNest(tween.get())) {
    return *this;
  }
  // An endless child would make duration_ infinite and leave no end to append at.
  if (tween->loops_ == kEndless) {
    Log::Warning("tween sequence: a nested tween cannot loop endlessly; it plays once");
    tween->SetLoops(1, tween->loop_type_);
  }
  tween->nested_ = true;
  const double time = std::max(0.0f, at);
  // A child occupies its delay plus all its loops: placed at 2 with delay 1 and two loops of 3
  // seconds, it ends at 9.
  duration_ = std::max(duration_, time + tween->delay_ + tween->FullDuration());
  last_tween_time_ = time;
  Place(time, Item{time, std::move(tween), nullptr});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (CanChange("append an interval")) {
    // Only the end moves, so a later Join still lines up with the last tween.
    duration_ += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  return InsertCallback(static_cast<float>(duration_), std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
  if (!CanChange("insert a callback")) {
    return *this;
  }
  const double time = std::max(0.0f, at);
  duration_ = std::max(duration_, time);
  Place(time, Item{time, nullptr, std::move(callback)});
  return *this;
}

void Sequence::ForEachNested(const std::function<void(const std::shared_ptr<Tween>&)>& visitor) {
  for (const Item& item : items_) {
    if (item.tween && item.tween->IsActive()) {
      visitor(item.tween);
      item.tween->ForEachNested(visitor);
    }
  }
}

bool Sequence::CanChange(const char* operation) const {
  // Rendering walks items_ while callbacks run; an insertion from one of them would invalidate the
  // iterators.
  if (started_ || killed_) {
    Log::Warning("tween sequence: cannot ", operation, ": the sequence has already started or been killed");
    return false;
  }
  return true;
}

bool Sequence::CanNest(const Tween* tween) const {
  const char* reason = nullptr;
  if (tween == nullptr) {
    reason = "no tween given";
  } else if (tween == this) {
    reason = "a sequence cannot hold itself";
  } else if (tween->started_ || tween->killed_ || tween->nested_) {
    reason = "the tween has started, been killed or sits in a sequence";
  }
  if (reason != nullptr) {
    Log::Warning("tween sequence: cannot insert a tween: ", reason);
    return false;
  }
  return true;
}

void Sequence::Place(double at, Item item) {
  // upper_bound finds the place after equal times, so simultaneous items keep the order in which
  // they were added.
  const auto after = std::upper_bound(items_.begin(), items_.end(), at,
                                      [](double time, const Item& placed) { return time < placed.time; });
  items_.insert(after, std::move(item));
}

double Sequence::EaseTime(double time) const {
  if (GetEase().IsLinear() || duration_ <= 0.0) {
    return time;
  }
  // With a duration of 4 and an ease that gives 0.75 at one half, time 2 becomes 3.
  return duration_ * GetEase().Evaluate(static_cast<float>(time / duration_));
}

void Sequence::Render(double from, double to, int, bool from_inclusive) {
  const unsigned generation = Generation();
  const double eased_from = EaseTime(from);
  const double eased_to = EaseTime(to);
  if (eased_to >= eased_from) {
    RenderForward(eased_from, eased_to, from_inclusive, generation);
  } else {
    RenderBackward(eased_to, generation);
  }
}

void Sequence::RenderForward(double from, double to, bool from_inclusive, unsigned generation) {
  for (const Item& item : items_) {
    if (item.time > to) {
      return;
    }
    if (item.tween) {
      const std::shared_ptr<Tween> child = item.tween;
      // A child placed at 2 is sent to 3 when the sequence reaches 5.
      child->Goto(to - item.time);
    } else if (item.time > from || (from_inclusive && item.time == from)) {
      Invoke(item.callback);
    }
    if (Interrupted(generation)) {
      return;
    }
  }
}

void Sequence::RenderBackward(double to, unsigned generation) {
  // Reverse order gives the earlier child the last word when two children drive the same value.
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    if (!item->tween) {
      continue;
    }
    const std::shared_ptr<Tween> child = item->tween;
    const double local = std::max(0.0, to - item->time);
    if (child->started_ && child->position_ > local) {
      child->Goto(local);
    }
    if (Interrupted(generation)) {
      return;
    }
  }
}

void Sequence::Release() {
  std::vector<Item> items;
  items.swap(items_);
  for (const Item& item : items) {
    if (item.tween) {
      item.tween->Kill();
    }
  }
}

}  // namespace platform
