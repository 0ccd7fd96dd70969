/*
 * Fills the ad-removal offer with its price, its name and the rewards that come with it, leaving
 * out each label or cell the template lacks.
 */
#include "meta/store/StoreAdGiftContainer.h"

#include "framework/RewardDataExtend.h"
#include "meta/ui/CommonRewardItem.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace escape {

void StoreAdGiftContainer::Init(std::shared_ptr<const StoreData> config) {
  // The argument is moved away here, so everything below reads the entry through Config().
  StoreOfferItem::Init(std::move(config));
  if (Config() == nullptr) {
    return;
  }
  if (price_tex_ != nullptr) {
    price_tex_->SetText(Config()->Price());
  }
  if (name_text_ != nullptr) {
    name_text_->SetText(Config()->Name());
  }
  const std::vector<RewardData> rewards = RewardDataExtend::ParseList(Config()->Items(), "|", ":");
  // All cells are hidden first, so those without a reward stay hidden.
  for (CommonRewardItem* cell : reward_items_) {
    if (cell != nullptr) {
      cell->GetGameObject().SetActive(false);
    }
  }
  // The first reward is the ad removal itself.
  for (std::size_t i = 1; i < rewards.size() && i - 1 < reward_items_.size(); ++i) {
    // Reward 1 goes to cell 0; rewards beyond the last cell are not shown.
    CommonRewardItem* cell = reward_items_[i - 1];
    if (cell == nullptr) {
      continue;
    }
    cell->GetGameObject().SetActive(true);
    cell->GetGameObject().GetTransform().SetLocalScale({1.0, 1.0, 1.0});
    cell->InitData(rewards[i].Id, rewards[i].Count);
  }
}

}  // namespace escape
