/*
 * Drives one reward cell: it works out the cell's state from the pass data, draws that state, and
 * decides what a tap does. Init binds the pass and the level's config, then Refresh stores the
 * state and the box flag that OnTap later branches on, so a tap acts on what was last drawn. While
 * guiding runs, a level 0 cell also gets a guide node that calls the same OnTap.
 */
#include "meta/battlepass/BattlePassRewardCell.h"

#include <algorithm>

#include "framework/AudioManager.h"
#include "framework/CfgBattlePass.h"
#include "framework/CustomButton.h"
#include "framework/ui/TipPopView.h"
#include "meta/battlepass/BattlePass.h"
#include "meta/battlepass/BattlePassBuyPanel.h"
#include "meta/battlepass/BattlePassGuideManager.h"
#include "meta/battlepass/BattlePassGuideNode.h"
#include "meta/battlepass/BattlePassPanel.h"
#include "meta/ui/CommonRewardItem.h"
#include "meta/ui/MetaViews.h"
#include "meta/ui/RewardTipShow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/recorders/SkeletonAnimation.h"
#include "platform/ui/Image.h"
#include "playerdata/PropType.h"

namespace escape {

BattlePassRewardCell::CellState BattlePassRewardCell::StateFor(BattlePass& pass, int row_level,
                                                               bool is_paid) {
  // Missing data counts as not reached. With Level 5 and IsBought false, the paid cell of row 3 is
  // NotGet, while the free cell of row 3 is Got if FreeGotRewards holds 3 and CanGet otherwise.
  const BattlePassData* data = pass.GetSelfData();
  if (data == nullptr || data->Level < row_level || (is_paid && !data->IsBought)) {
    return CellState::NotGet;
  }
  const std::vector<int>& got = is_paid ? data->PaidGotRewards : data->FreeGotRewards;
  return std::find(got.begin(), got.end(), row_level) != got.end() ? CellState::Got : CellState::CanGet;
}

void BattlePassRewardCell::Init(BattlePass& pass, const CfgBattlePass& config) {
  battle_pass_ = &pass;
  config_ = &config;
  // Init runs again each time the row is refreshed or bound to another level, so the flag keeps a
  // single listener; a second one would run OnTap twice per click.
  if (!is_tap_wired_ && tip_button_ != nullptr) {
    is_tap_wired_ = true;
    tip_button_->OnClick().AddListener([this](CustomButton&) { OnTap(); });
  }
  Refresh();
  if (config.Level == 0 && BattlePassGuideManager::Instance().IsGuiding()) {
    AttachGuide();
  }
}

void BattlePassRewardCell::AttachGuide() {
  // Repeated Init calls reach this point too, and one guide node per object is enough.
  if (GetGameObject().GetComponent<BattlePassGuideNode>() != nullptr) {
    return;
  }
  platform::Log::Info("add BattlePassGuideNode");
  platform::GameObject* overlay = GetGameObject().FindChild("guideNode");
  BattlePassGuideNode::Setup setup;
  setup.root = &GetGameObject();
  setup.guide_object = overlay;
  setup.continue_button = overlay == nullptr ? nullptr : overlay->GetComponent<CustomButton>();
  setup.battle_pass_type = battle_pass_->BattlePassType();
  // The paid cell's step is followed by GuideEnd, while the free cell's step names no next one.
  setup.guide_type = is_paid_reward_ ? GuidType::ShowBuyBox : GuidType::GetFreeReward;
  setup.next_guide_type = is_paid_reward_ ? GuidType::GuideEnd : GuidType::None;
  setup.related_button = tip_button_;
  setup.related_call = [this] { OnTap(); };
  GetGameObject().AddComponent<BattlePassGuideNode>()->Configure(std::move(setup));
  // With dragging off, the player cannot drag the guided cell away from under the guide.
  if (BattlePassPanel* panel = BattlePassPanel::Instance()) {
    panel->SetScrollEnable(false);
  }
}

void BattlePassRewardCell::Refresh() {
  if (battle_pass_ == nullptr || config_ == nullptr) {
    return;
  }
  state_ = StateFor(*battle_pass_, config_->Level, is_paid_reward_);
  MetaViews::SetActive(got_tag_, state_ == CellState::Got);
  MetaViews::SetActive(got_button_, state_ == CellState::CanGet);
  const std::string& icon = is_paid_reward_ ? config_->PaidIcon : config_->FreeIcon;
  const std::vector<RewardData>& rewards = is_paid_reward_ ? config_->PaidReward() : config_->FreeReward();
  // An icon that is a content path turns the cell into a box drawn with that sprite; otherwise the
  // first reward of the list is drawn as an item.
  is_box_reward_ = !icon.empty() && MetaViews::IsContentPath(icon);
  MetaViews::SetActive(reward_item_, !is_box_reward_ && !rewards.empty());
  MetaViews::SetActive(reward_chest_, is_box_reward_);
  if (is_box_reward_ && reward_chest_ != nullptr) {
    reward_chest_->SetSprite(icon);
  } else if (reward_item_ != nullptr && !rewards.empty()) {
    reward_item_->InitData(rewards.front().Id, rewards.front().Count);
    // The scale is written for other rewards too, because a reused cell may still carry the 1.15
    // from a money reward.
    const double scale = rewards.front().Id == static_cast<int>(PropType::Money) ? 1.15 : 1.0;
    reward_item_->GetTransform().SetLocalScale({scale, scale, scale});
  }
  MetaViews::SetActive(lock_object_, state_ == CellState::NotGet);
}

void BattlePassRewardCell::PlayLock(platform::SkeletonAnimation* lock_anim) {
  if (lock_anim != nullptr) {
    lock_anim->SetAnimation(0, "tips", false);
    lock_anim->AddAnimation(0, "idle", true, 0);
  }
  if (AudioManager::HasInstance()) {
    AudioManager::Instance().PlaySound(kLockSound);
  }
}

void BattlePassRewardCell::OnTap() {
  if (battle_pass_ == nullptr || config_ == nullptr) {
    return;
  }
  const platform::Vector3 position =
      (reward_chest_ != nullptr ? reward_chest_->GetTransform() : GetTransform()).Position();
  // The order of these checks matters: a claim comes first, and the cell redraws itself afterwards
  // because it listens to no reward event.
  if (state_ == CellState::CanGet) {
    battle_pass_->GetLevelReward(*config_, is_paid_reward_);
    Refresh();
    return;
  }
  // The unbought paid cell of level 0 leads to the purchase panel instead of a locked message.
  if (is_paid_reward_ && config_->Level == 0 && !battle_pass_->IsBought()) {
    BattlePassBuyPanel::Create(battle_pass_->BattlePassType());
    return;
  }
  if (state_ == CellState::Got) {
    TipPopView::Create(kGotKey, position, !is_paid_reward_);
    return;
  }
  // A box that cannot be claimed yet shows its contents, and the paid track uses the right-hand
  // variant. A level 0 box falls through to the text tip below.
  if (is_box_reward_ && config_->Level > 0) {
    const std::vector<RewardData>& rewards = is_paid_reward_ ? config_->PaidReward() : config_->FreeReward();
    if (is_paid_reward_) {
      RewardTipShow::CreateRight(rewards, position);
    } else {
      RewardTipShow::Create(rewards, position);
    }
    PlayLock(lock_anim_);
    return;
  }
  PlayLock(lock_anim_);
  // On the free track, or once the pass is bought, only the level is lacking, so the locked text
  // is used; an unbought paid cell names the purchase instead.
  TipPopView::Create(!is_paid_reward_ || battle_pass_->IsBought() ? kLockedKey : kNotBoughtKey, position,
                     !is_paid_reward_);
}

}  // namespace escape
