/*
 * Keeps the listed tweens and advances each one by the delta of its clock, once per Update. The
 * factory methods wrap a driver in a tween and end in Add, which lists it in running_ or, during
 * an Update, in added_while_updating_. A killed tween stays listed until RemoveFinished runs at
 * the end of an Update, so callbacks can start and kill tweens while the loop goes over running_.
 * The capacities limit nothing: they size the reserve and decide when growth is logged.
 */
#include "platform/tween/TweenManager.h"

#include "platform/core/Log.h"
#include "platform/tween/PathTweenDriver.h"

#include <algorithm>
#include <exception>

namespace platform {
namespace {

// Live managers in the order made; the last is Current().
std::vector<TweenManager*>& LiveManagers() {
  // Built before the first manager's constructor finishes, so even a manager with static lifetime
  // is destroyed before this list.
  static std::vector<TweenManager*> managers;
  return managers;
}

bool IsSequence(const Tween& tween) {
  return dynamic_cast<const Sequence*>(&tween) != nullptr;
}

}  // namespace

TweenManager::TweenManager() {
  LiveManagers().push_back(this);
  running_.reserve(tween_capacity_ + sequence_capacity_);
}

TweenManager::~TweenManager() {
  KillAll();
  // Erased by value rather than popped, since managers may die in any order.
  std::erase(LiveManagers(), this);
}

TweenManager* TweenManager::Current() {
  return LiveManagers().empty() ? nullptr : LiveManagers().back();
}

void TweenManager::SetCapacity(int tweens, int sequences) {
  // At least 1, because GrowIfFull doubles the capacity and 0 would stay 0.
  tween_capacity_ = std::max(1, tweens);
  sequence_capacity_ = std::max(1, sequences);
  running_.reserve(tween_capacity_ + sequence_capacity_);
}

std::shared_ptr<Tweener> TweenManager::ToAlpha(std::function<Color()> getter,
                                               std::function<void(Color)> setter, double alpha,
                                               float duration) {
  auto get_alpha = [getter] { return getter().a; };
  auto set_alpha = [getter, setter = std::move(setter)](double value) {
    Color colour = getter();
    colour.a = value;
    setter(colour);
  };
  return To<double>(std::move(get_alpha), std::move(set_alpha), alpha, duration);
}

std::shared_ptr<Tweener> TweenManager::ToInt(std::function<int()> getter, std::function<void(int)> setter,
                                             int end, float duration, IntDelivery delivery) {
  return AddTweener(std::make_unique<IntTweenDriver>(std::move(getter), std::move(setter), end, delivery),
                    duration);
}

std::shared_ptr<Tweener> TweenManager::ToPath(std::function<Vector3()> getter,
                                              std::function<void(Vector3)> setter,
                                              std::vector<Vector3> waypoints, float duration, PathType type,
                                              int resolution) {
  return AddTweener(std::make_unique<PathTweenDriver>(std::move(getter), std::move(setter),
                                                      std::move(waypoints), type, resolution),
                    duration);
}

std::shared_ptr<Tweener> TweenManager::ToRotation(std::function<Quaternion()> getter,
                                                  std::function<void(Quaternion)> setter, Vector3 end_degrees,
                                                  float duration, RotateMode mode) {
  return AddTweener(
      std::make_unique<RotationTweenDriver>(std::move(getter), std::move(setter), end_degrees, mode),
      duration);
}

std::shared_ptr<Tweener> TweenManager::Shake(std::function<Vector3()> getter,
                                             std::function<void(Vector3)> setter, float duration,
                                             ShakeSettings settings) {
  return AddTweener(std::make_unique<ShakeTweenDriver>(std::move(getter), std::move(setter), duration,
                                                       settings, shake_seeds_()),
                    duration);
}

std::shared_ptr<Tweener> TweenManager::DelayedCall(float delay, Tween::Callback callback) {
  // Without a driver Render does nothing, so this zero-length tween is a pure timer: the delay
  // passes, then OnComplete fires.
  auto tween = AddTweener(nullptr, 0.0f);
  tween->SetDelay(delay).OnComplete(std::move(callback));
  return tween;
}

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
  auto sequence = std::make_shared<Sequence>();
  Add(sequence);
  return sequence;
}

std::shared_ptr<Tweener> TweenManager::AddTweener(std::unique_ptr<TweenDriver> driver, float duration) {
  auto tween = std::make_shared<Tweener>(std::move(driver), duration);
  Add(tween);
  return tween;
}

