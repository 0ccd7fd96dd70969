/*
 * Moves a tween along its time line and reports progress through callbacks. GotoPosition does the
 * work: it waits out the delay, starts the tween, turns the change of time into Render calls
 * through RenderMove and then runs the progress callbacks. position_ includes the delay, while
 * time_ does not. Callbacks may move or kill the tween, so Interrupted is checked after such
 * steps, and BusyGuard postpones the release that Finish asks for.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace platform {
namespace {

// Loop indices of endless tweens stay far from integer overflow.
constexpr double kMaxLoopIndex = 1.0e9;

// Times this close to the end count as the end, so sums of float durations still complete.
double SnapTolerance(double full) {
  // A length of 0.3 gives 0.000001, a length of 100 gives 0.0001.
  return 1.0e-6 * std::max(1.0, full);
}

}  // namespace

// Defers the release of getters, setters and nested tweens until no call of this tween is on the stack.
class Tween::BusyGuard {
 public:
  explicit BusyGuard(Tween& tween) : tween_(tween) { ++tween_.busy_depth_; }
  ~BusyGuard() {
    // Guards nest, since Kill and Advance call GotoPosition, which has its own; only the outermost
    // one releases.
    if (--tween_.busy_depth_ == 0 && tween_.release_pending_) {
      tween_.ReleaseAll();
    }
  }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

 private:
  Tween& tween_;
};

Tween& Tween::SetId(TweenId id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
  target_ = std::move(target);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (loops != kEndless && loops < 1) {
    Log::Warning("tween: loop count ", loops, " is not allowed, playing once");
    loops = 1;
  }
  loops_ = loops;
  loop_type_ = type;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = std::move(ease);
  return *this;
}

Tween& Tween::SetClock(TweenClock clock) {
  clock_ = clock;
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  on_start_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  on_update_ = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
  on_step_complete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  on_complete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(Callback callback) {
  on_kill_ = std::move(callback);
  return *this;
}

float Tween::Duration(bool include_loops) const {
  return static_cast<float>(include_loops ? FullDuration() : LoopDuration());
}

double Tween::FullDuration() const {
  const double loop = LoopDuration();
  // Tested before the endless case, so endless repeats of nothing last 0 and not infinity.
  if (loop <= 0.0) {
    return 0.0;
  }
  if (loops_ == kEndless) {
    return std::numeric_limits<double>::infinity();
  }
  return loop * loops_;
}

float Tween::Elapsed(bool include_loops) const {
  if (include_loops || LoopDuration() <= 0.0) {
    return static_cast<float>(time_);
  }
  // With loops of 2 seconds, time 5 is 1 second into its loop.
  return static_cast<float>(std::clamp(time_ - LoopOf(time_) * LoopDuration(), 0.0, LoopDuration()));
}

float Tween::Remaining() const {
  // With delay 2, length 3 and position 1, 1 second of delay and 3 of play remain, so 4.
  const double delay_left = std::max(0.0, delay_ - position_);
  return static_cast<float>(delay_left + FullDuration() - time_);
}

void Tween::Kill(bool complete) {
  if (killed_) {
    return;
  }
  BusyGuard guard(*this);
  // An endless tween has no end to jump to and is killed where it stands.
  if (complete && std::isfinite(FullDuration())) {
    GotoPosition(delay_ + FullDuration(), true);
    if (killed_) {
      return;
    }
  }
  Finish(complete);
}

void Tween::Advance(double seconds) {
  if (killed_) {
    return;
  }
  BusyGuard guard(*this);
  GotoPosition(position_ + seconds, false);
  // Only Advance ends a completed tween. GotoPosition leaves it alive, so a sequence can rewind
  // its children and play them again.
  if (!killed_ && complete_) {
    Finish(true);
  }
}

void Tween::ForEachNested(const std::function<void(const std::shared_ptr<Tween>&)>&) {}

void Tween::GotoPosition(double position, bool to_end) {
  if (killed_) {
    return;
  }
  BusyGuard guard(*this);
  // A callback that moves this tween again raises generation_, which tells the outer move that its
  // number is outdated.
  const unsigned generation = ++generation_;
  if (target_.IsSet() && !target_.IsAlive()) {
    Finish(false);
    return;
  }
  position_ = std::max(0.0, position);
  if (!started_) {
    if (position_ < delay_ && !to_end) {
      return;
    }
    // Set ahead of the callbacks, so a move made inside on_start_ does not begin the tween twice.
    started_ = true;
    Begin();
    Invoke(on_start_);
    if (Interrupted(generation)) {
      return;
    }
  }
  if (LoopDuration() <= 0.0) {
    RenderZeroLength(generation);
    return;
  }
  const double full = FullDuration();
  double new_time = std::clamp(position_ - delay_, 0.0, full);
  if (to_end || (std::isfinite(full) && full - new_time <= SnapTolerance(full))) {
    new_time = full;
  }
  const double old_time = time_;
  const bool first = !rendered_;
  // The first render goes ahead even at time 0, where old and new time are equal.
  if (!first && new_time == old_time) {
    return;
  }
  time_ = new_time;
  rendered_ = true;
  RenderMove(old_time, new_time, first, generation);
  if (Interrupted(generation)) {
    return;
  }
  RunProgressCallbacks(new_time, generation);
}

void Tween::RunProgressCallbacks(double new_time, unsigned generation) {
  Invoke(on_update_);
  if (Interrupted(generation)) {
    return;
  }
  const int old_done = completed_loops_;
  // Moving back lowers the count without callbacks, so those loops are reported again when passed
  // again.
  completed_loops_ = CompletedLoopsAt(new_time);
  for (int loop = old_done; loop < completed_loops_; ++loop) {
    Invoke(on_step_complete_);
    if (Interrupted(generation)) {
      return;
    }
  }
  const bool was_complete = complete_;
  // Falls back to false when the tween leaves its end, which lets on_complete_ run on the next
  // arrival.
  complete_ = new_time >= FullDuration();
  if (complete_ && !was_complete) {
    Invoke(on_complete_);
  }
}

void Tween::RenderZeroLength(unsigned generation) {
  if (position_ < delay_) {
    // A sequence rewound past this tween: it plays again when the sequence passes it next time.
    complete_ = false;
    completed_loops_ = 0;
    return;
  }
  if (complete_) {
    return;
  }
  rendered_ = true;
  Render(0.0, 0.0, 0, true);
  if (Interrupted(generation)) {
    return;
  }
  RunProgressCallbacks(0.0, generation);
}

void Tween::RenderMove(double old_time, double new_time, bool first, unsigned generation) {
  const double loop_length = LoopDuration();
  const int new_loop = LoopOf(new_time);
  // Taking the end from LoopEndContent keeps rounding in ContentTime from leaving the final value
  // slightly short.
  const double to = new_time >= FullDuration() ? LoopEndContent(new_loop) : ContentTime(new_loop, new_time);
  const int old_loop = first ? 0 : LoopOf(old_time);
  const double from = first ? 0.0 : ContentTime(old_loop, old_time);
  if (new_loop <= old_loop) {
    Render(from, to, new_loop, first);
    return;
  }
  // With length 2, a step from 1.5 to 2.5 renders 1.5 to 2, then 2 to 0, then 0 to 0.5. Yoyo
  // renders 1.5 to 2, then 2 to 1.5. Whole loops skipped in between are not rendered.
  Render(from, LoopEndContent(old_loop), old_loop, first);
  if (Interrupted(generation)) {
    return;
  }
  const double loop_start = ContentTime(new_loop, new_loop * loop_length);
  if (loop_type_ != LoopType::Yoyo) {
    // Back to the start without passing anything, so nested tweens and callbacks play again.
    Render(loop_length, 0.0, new_loop, false);
    if (Interrupted(generation)) {
      return;
    }
  }
  // A loop that starts at 0 includes that instant, so a sequence's callback at 0 runs again.
  Render(loop_start, to, new_loop, loop_start == 0.0);
}

int Tween::LoopOf(double time) const {
  const double loop_length = LoopDuration();
  if (loop_length <= 0.0) {
    return 0;
  }
  // Capped before the cast, because converting a double beyond the range of int is undefined.
  int loop = static_cast<int>(std::min(std::floor(time / loop_length), kMaxLoopIndex));
  if (loops_ != kEndless) {
    // The final instant belongs to the last loop: three loops of 2 seconds at time 6 give index 2.
    loop = std::min(loop, loops_ - 1);
  }
  return std::max(loop, 0);
}

double Tween::ContentTime(int loop, double time) const {
  const double loop_length = LoopDuration();
  const double local = std::clamp(time - loop * loop_length, 0.0, loop_length);
  const bool mirrored = loop_type_ == LoopType::Yoyo && loop % 2 == 1;
  // With length 4, time 5 is 1 second into loop 1, which Yoyo mirrors to 3.
  return mirrored ? loop_length - local : local;
}

double Tween::LoopEndContent(int loop) const {
  const bool mirrored = loop_type_ == LoopType::Yoyo && loop % 2 == 1;
  return mirrored ? 0.0 : LoopDuration();
}

int Tween::CompletedLoopsAt(double time) const {
  // A tween without length finishes all its loops at once; an endless one counts as a single loop.
  if (LoopDuration() <= 0.0 || time >= FullDuration()) {
    return loops_ == kEndless ? 1 : loops_;
  }
  return LoopOf(time);
}

void Tween::Finish(bool run_kill_callback) {
  // Set before on_kill_ runs, so a Kill from inside that callback returns at once.
  killed_ = true;
  if (run_kill_callback) {
    Invoke(on_kill_);
  }
  if (busy_depth_ > 0) {
    release_pending_ = true;
  } else {
    ReleaseAll();
  }
}

void Tween::ReleaseAll() {
  release_pending_ = false;
  on_start_ = nullptr;
  on_update_ = nullptr;
  on_step_complete_ = nullptr;
  on_complete_ = nullptr;
  on_kill_ = nullptr;
  target_ = TweenTarget(target_.Identity(), nullptr);
  Release();
}

void Tween::Invoke(const Callback& callback) {
  if (!callback) {
    return;
  }
  // The copy keeps the function alive if the callback replaces the member it came from.
  const Callback copy = callback;
  try {
    copy();
  } catch (const std::exception& error) {
    Log::Error("tween callback failed: ", error.what());
  } catch (...) {
    Log::Error("tween callback failed with an unknown error");
  }
}

}  // namespace platform
