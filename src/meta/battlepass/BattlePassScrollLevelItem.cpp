/*
 * Draws one level's row and offers claim-all on the row of the pass's current level. Refresh
 * derives the row state from the two levels, passes the pass and config on to the reward cells,
 * then recomputes the claim list. A claimed-reward event for the same pass type recomputes only
 * that list and its button.
 */
#include "meta/battlepass/BattlePassScrollLevelItem.h"

#include <algorithm>
#include <string>

#include "framework/CfgBattlePass.h"
#include "framework/CustomButton.h"
#include "meta/battlepass/BattlePass.h"
#include "meta/battlepass/BattlePassEvents.h"
#include "meta/battlepass/BattlePassRewardCell.h"
#include "meta/ui/MetaViews.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace escape {

// At pass level 4, rows 0 to 3 are Unlock, rows 4 and 5 are Locking, and rows from 6 up are
// Locked.
BattlePassScrollLevelItem::LevelState BattlePassScrollLevelItem::StateFor(int row_level, int pass_level) {
  if (row_level < pass_level) {
    return LevelState::Unlock;
  }
  return row_level <= pass_level + 1 ? LevelState::Locking : LevelState::Locked;
}

void BattlePassScrollLevelItem::OnCreate() {
  event_listener_.AddListen(this, &BattlePassScrollLevelItem::OnGotReward);
  if (get_all_reward_ != nullptr) {
    get_all_reward_->OnClick().AddListener([this](CustomButton&) {
      if (Pass() != nullptr) {
        // The list is read at click time, so it is the one RefreshGetAll stored last.
        Pass()->GetAllReward(claim_list_);
      }
    });
  }
}

void BattlePassScrollLevelItem::OnDestroy() {
  // The listener calls into this row, so it must not outlive it.
  event_listener_.Dispose();
}

void BattlePassScrollLevelItem::Refresh() {
  BattlePass* pass = Pass();
  const CfgBattlePass* config = Config();
  if (pass == nullptr || config == nullptr) {
    return;
  }
  const int level = pass->Level();
  state_ = StateFor(config->Level, level);
  const bool is_level0 = config->Level == 0;
  MetaViews::SetActive(level0_star_, is_level0 && state_ != LevelState::Unlock);
  MetaViews::SetActive(level0_star_2_, is_level0 && state_ == LevelState::Unlock);
  MetaViews::SetText(level_txt_, config->Level <= 0 ? std::string() : std::to_string(config->Level));
  MetaViews::SetActive(lock_bg_, state_ == LevelState::Locked);
  MetaViews::SetActive(un_lock_level_bg_, state_ == LevelState::Unlock);
  if (pro_fill_ != nullptr) {
    // At pass level 4 the bar is full for rows 0 to 4 and empty from row 5, although rows 4 and 5
    // share the Locking state.
    pro_fill_->SetFillAmount(state_ != LevelState::Unlock && config->Level != level ? 0.0 : 1.0);
  }
  MetaViews::SetActive(level_line_, false);
  for (BattlePassRewardCell* cell : cells_) {
    if (cell != nullptr) {
      // Init rather than Refresh, because a reused row may now stand for another level.
      cell->Init(*pass, *config);
    }
  }
  RefreshGetAll();
}

void BattlePassScrollLevelItem::RefreshGetAll() {
  // Hidden before the checks, so a row that is no longer at the current level does not keep the
  // button.
  MetaViews::SetActive(get_all_reward_, false);
  BattlePass* pass = Pass();
  if (pass == nullptr || Config() == nullptr || Config()->Level != pass->Level()) {
    return;
  }
  claim_list_ = pass->GetAllCanGetReward();
  // Counts distinct levels on a copy, as sorting the list itself would break its pairing with
  // IsPaidList. Levels 3, 3 (free and paid of one row) leave one and hide the button; 2, 3, 3
  // leave two and show it.
  std::vector<int> levels = claim_list_.LevelList;
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  MetaViews::SetActive(get_all_reward_, levels.size() > 1);
}

bool BattlePassScrollLevelItem::IsGetAllShown() const {
  return get_all_reward_ != nullptr && get_all_reward_->GetGameObject().ActiveSelf();
}

void BattlePassScrollLevelItem::OnGotReward(const BattlePassGotRewardEvent& event) {
  if (Pass() != nullptr && event.Field1() == Pass()->BattlePassType()) {
    RefreshGetAll();
  }
}

}  // namespace escape