void TweenManager::Add(const std::shared_ptr<Tween>& tween) {
  auto& list = updating_ ? added_while_updating_ : running_;
  list.push_back(tween);
  // The counts span both lists and are corrected only in RemoveFinished, so tweens killed or
  // nested since then still count.
  if (IsSequence(*tween)) {
    GrowIfFull(++sequences_listed_, sequence_capacity_, "sequences");
  } else {
    GrowIfFull(++tweens_listed_, tween_capacity_, "tweens");
  }
}

// capacity refers to the member, so it must be raised before the reserve: with the defaults, the
// 201st tween makes it 400 and the reserve 400 + 50 = 450.
void TweenManager::GrowIfFull(int running, int& capacity, const char* kind) {
  if (running <= capacity) {
    return;
  }
  const int grown = capacity * 2;
  Log::Info("tweens: more than ", capacity, " ", kind, " at once; room grows to ", grown);
  capacity = grown;
  running_.reserve(tween_capacity_ + sequence_capacity_);
}

int TweenManager::Kill(const TweenId& id, bool complete) {
  // Two unset ids compare equal, so an unset id would otherwise match every untagged tween.
  if (!id.IsSet()) {
    return 0;
  }
  return KillMatching([&id](const Tween& tween) { return tween.Id() == id; }, complete);
}

int TweenManager::KillTarget(const void* target_identity, bool complete) {
  // Null is also the identity of tweens without a target, which must not match.
  if (target_identity == nullptr) {
    return 0;
  }
  return KillMatching(
      [target_identity](const Tween& tween) { return tween.Target().Identity() == target_identity; },
      complete);
}

void TweenManager::KillAll(bool complete) {
  KillMatching([](const Tween&) { return true; }, complete);
}

// When a listed tween matches, its nested tweens are not searched, so a matching sequence adds one
// to the result, whatever it contains.
int TweenManager::KillMatching(const std::function<bool(const Tween&)>& matches, bool complete) {
  // Collected first: completing a tween runs callbacks that may start or kill others.
  std::vector<std::shared_ptr<Tween>> found;
  for (const auto* list : {&running_, &added_while_updating_}) {
    for (const auto& tween : *list) {
      // A nested tween can stay listed until the next RemoveFinished; it is reached through its
      // sequence instead, not collected twice.
      if (!tween->IsActive() || tween->IsNested()) {
        continue;
      }
      if (matches(*tween)) {
        found.push_back(tween);
        continue;
      }
      tween->ForEachNested([&](const std::shared_ptr<Tween>& nested) {
        if (matches(*nested)) {
          found.push_back(nested);
        }
      });
    }
  }
  int killed = 0;
  for (const auto& tween : found) {
    // Callbacks of an earlier kill in this loop may have ended this one already; it is then not
    // counted.
    if (tween->IsActive()) {
      tween->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

int TweenManager::ActiveCount() const {
  const auto active = [](const auto& tween) { return tween->IsActive() && !tween->IsNested(); };
  return static_cast<int>(std::count_if(running_.begin(), running_.end(), active) +
                          std::count_if(added_while_updating_.begin(), added_while_updating_.end(), active));
}

void TweenManager::Update(double scaled_delta, double real_delta) {
  // An inner run would end in RemoveFinished, which would shift running_ under the outer loop's
  // index.
  if (updating_) {
    Log::Warning("tweens: Update called from inside a tween callback; ignored");
    return;
  }
  updating_ = true;
  const std::size_t count = running_.size();
  for (std::size_t index = 0; index < count; ++index) {
    // A copy, not a reference: a callback that starts tweens or sets the capacity can make
    // running_ reallocate. The loop goes by index for the same reason.
    const std::shared_ptr<Tween> tween = running_[index];
    if (!tween->IsActive() || tween->IsNested()) {
      continue;
    }
    // Caught per tween, so one that throws is killed without completing, the others still advance,
    // and updating_ is reset below.
    try {
      tween->Advance(tween->Clock() == TweenClock::Real ? real_delta : scaled_delta);
    } catch (const std::exception& error) {
      Log::Error("tween stopped after an error: ", error.what());
      tween->Kill();
    } catch (...) {
      Log::Error("tween stopped after an unknown error");
      tween->Kill();
    }
  }
  updating_ = false;
  RemoveFinished();
}

void TweenManager::RemoveFinished() {
  // Only running_ is filtered. A tween killed or nested while waiting still joins it, is skipped
  // by the next Update and erased after that.
  std::erase_if(running_, [](const auto& tween) { return !tween->IsActive() || tween->IsNested(); });
  running_.insert(running_.end(), added_while_updating_.begin(), added_while_updating_.end());
  added_while_updating_.clear();
  sequences_listed_ = static_cast<int>(
      std::count_if(running_.begin(), running_.end(), [](const auto& tween) { return IsSequence(*tween); }));
  tweens_listed_ = static_cast<int>(running_.size()) - sequences_listed_;
}

}  // namespace platform
