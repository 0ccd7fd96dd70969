/*
 * Runs an entrance's animations, countdowns and delayed calls so that starting one first stops its
 * predecessor. Work on a transform, image or label is stopped through its target, kept in a
 * Remembered slot, while the counters and the delayed call are stopped through the tweener they
 * returned. A slot has to be killed before it is overwritten, or the old work could no longer be
 * found. OnDisable clears up both kinds and removes the language hook.
 */
#include "meta/home/MainSceneEntranceBase.h"

#include <array>

#include "framework/CompositeFormatter.h"
#include "framework/ExtendTween.h"
#include "framework/MultilingualManager.h"
#include "framework/TimeTool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape {
namespace {

// Returns null after logging, so callers test the result and skip their animation; the operation
// name tells the log which helper was affected.
platform::TweenManager* Tweens(const char* operation) {
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (tweens == nullptr) {
    platform::Log::Error("MainSceneEntranceBase.", operation, ": no tween manager runs");
  }
  return tweens;
}

std::string FixedCountdownText(int seconds, const std::string& day_format) {
  int days = 0;
  int hours = 0;
  int minutes = 0;
  int rest = 0;
  TimeTool::SecondsToDetailTime(seconds, days, hours, minutes, rest);
  // 3661 seconds has no whole day and gives "01:01:01". 90000 seconds is 1 day and 1 hour, which
  // the default day format writes as "1d 1h"; minutes and seconds are dropped there.
  if (days == 0) {
    const std::array<FormatArgument, 3> arguments{hours, minutes, rest};
    return CompositeFormatter::Format("{0:00}:{1:00}:{2:00}", arguments);
  }
  const std::array<FormatArgument, 2> arguments{days, hours};
  return CompositeFormatter::Format(day_format, arguments);
}

}  // namespace

void MainSceneEntranceBase::PlaySkeletalAnimation(platform::SkeletonAnimation* animation,
                                                  const std::string& name, bool loop, bool add) {
  if (animation == nullptr) {
    return;
  }
  if (add) {
    animation->AddAnimation(0, name, loop, 0);
  } else {
    animation->SetAnimation(0, name, loop);
  }
}

void MainSceneEntranceBase::CountdownFixedFormat(platform::Label& label, int seconds,
                                                 const std::string& language_key,
                                                 std::function<void()> completed) {
  // The old countdown and its hook go first, because both read the language key and day format
  // that are replaced next.
  KillTarget(countdown_format_one_tex_);
  RemoveLanguageHook();
  time_language_key_ = language_key;
  // Read once now so the first value already has its format; the hook repeats the read on each
  // language change.
  ReadDayFormat();
  language_hook_ = EventFunction::FromCallable([this] { ReadDayFormat(); });
  // The same EventFunction object is kept in the member because RemoveLanguageHook needs it to
  // unregister.
  MultilingualManager::Instance().AddEventHandler(*language_hook_);
  countdown_format_one_tex_ = {&label, label.GetGameObject().Handle()};
  // The formatter reads the member each time it is called, not a copy, so a changed language shows
  // from the next written value without restarting the countdown.
  StartCountdown(
      label, seconds, [this](int value) { return FixedCountdownText(value, time_language_content_); },
      std::move(completed));
}

void MainSceneEntranceBase::CountdownCustomFormat(platform::Label& label, int seconds,
                                                  std::function<void()> completed) {
  Replace(countdown_format_two_tex_, {&label, label.GetGameObject().Handle()});
  // The virtual CountdownTimeFormat is called for each value, so a derived entrance changes the
  // text by overriding it alone.
  StartCountdown(
      label, seconds, [this](int value) { return CountdownTimeFormat(value); }, std::move(completed));
}

std::string MainSceneEntranceBase::CountdownTimeFormat(int seconds) const {
  return TimeTool::FormatTimer(seconds);
}

void MainSceneEntranceBase::StartCountdown(platform::Label& label, int seconds,
                                           std::function<std::string(int)> format,
                                           std::function<void()> completed) {
  // A negative time counts as 0. The start value also serves as the duration, so 90 counts down
  // over 90 seconds, one step per second.
  const int from = seconds > 0 ? seconds : 0;
  auto tween = ExtendTween::DOCounter(label, from, 0, static_cast<float>(from), std::move(format));
  if (tween != nullptr && completed) {
    tween->OnComplete(std::move(completed));
  }
}

void MainSceneEntranceBase::DelayCall(float delay, std::function<void()> callback) {
  // Only one delayed call is pending at a time; a second request drops the first, whose callback
  // then does not run.
  KillTween(delay_tween_);
  delay_tween_ =
      ExtendTween::DelayCall(*this, delay, SafeCallback<>(Handle(), [callback = std::move(callback)] {
        if (callback) {
          callback();
        }
      }));
}

void MainSceneEntranceBase::Move(platform::Transform& transform, float duration, platform::Vector3 position,
                                 bool local) {
  // The slot is switched before the manager is looked up, so the previous target is stopped even
  // if the new move cannot start.
  Replace(move_trans_, Remember(transform));
  if (platform::TweenManager* tweens = Tweens("Move")) {
    platform::TransformTweens(*tweens, transform)
        .Move(position, duration, local ? platform::Space::Self : platform::Space::World);
  }
}

void MainSceneEntranceBase::MoveBezier(platform::Transform& transform, float duration,
                                       platform::Vector3 start, platform::Vector3 control,
                                       platform::Vector3 end, bool local) {
  Replace(move_bezier_trans_, Remember(transform));
  // The path is flat: whatever depth the caller passes in the three points is dropped, in local
  // and world space alike.
  start.z = control.z = end.z = 0;
  if (local) {
    ExtendTween::DOLocalBezier(transform, duration, start, control, end);
  } else {
    ExtendTween::DOBezier(transform, duration, start, control, end);
  }
}

