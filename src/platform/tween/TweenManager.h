#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/IntTweenDriver.h"
#include "platform/tween/RotationTweenDriver.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakeTweenDriver.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/ValueTweenDriver.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <type_traits>
#include <vector>

namespace platform {

// Runs every tween. A tween made here starts on the next Update and is removed once complete or killed;
// callers may keep the returned pointer to configure, query or kill it. Tweens made during an Update
// start on the following one. Current() is the most recently made manager still alive, for code that has
// no manager at hand.
class TweenManager {
 public:
  static constexpr int kDefaultTweenCapacity = 200;
  static constexpr int kDefaultSequenceCapacity = 50;

  TweenManager();
  static TweenManager* Current();
  // Kills what still runs, without callbacks, so that callbacks holding their own tween are let go.
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Room kept for tweens and sequences running at once; more still run, the room grows with a log line.
  void SetCapacity(int tweens, int sequences);
  int TweenCapacity() const { return tween_capacity_; }
  int SequenceCapacity() const { return sequence_capacity_; }

  // A float, double, Vector2, Vector3 or Color from the getter's value at the start to `end`.
  template <typename Value>
  std::shared_ptr<Tweener> To(std::function<Value()> getter, std::function<void(Value)> setter,
                              std::type_identity_t<Value> end, float duration);
  // Only the alpha moves; the colour channels are read again at every update.
  std::shared_ptr<Tweener> ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter,
                                   double alpha, float duration);
  std::shared_ptr<Tweener> ToInt(std::function<int()> getter, std::function<void(int)> setter, int end,
                                 float duration, IntDelivery delivery = IntDelivery::EveryUpdate);
  // From the getter's position through the waypoints; a quadratic Bezier takes the control and end points.
  std::shared_ptr<Tweener> ToPath(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                  std::vector<Vector3> waypoints, float duration, PathType type,
                                  int resolution = 10);
  std::shared_ptr<Tweener> ToRotation(std::function<Quaternion()> getter,
                                      std::function<void(Quaternion)> setter, Vector3 end_degrees,
                                      float duration, RotateMode mode);
  std::shared_ptr<Tweener> Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                 float duration, ShakeSettings settings);
  // Calls back once `delay` seconds have passed.
  std::shared_ptr<Tweener> DelayedCall(float delay, Tween::Callback callback);
  std::shared_ptr<Sequence> CreateSequence();

  // Kills every tween with the id or the target, nested ones included; returns how many were killed.
  int Kill(const TweenId& id, bool complete = false);
  int KillTarget(const void* target_identity, bool complete = false);
  void KillAll(bool complete = false);
  // Tweens run directly (not nested) and still active.
  int ActiveCount() const;

  // Moves every running tween on by the delta of its clock, in seconds.
  void Update(double scaled_delta, double real_delta);

 private:
  std::shared_ptr<Tweener> AddTweener(std::unique_ptr<TweenDriver> driver, float duration);
  void Add(const std::shared_ptr<Tween>& tween);
  int KillMatching(const std::function<bool(const Tween&)>& matches, bool complete);
  void GrowIfFull(int running, int& capacity, const char* kind);
  void RemoveFinished();

  std::vector<std::shared_ptr<Tween>> running_;
  std::vector<std::shared_ptr<Tween>> added_while_updating_;
  bool updating_ = false;
  // Tweens and sequences listed to run directly, counted against the capacities.
  int tweens_listed_ = 0;
  int sequences_listed_ = 0;
  int tween_capacity_ = kDefaultTweenCapacity;
  int sequence_capacity_ = kDefaultSequenceCapacity;
  std::mt19937 shake_seeds_;
};

template <typename Value>
std::shared_ptr<Tweener> TweenManager::To(std::function<Value()> getter, std::function<void(Value)> setter,
                                          std::type_identity_t<Value> end, float duration) {
  return AddTweener(std::make_unique<ValueTweenDriver<Value>>(std::move(getter), std::move(setter), end),
                    duration);
}

}  // namespace platform
