#pragma once

#include "meta/battlepass/BattlePassScrollItemBase.h"

namespace platform {
class GameObject;
class SkeletonAnimation;
class Transform;
}  // namespace platform

namespace escape {

class CustomButton;

// The grand prize at the bottom of the list: paid track only, claimable at the top level.
class BattlePassScrollBottomItem final : public BattlePassScrollItemBase {
 public:
  static constexpr float kChestSeconds = 0.8f;
  static constexpr float kChestStartScale = 0.6f;
  static constexpr double kTipHeight = 0.3;

  void Refresh() override;
  bool IsClaimable() const;

 protected:
  void OnCreate() override;

 private:
  friend class BattlePassComponentTypes;

  void OnGet();
  void OnTip();

  CustomButton* get_button_ = nullptr;
  CustomButton* tip_button_ = nullptr;
  platform::Transform* chest_icon_ = nullptr;
  platform::GameObject* lock_ = nullptr;
  platform::SkeletonAnimation* lock_anim_ = nullptr;
  platform::GameObject* got_tag_ = nullptr;
};

}  // namespace escape
