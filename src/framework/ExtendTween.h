#pragma once

#include "framework/SafeCallback.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Label.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace escape {

// Small animations that screens build, run by the current tween manager; each gives back what it made
// (null, logged, when no tween manager runs). With a target, killing the target's tweens stops it, and it
// stops by itself when the target is destroyed. Callbacks are skipped once their own target is gone.
//
// The integer counters count linearly and hand over each shown number once, the first at the first update;
// a number is shown once it is fully reached, counting from the start (a countdown from 90000 shows 90000
// until a whole second has passed, and 0 only at its end).
class ExtendTween {
 public:
  static constexpr std::string_view kCounterTimeDaysKey = "Language649";
  static constexpr int kCounterTimeDaysFrom = 90000;

  // Slides the panel in from 200 above orign.y and fades it in, input off until it stands; orign.x is not
  // used, the panel keeps its local x.
  static std::shared_ptr<platform::Sequence> DialogIn(platform::Transform& tf, platform::Vector2 orign);
  // The way back out; input is on again at the end and the panel stays active.
  static std::shared_ptr<platform::Sequence> DialogOut(platform::Transform& tf, platform::Vector2 orign);

  // A quadratic Bezier move over `delay` seconds with the default ease, in local or world space.
  static std::shared_ptr<platform::Tweener> DOLocalBezier(platform::Transform& self, float delay,
                                                          platform::Vector3 p1, platform::Vector3 p2,
                                                          platform::Vector3 p3);
  static std::shared_ptr<platform::Tweener> DOBezier(platform::Transform& self, float delay,
                                                     platform::Vector3 p1, platform::Vector3 p2,
                                                     platform::Vector3 p3);

  static std::shared_ptr<platform::Tweener> TweenCounter(platform::Component& target, int start, int end,
                                                         float duration, SafeCallback<int> callback);
  // The label shows callback(v) for each shown number v.
  static std::shared_ptr<platform::Tweener> DOCounter(platform::Label& target, int start, int end,
                                                      float duration,
                                                      std::function<std::string(int)> callback);
  static std::shared_ptr<platform::Tweener> DOCounter(platform::Component& target, int start, int end,
                                                      float duration, SafeCallback<int> callback);
  static std::shared_ptr<platform::Tweener> DOCounter(int start, int end, float duration,
                                                      SafeCallback<int> callback);
  // Every update, changed or not.
  static std::shared_ptr<platform::Tweener> DOCounter(float start, float end, float duration,
                                                      SafeCallback<float> callback);

  // Counts the label down from `time` seconds to 0: "hh:mm:ss" (hours not wrapped) below 90000 s, above
  // the text of the key "Language649" with days and hours (the label's language component, added when
  // missing, takes that key); the end callback runs at 0.
  static std::shared_ptr<platform::Tweener> DoCounterTime(platform::Label& txt, int time,
                                                          SafeCallback<> end_callback);

  static std::shared_ptr<platform::Tweener> DelayCall(platform::Component& target, float delay,
                                                      SafeCallback<> callback);
  static std::shared_ptr<platform::Tweener> DelayCall(float delay, SafeCallback<> callback);

 private:
  static std::shared_ptr<platform::Tweener> Counter(platform::Component* target, int start, int end,
                                                    float duration, SafeCallback<int> callback);
  static std::shared_ptr<platform::Tweener> Bezier(platform::Transform& self, float duration,
                                                   platform::Vector3 p1, platform::Vector3 p2,
                                                   platform::Vector3 p3, bool local);
  static std::shared_ptr<platform::Tweener> Delay(platform::Component* target, float delay,
                                                  SafeCallback<> callback);
};

}  // namespace escape
