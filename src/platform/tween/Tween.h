#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/TweenId.h"
#include "platform/tween/TweenTarget.h"

#include <functional>
#include <memory>

namespace platform {

enum class LoopType {
  Restart,      // every loop plays from the start again
  Yoyo,         // odd loops play backwards
  Incremental,  // every loop continues from where the previous one ended
};

// Which clock advances a tween that the manager runs directly: scaled game time or real time.
enum class TweenClock { Scaled, Real };

// One animation run by the TweenManager, directly or nested in a Sequence. Times are in seconds of the
// tween's clock; positions count from its creation, delay included.
//
// Callbacks run in this order within an update: start (once, when the delay has passed), update, step
// complete (once per finished loop), complete. A tween that the manager runs directly is removed when it
// completes and then calls OnKill. Killing without completing calls nothing and drops every callback;
// killing with completing jumps to the end state first, running the callbacks passed on the way, then
// OnKill. A tween whose target has died stops without calling anything. Callbacks may kill this or any
// other tween and start new ones; an exception from a callback is logged and the tween goes on.
class Tween {
 public:
  using Callback = std::function<void()>;
  static constexpr int kEndless = -1;

  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween() = default;

  Tween& SetId(TweenId id);
  Tween& SetTarget(TweenTarget target);
  Tween& SetDelay(float seconds);
  // loops >= 1, or kEndless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetEase(Ease ease);
  // Only a tween that the manager runs directly follows its own clock; a nested one follows its sequence.
  Tween& SetClock(TweenClock clock);
  Tween& OnStart(Callback callback);
  Tween& OnUpdate(Callback callback);
  Tween& OnStepComplete(Callback callback);
  Tween& OnComplete(Callback callback);
  Tween& OnKill(Callback callback);

  const TweenId& Id() const { return id_; }
  const TweenTarget& Target() const { return target_; }
  TweenClock Clock() const { return clock_; }
  float Delay() const { return delay_; }
  // Without the delay; infinity with endless loops.
  float Duration(bool include_loops = true) const;
  // Time played since the delay ended; without loops, the time into the current loop.
  float Elapsed(bool include_loops = true) const;
  // The delay still to wait plus Duration() minus Elapsed().
  float Remaining() const;
  int CompletedLoops() const { return completed_loops_; }
  // True until the tween is killed or, when the manager runs it directly, has completed.
  bool IsActive() const { return !killed_; }
  // Active, past its delay and not yet complete.
  bool IsPlaying() const { return !killed_ && started_ && !complete_; }
  bool IsComplete() const { return complete_; }
  bool IsNested() const { return nested_; }

  // An endless tween cannot reach its end: completing it only calls OnKill.
  void Kill(bool complete = false);

  // Run by the manager for a tween it runs directly: moves it on and removes it once complete.
  void Advance(double seconds);
  // Moves the tween to a position (seconds since creation, delay included), forwards or backwards.
  void Goto(double position) { GotoPosition(position, false); }
  // Calls the visitor on every active tween nested in this one, outermost first.
  virtual void ForEachNested(const std::function<void(const std::shared_ptr<Tween>&)>& visitor);

 protected:
  explicit Tween(Ease ease) : ease_(ease) {}

  // Seconds of one loop.
  virtual double LoopDuration() const = 0;
  // Runs once, when the delay has passed for the first time: start values are read here.
  virtual void Begin() {}
  // Shows the content between two times within one loop (seconds, already mirrored for yoyo loops), in
  // the direction from -> to. from_inclusive: things placed exactly at `from` are passed as well.
  virtual void Render(double from, double to, int loop, bool from_inclusive) = 0;
  // Drops getters, setters and nested tweens once the tween is over.
  virtual void Release() {}

  const Ease& GetEase() const { return ease_; }
  LoopType Loop() const { return loop_type_; }
  unsigned Generation() const { return generation_; }
  // True when a callback has killed or moved this tween since `generation`.
  bool Interrupted(unsigned generation) const { return killed_ || generation_ != generation; }
  // Runs a callback, logging what it throws; the copy keeps it alive if it replaces itself.
  static void Invoke(const Callback& callback);

 private:
  friend class Sequence;
  class BusyGuard;

  void GotoPosition(double position, bool to_end);
  double FullDuration() const;
  int LoopOf(double time) const;
  double ContentTime(int loop, double time) const;
  double LoopEndContent(int loop) const;
  int CompletedLoopsAt(double time) const;
  void RenderMove(double old_time, double new_time, bool first, unsigned generation);
  void RenderZeroLength(unsigned generation);
  void RunProgressCallbacks(double new_time, unsigned generation);
  void Finish(bool run_kill_callback);
  void ReleaseAll();

  TweenId id_;
  TweenTarget target_;
  Ease ease_;
  TweenClock clock_ = TweenClock::Scaled;
  float delay_ = 0.0f;
  int loops_ = 1;
  LoopType loop_type_ = LoopType::Restart;
  Callback on_start_;
  Callback on_update_;
  Callback on_step_complete_;
  Callback on_complete_;
  Callback on_kill_;

  // Doubles: a long countdown accumulates many small frame steps.
  double position_ = 0.0;
  double time_ = 0.0;
  int completed_loops_ = 0;
  bool started_ = false;
  bool rendered_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool nested_ = false;
  int busy_depth_ = 0;
  bool release_pending_ = false;
  unsigned generation_ = 0;
};

}  // namespace platform
