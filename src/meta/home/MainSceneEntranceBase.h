#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/EventFunction.h"
#include "meta/home/IMainSceneEntrance.h"
#include "platform/core/Component.h"
#include "platform/core/WeakHandle.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tweener.h"

namespace platform {
class Image;
class Label;
class SkeletonAnimation;
class Transform;
}  // namespace platform

namespace escape {

// The shared base of home entrances: tween and countdown helpers that each remember their last target and
// stop that target's tweens before starting on the next one, so an entrance refreshed on every home entry
// never stacks animations. Disabling the entrance stops everything it started. Root() is its own object;
// the other contract operations are the entrance's own.
class MainSceneEntranceBase : public platform::Component, public IMainSceneEntrance {
 public:
  static constexpr const char* kDefaultDayFormat = "{0}d {1}h";

  platform::GameObject& Root() override { return GetGameObject(); }

  // With an animation: `add` queues the named animation on track 0 after the current one, otherwise it
  // replaces track 0.
  void PlaySkeletalAnimation(platform::SkeletonAnimation* animation, const std::string& name, bool loop,
                             bool add);
  // Counts the label down from `seconds` to 0 over that many seconds: "hh:mm:ss" with no whole day left,
  // else the language value of `language_key` (days, hours), read again when the language changes.
  void CountdownFixedFormat(platform::Label& label, int seconds, const std::string& language_key,
                            std::function<void()> completed);
  // Counts the label down writing each value through CountdownTimeFormat.
  void CountdownCustomFormat(platform::Label& label, int seconds, std::function<void()> completed);
  virtual std::string CountdownTimeFormat(int seconds) const;
  // Replaces the delayed call started before (scaled seconds).
  void DelayCall(float delay, std::function<void()> callback);
  void Move(platform::Transform& transform, float duration, platform::Vector3 position, bool local);
  // A quadratic Bezier path from `start` through `control` to `end`, with z 0.
  void MoveBezier(platform::Transform& transform, float duration, platform::Vector3 start,
                  platform::Vector3 control, platform::Vector3 end, bool local);
  void ScaleToSize(platform::Transform& transform, float size, float duration);
  void FillAmount(platform::Image& image, float duration, float value);
  void RotateToAngle(platform::Transform& transform, platform::Vector3 angles, float duration);
  // Linear counters; each replaces the counter of its kind started before.
  void IntFade(int start, int end, float duration, std::function<void(int)> on_value,
               std::function<void()> completed);
  void FloatFade(float start, float end, float duration, std::function<void(float)> on_value,
                 std::function<void()> completed);

  // The day format the fixed countdown uses now.
  const std::string& TimeLanguageContent() const { return time_language_content_; }

 protected:
  MainSceneEntranceBase() = default;

  // Derived entrances that override these call the base first.
  void OnCreate() override {}
  void OnDisable() override;

 private:
  // A remembered tween target: its identity for killing, and whether it still lives.
  struct Remembered {
    const void* identity = nullptr;
    platform::WeakHandle<platform::GameObject> owner;
  };

  static Remembered Remember(platform::Transform& transform);
  static void KillTarget(const Remembered& target);
  // Stops the tweens of the target remembered in `slot` and remembers the new one.
  static void Replace(Remembered& slot, Remembered next);
  static void KillTween(std::shared_ptr<platform::Tweener>& tween);
  void StartCountdown(platform::Label& label, int seconds, std::function<std::string(int)> format,
                      std::function<void()> completed);
  void ReadDayFormat();
  void RemoveLanguageHook();

  Remembered fill_image_;
  Remembered scale_trans_;
  Remembered rotate_trans_;
  Remembered move_trans_;
  Remembered move_bezier_trans_;
  Remembered countdown_format_one_tex_;
  Remembered countdown_format_two_tex_;
  std::shared_ptr<platform::Tweener> int_fade_tween_;
  std::shared_ptr<platform::Tweener> float_fade_tween_;
  std::shared_ptr<platform::Tweener> delay_tween_;
  std::string time_language_content_ = kDefaultDayFormat;
  std::string time_language_key_;
  std::optional<EventFunction> language_hook_;
};

}  // namespace escape
