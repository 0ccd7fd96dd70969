/*
 * Places a bubble from one of three templates, fills its cells with rewards and moves it to the
 * given position. Everything happens in Init except the sizing of the arrow bar, which OnUpdate
 * does later through a small frame counter. With few rewards the arrow is centred instead and the
 * counter stays idle.
 */
#include "meta/ui/RewardTipShow.h"

#include "framework/CustomButton.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "meta/ui/CommonRewardItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/LayoutRebuilder.h"

namespace escape {

RewardTipShow* RewardTipShow::Create(const std::vector<RewardData>& rewards, platform::Vector3 position) {
  return CreateFrom(kTemplatePath, rewards, position);
}

RewardTipShow* RewardTipShow::Create(const std::vector<RewardData>& rewards, platform::Vector3 position,
                                     bool is_right) {
  return CreateFrom(is_right ? kRightTemplatePath : kLeftTemplatePath, rewards, position);
}

RewardTipShow* RewardTipShow::CreateRight(const std::vector<RewardData>& rewards,
                                          platform::Vector3 position) {
  return CreateFrom(kRightTemplatePath, rewards, position);
}

RewardTipShow* RewardTipShow::CreateFrom(std::string_view path, const std::vector<RewardData>& rewards,
                                         platform::Vector3 position) {
  auto* tip = UIManager::AddNode<RewardTipShow>(path, TipLayer);
  if (tip != nullptr) {
    tip->Init(rewards, position);
  }
  return tip;
}

void RewardTipShow::OnCreate() {
  DialogBase::OnCreate();
  if (button_ != nullptr) {
    button_->OnClick().AddListener([this](CustomButton&) { Close(); });
  }
}

void RewardTipShow::Init(const std::vector<RewardData>& rewards, platform::Vector3 position) {
  std::size_t shown = 0;
  if (content_ != nullptr) {
    const platform::GameObject& cells = content_->Owner();
    for (std::size_t i = 0; i < cells.ChildCount(); ++i) {
      platform::GameObject& cell = *cells.Child(i);
      auto* item = cell.GetComponent<CommonRewardItem>();
      // Rewards are counted apart from children, so a child without the component is hidden and
      // uses up no reward: with two rewards, children cell, other, cell show them in the first and
      // third.
      const bool used = item != nullptr && shown < rewards.size();
      cell.SetActive(used);
      if (used) {
        item->InitData(rewards[shown].Id, rewards[shown].Count);
        ++shown;
      }
    }
  }
  if (shown < rewards.size()) {
    platform::Log::Error("RewardTipShow: ", rewards.size(), " rewards for ", shown, " cells");
  }
  if (show_content_ != nullptr) {
    show_content_->SetPosition(position);
  }
  // Cells were just switched on or off, so the background is laid out now rather than with its old
  // size.
  if (bg_trans_ != nullptr) {
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*bg_trans_);
  }
  if (arrow_controll_ != nullptr && rewards.size() > 2) {
    // The bubble's size is final only after this frame's layout.
    arrow_sizing_frames_ = 1;
  } else if (arrow_ != nullptr) {
    arrow_->SetPivot({0.5, 0.0});
    // Only x is reset; the arrow keeps the height the template gave it.
    platform::Vector3 local = arrow_->GetTransform().LocalPosition();
    local.x = 0;
    arrow_->GetTransform().SetLocalPosition(local);
  }
}

// The counter goes from 1 to 0 on the first update, which returns, and from 0 to -1 on the second,
// which does the sizing. From then on the first test returns before the decrement, so the counter
// rests at -1 and the size is set once.
void RewardTipShow::OnUpdate() {
  if (arrow_sizing_frames_ < 0 || arrow_sizing_frames_-- > 0) {
    return;
  }
  if (arrow_controll_ != nullptr && bg_trans_ != nullptr) {
    arrow_controll_->SetSizeDelta(bg_trans_->Size());
  }
}

}  // namespace escape
