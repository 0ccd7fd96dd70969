#pragma once

#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Image;
class SkeletonAnimation;
}  // namespace platform

namespace escape {

class BattlePass;
class CommonRewardItem;
class CustomButton;
struct CfgBattlePass;

// One reward of a level row, on the free or the paid track: claimed, claimable or not yet.
class BattlePassRewardCell final : public platform::Component {
 public:
  enum class CellState { Got = 0, CanGet = 1, NotGet = 2 };

  static constexpr const char* kGotKey = "SSLanguage114";
  static constexpr const char* kLockedKey = "SSLanguage115";
  static constexpr const char* kNotBoughtKey = "SSLanguage134";
  static constexpr const char* kLockSound = "PassLock";

  // The lock plays its shake and goes back to idle, with the lock sound.
  static void PlayLock(platform::SkeletonAnimation* lock_anim);
  // The state of a cell of that track and row level for the pass's data.
  static CellState StateFor(BattlePass& pass, int row_level, bool is_paid);

  void Init(BattlePass& pass, const CfgBattlePass& config);
  void Refresh();
  // What a tap on the cell does: claim, open the purchase panel, or tell why not.
  void OnTap();

  CellState State() const { return state_; }
  bool IsPaidReward() const { return is_paid_reward_; }
  CustomButton* TipButton() const { return tip_button_; }

 private:
  friend class BattlePassComponentTypes;

  void AttachGuide();

  platform::GameObject* got_button_ = nullptr;
  CustomButton* tip_button_ = nullptr;
  platform::GameObject* got_tag_ = nullptr;
  CommonRewardItem* reward_item_ = nullptr;
  platform::Image* reward_chest_ = nullptr;
  platform::GameObject* lock_object_ = nullptr;
  platform::SkeletonAnimation* lock_anim_ = nullptr;
  bool is_paid_reward_ = false;
  BattlePass* battle_pass_ = nullptr;
  const CfgBattlePass* config_ = nullptr;
  CellState state_ = CellState::NotGet;
  bool is_box_reward_ = false;
  bool is_tap_wired_ = false;
};

}  // namespace escape
