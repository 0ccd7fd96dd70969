#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace platform {
class Animator;
class Image;
class Label;
class SkeletonAnimation;
}  // namespace platform

namespace escape {

// One reward fly effect copy: shows "x<number>" with an icon, plays its gain, calls back when the gain lands
// (0.8 s of scaled time) and removes itself 0.7 s later.
class AddAnimationItem final : public platform::Component {
 public:
  static constexpr const char* kSound = "PiggyBank_PassLevelReward";
  static constexpr float kCollectDelay = 0.8f;
  static constexpr float kDestroyDelay = 0.7f;

  void Play(platform::Vector3 world_position, const std::string& icon, int number, float scale,
            std::function<void()> callback);

 protected:
  void OnDestroy() override;

 private:
  friend class HomeComponentTypes;

  static void PlaySound();
  void Collect(const std::function<void()>& callback);

  platform::Image* icon_img_ = nullptr;
  platform::Animator* add_animator_ = nullptr;
  platform::Label* add_number_tex_ = nullptr;
  platform::SkeletonAnimation* light_skeleton_ = nullptr;
};

}  // namespace escape
