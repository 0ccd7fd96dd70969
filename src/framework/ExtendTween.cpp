/*
 * Builds panel slides, Bezier moves, number counts and delayed calls as tweens on the current
 * tween manager and returns each one to the caller. The public methods are thin: the dialogs end
 * in Slide, the moves in Bezier, the whole-number counts in Counter and the delays in Delay, while
 * the float count builds its own tween. Each path asks Tweens for the manager first and gives back
 * null when there is none. The setters run later, on tween updates, so what they capture is
 * guarded by the tween's target, a SafeCallback or a weak handle.
 */
#include "framework/ExtendTween.h"

#include "framework/ExtendAction.h"
#include "framework/LanguageBase.h"
#include "framework/LanguageRichText.h"
#include "framework/MBezier.h"
#include "framework/MultilingualExtend.h"
#include "framework/TimeTool.h"
#include "framework/ui/PanelSlide.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace escape {
namespace {

// `operation` only names the caller in the log. Null is passed on, so each caller has to check
// before it builds anything.
platform::TweenManager* Tweens(const char* operation) {
  platform::TweenManager* tweens = platform::TweenManager::Current();
  if (tweens == nullptr) {
    platform::Log::Error("ExtendTween.", operation, ": no tween manager runs");
  }
  return tweens;
}

// Reuses the object's group when there is one, so repeated slides act on one component and do not
// stack up new ones.
platform::CanvasGroup& GroupOf(platform::Transform& tf) {
  platform::GameObject& object = tf.Owner();
  platform::CanvasGroup* group = object.GetComponent<platform::CanvasGroup>();
  return group != nullptr ? *group : *object.AddComponent<platform::CanvasGroup>();
}

// The whole number reached by a linear count from start: rounded toward the start, forgiving the float noise
// of the tween's single-precision fraction (two ten-millionths of the span).
int ReachedNumber(double value, int start, int end) {
  // For a countdown from 90000 to 0 the tolerance is about 0.018: a value of 89999.99 becomes
  // ceil(89999.972) = 90000, while 89999.01 already counts as 89999. The span is taken in double
  // because `end - start` can overflow an int.
  const double tolerance = 2e-7 * std::abs(static_cast<double>(end) - start) + 1e-9;
  // Counting up from 0 to 10, 2.9 stays 2 and 2.999999 becomes 3. With start equal to end the
  // floor branch gives that number.
  return static_cast<int>(end < start ? std::ceil(value - tolerance) : std::floor(value + tolerance));
}

// Input stays off until the panel stands still.
std::shared_ptr<platform::Sequence> Slide(platform::TweenManager& tweens, platform::Transform& tf,
                                          double from_y, PanelSlide::Leg over, PanelSlide::Leg to,
                                          bool fade_in) {
  platform::CanvasGroup& group = GroupOf(tf);
  group.SetInteractable(false);
  // Position and alpha get their start values at once, before the sequence has run, so the height
  // and alpha an earlier slide left behind do not matter. Local z becomes 0.
  tf.SetLocalPosition({tf.LocalPosition().x, from_y, 0});
  group.SetAlpha(fade_in ? 0 : 1);
  // The fade is paired with the 0.2 leg in both directions: the first leg when coming in, the
  // second when going out.
  auto sequence = PanelSlide::Build(tweens, tf, &group, over, to, fade_in ? 1 : 0,
                                    fade_in ? PanelSlide::FadeWith::First : PanelSlide::FadeWith::Second);
  // Appended last, so it runs after both legs. The weak handle covers a group destroyed before
  // that moment, when a raw pointer would dangle.
  sequence->AppendCallback([group = platform::WeakHandle<platform::CanvasGroup>(&group)] {
    if (platform::CanvasGroup* live = group.Get()) {
      live->SetInteractable(true);
    }
  });
  return sequence;
}

}  // namespace

// With orign.y = 0 the panel starts at 200, drops past its place to -10 and settles back at 0.
std::shared_ptr<platform::Sequence> ExtendTween::DialogIn(platform::Transform& tf, platform::Vector2 orign) {
  platform::TweenManager* tweens = Tweens("DialogIn");
  return tweens != nullptr ? Slide(*tweens, tf, orign.y + 200, {orign.y - 10, 0.2f}, {orign.y, 0.1f}, true)
                           : nullptr;
}

