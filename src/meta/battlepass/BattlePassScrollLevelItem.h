#pragma once

#include <vector>

#include "framework/EventListener.h"
#include "meta/battlepass/BattlePassRewardInfo.h"
#include "meta/battlepass/BattlePassScrollItemBase.h"

namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

namespace escape {

class BattlePassGotRewardEvent;
class BattlePassRewardCell;
class CustomButton;

// A level's row: its number, whether it is reached, its free and paid cells, and on the current level's row
// the claim-all button when several levels have rewards to claim.
class BattlePassScrollLevelItem final : public BattlePassScrollItemBase {
 public:
  enum class LevelState { Unlock = 0, Locking = 1, Locked = 2 };

  static LevelState StateFor(int row_level, int pass_level);

  void Refresh() override;
  LevelState State() const { return state_; }
  bool IsGetAllShown() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class BattlePassComponentTypes;

  void RefreshGetAll();
  void OnGotReward(const BattlePassGotRewardEvent& event);

  platform::Label* level_txt_ = nullptr;
  platform::GameObject* level0_star_ = nullptr;
  platform::GameObject* level0_star_2_ = nullptr;
  platform::GameObject* lock_bg_ = nullptr;
  platform::GameObject* un_lock_level_bg_ = nullptr;
  platform::Image* pro_fill_ = nullptr;
  platform::GameObject* level_line_ = nullptr;
  CustomButton* get_all_reward_ = nullptr;
  std::vector<BattlePassRewardCell*> cells_;
  LevelState state_ = LevelState::Locked;
  BattlePassRewardInfo claim_list_;
  EventListener event_listener_;
};

}  // namespace escape
