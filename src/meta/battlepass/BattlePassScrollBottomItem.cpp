/*
 * Runs the last row of the reward list, whose prize sits on the paid track. Refresh shows one of
 * three looks, claimable, claimed or locked, from the pass's level, purchase and last-reward flag.
 * A tap on the get button plays a chest opening and claims when it ends, while the tip button
 * explains why nothing can be claimed.
 */
#include "meta/battlepass/BattlePassScrollBottomItem.h"

#include "framework/CfgBattlePass.h"
#include "framework/CustomButton.h"
#include "framework/ui/TipPopView.h"
#include "meta/battlepass/BattlePass.h"
#include "meta/battlepass/BattlePassRewardCell.h"
#include "meta/ui/MetaViews.h"
#include "meta/ui/RewardBoxShow.h"
#include "platform/core/GameObject.h"
#include "platform/core/WeakHandle.h"

namespace escape {

void BattlePassScrollBottomItem::OnCreate() {
  if (get_button_ != nullptr) {
    get_button_->OnClick().AddListener([this](CustomButton&) { OnGet(); });
  }
  if (tip_button_ != nullptr) {
    tip_button_->OnClick().AddListener([this](CustomButton&) { OnTip(); });
  }
}

bool BattlePassScrollBottomItem::IsClaimable() const {
  BattlePass* pass = Pass();
  // With a top level of 30, a bought pass at level 29 is not claimable; at 30 it is, until the
  // last reward is taken.
  return pass != nullptr && pass->Level() == pass->MaxLevel() && pass->IsBought() && !pass->IsGotLastReward();
}

void BattlePassScrollBottomItem::Refresh() {
  BattlePass* pass = Pass();
  if (pass == nullptr) {
    return;
  }
  const bool claimable = IsClaimable();
  const bool claimed = pass->IsBought() && pass->IsGotLastReward();
  MetaViews::SetActive(get_button_, claimable);
  MetaViews::SetActive(got_tag_, claimed);
  // The lock covers both reasons for waiting: the pass is not bought, or its level is short.
  MetaViews::SetActive(lock_, !claimable && !claimed);
}

void BattlePassScrollBottomItem::OnGet() {
  // Checked again on the click, since the button shows the state of the last Refresh.
  if (!IsClaimable() || Config() == nullptr) {
    return;
  }
  RewardBoxShow::Chest chest;
  chest.type = BoxAnimType::BoxAnim_BattlePasss;
  chest.anim_time = kChestSeconds;
  chest.anim_name = "open";
  chest.anim_skin = "default";
  chest.start_scale = kChestStartScale;
  chest.position = (chest_icon_ != nullptr ? *chest_icon_ : GetTransform()).Position();
  // The row may be destroyed while the chest plays. The claim goes through the pass either way,
  // and only the redraw depends on the row still being there.
  const platform::WeakHandle<BattlePassScrollBottomItem> self(this);
  BattlePass* pass = Pass();
  const CfgBattlePass* config = Config();
  RewardBoxShow::CreateWithEndCall(chest, [self, pass, config] {
    pass->GetLevelReward(*config, true);
    if (BattlePassScrollBottomItem* item = self.Get()) {
      item->Refresh();
    }
  });
}

void BattlePassScrollBottomItem::OnTip() {
  BattlePass* pass = Pass();
  if (pass == nullptr) {
    return;
  }
  const bool claimed = pass->IsBought() && pass->IsGotLastReward();
  // Stays null for a bought pass at the top level with the prize unclaimed, and then no text
  // appears. An unbought pass is told about the purchase first, even if its level is short too.
  const char* key = nullptr;
  if (claimed) {
    key = BattlePassRewardCell::kGotKey;
  } else if (!pass->IsBought()) {
    key = BattlePassRewardCell::kNotBoughtKey;
  } else if (pass->Level() < pass->MaxLevel()) {
    key = BattlePassRewardCell::kLockedKey;
  }
  if (!claimed) {
    BattlePassRewardCell::PlayLock(lock_anim_);
  }
  if (key != nullptr) {
    platform::Vector3 position =
        (get_button_ != nullptr ? get_button_->GetTransform() : GetTransform()).Position();
    position.y += kTipHeight;
    TipPopView::Create(key, position, false);
  }
}

}  // namespace escape