void MainSceneEntranceBase::ScaleToSize(platform::Transform& transform, float size, float duration) {
  Replace(scale_trans_, Remember(transform));
  if (platform::TweenManager* tweens = Tweens("ScaleToSize")) {
    platform::TransformTweens(*tweens, transform).Scale(static_cast<double>(size), duration);
  }
}

void MainSceneEntranceBase::FillAmount(platform::Image& image, float duration, float value) {
  Replace(fill_image_, {&image, image.GetGameObject().Handle()});
  platform::TweenManager* tweens = Tweens("FillAmount");
  if (tweens == nullptr) {
    return;
  }
  // The tween reads and writes the image through this raw pointer on later frames, so the image
  // must outlive the tween or the tween must be killed first.
  platform::Image* filled = &image;
  // The getter supplies the starting point, so the fill runs from its current amount to the given
  // value.
  auto tween = tweens->To<double>([filled] { return filled->FillAmount(); },
                                  [filled](double amount) { filled->SetFillAmount(amount); },
                                  static_cast<double>(value), duration);
  tween->SetEase(platform::EaseType::Linear);
  // The target ties the tween to the image, whose address the slot remembers; without it
  // KillTarget could not find this tween.
  tween->SetTarget(platform::TweenTarget::Of(image));
}

void MainSceneEntranceBase::RotateToAngle(platform::Transform& transform, platform::Vector3 angles,
                                          float duration) {
  Replace(rotate_trans_, Remember(transform));
  if (platform::TweenManager* tweens = Tweens("RotateToAngle")) {
    platform::TransformTweens(*tweens, transform).Rotate(angles, duration);
  }
}

void MainSceneEntranceBase::IntFade(int start, int end, float duration, std::function<void(int)> on_value,
                                    std::function<void()> completed) {
  // The previous counter is killed rather than finished, so its values stop where they are.
  KillTween(int_fade_tween_);
  int_fade_tween_ = ExtendTween::DOCounter(
      *this, start, end, duration, SafeCallback<int>(Handle(), [on_value = std::move(on_value)](int v) {
        if (on_value) {
          on_value(v);
        }
      }));
  // The counter may be null, and an empty completion is not attached.
  if (int_fade_tween_ != nullptr && completed) {
    int_fade_tween_->OnComplete(std::move(completed));
  }
}

void MainSceneEntranceBase::FloatFade(float start, float end, float duration,
                                      std::function<void(float)> on_value, std::function<void()> completed) {
  KillTween(float_fade_tween_);
  float_fade_tween_ = ExtendTween::DOCounter(
      start, end, duration, SafeCallback<float>(Handle(), [on_value = std::move(on_value)](float v) {
        if (on_value) {
          on_value(v);
        }
      }));
  if (float_fade_tween_ != nullptr) {
    // This counter is created without an owner, unlike the one in IntFade, so it is bound to the
    // entrance here.
    float_fade_tween_->SetTarget(platform::TweenTarget::Of(*this));
    if (completed) {
      float_fade_tween_->OnComplete(std::move(completed));
    }
  }
}

void MainSceneEntranceBase::OnDisable() {
  // The slots keep their contents after the kill; this is harmless, since KillTarget checks the
  // owner again before each use.
  for (Remembered* target : {&fill_image_, &scale_trans_, &rotate_trans_, &move_trans_, &move_bezier_trans_,
                             &countdown_format_one_tex_, &countdown_format_two_tex_}) {
    KillTarget(*target);
  }
  KillTween(int_fade_tween_);
  KillTween(float_fade_tween_);
  KillTween(delay_tween_);
  RemoveLanguageHook();
}

MainSceneEntranceBase::Remembered MainSceneEntranceBase::Remember(platform::Transform& transform) {
  // The transform's address identifies its tweens, and the handle of the object owning it tells
  // later whether that address still means anything.
  return {&transform, transform.Owner().Handle()};
}

void MainSceneEntranceBase::KillTarget(const Remembered& target) {
  // An empty slot has no identity. With a dead owner the address is stale and could by then belong
  // to another object, so it is not used.
  if (target.identity == nullptr || !target.owner.IsAlive()) {
    return;
  }
  if (platform::TweenManager* tweens = platform::TweenManager::Current()) {
    tweens->KillTarget(target.identity);
  }
}

void MainSceneEntranceBase::Replace(Remembered& slot, Remembered next) {
  // The kill must come first, since the assignment overwrites the only record of the old target.
  // Passing the same target again stops its running tween, which lets a refresh restart it.
  KillTarget(slot);
  slot = std::move(next);
}

void MainSceneEntranceBase::KillTween(std::shared_ptr<platform::Tweener>& tween) {
  if (tween != nullptr) {
    tween->Kill();
    // Clearing the caller's pointer makes a second kill do nothing, so OnDisable can run after a
    // helper has already stopped the tween.
    tween.reset();
  }
}

void MainSceneEntranceBase::ReadDayFormat() {
  const std::optional<LanguageData> data =
      MultilingualManager::Instance().GetLanguageDataByKey(time_language_key_);
  // The default day format lasts only until the first read; a key without language data leaves the
  // format empty.
  time_language_content_ = data.has_value() ? data->value : std::string();
}

void MainSceneEntranceBase::RemoveLanguageHook() {
  // A manager already dropped (the process is ending) holds no hook to remove.
  if (language_hook_.has_value() && MultilingualManager::HasInstance()) {
    MultilingualManager::Instance().RemoveEventHandler(*language_hook_);
  }
  // Cleared even when the manager is gone, so a repeated call has nothing left to remove.
  language_hook_.reset();
}

}  // namespace escape