// With orign.y = 0 the panel dips to -10 and then leaves upward to 200. It is first put at
// orign.y, wherever it was.
std::shared_ptr<platform::Sequence> ExtendTween::DialogOut(platform::Transform& tf, platform::Vector2 orign) {
  platform::TweenManager* tweens = Tweens("DialogOut");
  return tweens != nullptr ? Slide(*tweens, tf, orign.y, {orign.y - 10, 0.1f}, {orign.y + 200, 0.2f}, false)
                           : nullptr;
}

// `delay` is handed on as the duration: it is how long the move lasts, not a wait before it.
std::shared_ptr<platform::Tweener> ExtendTween::DOLocalBezier(platform::Transform& self, float delay,
                                                              platform::Vector3 p1, platform::Vector3 p2,
                                                              platform::Vector3 p3) {
  return Bezier(self, delay, p1, p2, p3, true);
}

std::shared_ptr<platform::Tweener> ExtendTween::DOBezier(platform::Transform& self, float delay,
                                                         platform::Vector3 p1, platform::Vector3 p2,
                                                         platform::Vector3 p3) {
  return Bezier(self, delay, p1, p2, p3, false);
}

// Tweens the curve parameter from 0 to 1, not the position, so the ease shapes how fast the curve
// is walked. Local and world moves share this code, and both are logged as DOBezier.
std::shared_ptr<platform::Tweener> ExtendTween::Bezier(platform::Transform& self, float duration,
                                                       platform::Vector3 p1, platform::Vector3 p2,
                                                       platform::Vector3 p3, bool local) {
  platform::TweenManager* tweens = Tweens("DOBezier");
  if (tweens == nullptr) {
    return nullptr;
  }
  // The tween stops before its target's object is gone, so the transform outlives every call.
  platform::Transform* moved = &self;
  auto tween = tweens->To<float>([] { return 0.0f; },
                                 [moved, p1, p2, p3, local](float t) {
                                   const platform::Vector3 point = MBezier::GetPoint(t, p1, p2, p3);
                                   if (local) {
                                     moved->SetLocalPosition(point);
                                   } else {
                                     moved->SetPosition(point);
                                   }
                                 },
                                 1.0f, duration);
  // Ties the tween to the transform; the raw `moved` pointer relies on this.
  tween->SetTarget(platform::TweenTarget::Of(self));
  return tween;
}

// An update that passes several numbers hands over only the last one: from 0 to 100, going from
// progress 0.25 to 0.5 delivers 25 and then 50, with nothing between.
std::shared_ptr<platform::Tweener> ExtendTween::Counter(platform::Component* target, int start, int end,
                                                        float duration, SafeCallback<int> callback) {
  platform::TweenManager* tweens = Tweens("TweenCounter");
  if (tweens == nullptr) {
    return nullptr;
  }
  // Starts empty, which equals no number, so even a first value of 0 is delivered. It sits behind
  // a shared pointer because the setter is a non-mutable lambda and copies of it must see the same
  // last number.
  auto last_delivered = std::make_shared<std::optional<int>>();
  // Double holds each int exactly; a float does so only up to 16777216, and larger counts would
  // skip numbers.
  auto tween = tweens->To<double>([start] { return static_cast<double>(start); },
                                  [start, end, last_delivered, callback = std::move(callback)](double value) {
                                    const int reached = ReachedNumber(value, start, end);
                                    if (*last_delivered == reached) {
                                      return;
                                    }
                                    *last_delivered = reached;
                                    if (!callback.IsEmpty()) {
                                      ExtendAction::InvokeSafe(callback, reached);
                                    }
                                  },
                                  static_cast<double>(end), duration);
  // DoCounterTime relies on the linear ease for its one number per second.
  tween->SetEase(platform::EaseType::Linear);
  if (target != nullptr) {
    tween->SetTarget(platform::TweenTarget::Of(*target));
  }
  return tween;
}

std::shared_ptr<platform::Tweener> ExtendTween::TweenCounter(platform::Component& target, int start, int end,
                                                             float duration, SafeCallback<int> callback) {
  return Counter(&target, start, end, duration, std::move(callback));
}

// The label guards this twice: as the tween's target and, through its handle, as the target of the
// callback that uses the raw `label` pointer. An empty function leaves the text alone, since
// calling it would throw std::bad_function_call.
std::shared_ptr<platform::Tweener> ExtendTween::DOCounter(platform::Label& target, int start, int end,
                                                          float duration,
                                                          std::function<std::string(int)> callback) {
  platform::Label* label = &target;
  return Counter(&target, start, end, duration,
                 SafeCallback<int>(target.Handle(), [label, callback](int value) {
                   if (callback) {
                     label->SetText(callback(value));
                   }
                 }));
}

std::shared_ptr<platform::Tweener> ExtendTween::DOCounter(platform::Component& target, int start, int end,
                                                          float duration, SafeCallback<int> callback) {
  return Counter(&target, start, end, duration, std::move(callback));
}

// No component owns this count, so killing a component's tweens does not reach it; the returned
// tweener is the caller's hold on it.
std::shared_ptr<platform::Tweener> ExtendTween::DOCounter(int start, int end, float duration,
                                                          SafeCallback<int> callback) {
  return Counter(nullptr, start, end, duration, std::move(callback));
}

// Does not go through Counter, whose whole-number filter would drop the fractions.
std::shared_ptr<platform::Tweener> ExtendTween::DOCounter(float start, float end, float duration,
                                                          SafeCallback<float> callback) {
  platform::TweenManager* tweens = Tweens("DOCounter");
  if (tweens == nullptr) {
    return nullptr;
  }
  auto tween = tweens->To<float>([start] { return start; },
                                 [callback = std::move(callback)](float value) {
                                   if (!callback.IsEmpty()) {
                                     ExtendAction::InvokeSafe(callback, value);
                                   }
                                 },
                                 end, duration);
  tween->SetEase(platform::EaseType::Linear);
  return tween;
}

std::shared_ptr<platform::Tweener> ExtendTween::DoCounterTime(platform::Label& txt, int time,
                                                              SafeCallback<> end_callback) {
  platform::GameObject& object = txt.GetGameObject();
  // Any component derived from LanguageBase is accepted, so a label that already has one does not
  // get a second.
  LanguageBase* language = object.GetComponent<LanguageBase>();
  if (language == nullptr) {
    language = object.AddComponent<LanguageRichText>();
  }
  // SetKey only stores the key; the count's callback below writes the text.
  language->SetKey(std::string(kCounterTimeDaysKey));
  platform::Label* label = &txt;
  // The duration equals `time`, so with the linear ease the value falls by one each second.
  return Counter(&txt, time, 0, static_cast<float>(time),
                 SafeCallback<int>(txt.Handle(), [label, end_callback](int seconds_left) {
                   // 90000 s is 25 hours, passed on as 1 day and 1 hour; 93600 s is 26 hours, so 1
                   // and 2. At 89999 the timer text takes over with 24:59:59.
                   if (seconds_left >= kCounterTimeDaysFrom) {
                     const int hours = seconds_left / 3600;
                     MultilingualExtend::SetLanguageBySelfKey(*label, {hours / 24, hours % 24});
                     return;
                   }
                   label->SetText(TimeTool::FormatTimer(seconds_left));
                   // Counter delivers 0 a single time, so the end callback runs at most once; a
                   // count killed earlier does not get here.
                   if (seconds_left == 0) {
                     ExtendAction::InvokeSafe(end_callback);
                   }
                 }));
}

std::shared_ptr<platform::Tweener> ExtendTween::DelayCall(platform::Component& target, float delay,
                                                          SafeCallback<> callback) {
  return Delay(&target, delay, std::move(callback));
}

std::shared_ptr<platform::Tweener> ExtendTween::DelayCall(float delay, SafeCallback<> callback) {
  return Delay(nullptr, delay, std::move(callback));
}

std::shared_ptr<platform::Tweener> ExtendTween::Delay(platform::Component* target, float delay,
                                                      SafeCallback<> callback) {
  platform::TweenManager* tweens = Tweens("DelayCall");
  if (tweens == nullptr) {
    return nullptr;
  }
  auto tween =
      tweens->DelayedCall(delay, [callback = std::move(callback)] { ExtendAction::InvokeSafe(callback); });
  // With a target, the pending call is dropped together with that component's tweens; with null it
  // depends on no component.
  if (target != nullptr) {
    tween->SetTarget(platform::TweenTarget::Of(*target));
  }
  return tween;
}

}  // namespace escape
