/*
 * Builds the purchase dialog of a pass and runs the sale. Create finds the pass, adds the dialog
 * and hands over to Show, which looks up the store entry, fills the price, rewards and countdown,
 * and only then opens. Buy reads the pass and the store entry that Show kept, so Show must have
 * run before a tap can reach it.
 */
#include "meta/battlepass/BattlePassBuyPanel.h"

#include "framework/CustomButton.h"
#include "framework/ui/UILayerEnum.h"
#include "framework/ui/UIManager.h"
#include "meta/GameStoreRef.h"
#include "meta/OfferBuyer.h"
#include "meta/StoreData.h"
#include "meta/battlepass/BattlePass.h"
#include "meta/ui/CommonRewardItem.h"
#include "meta/ui/MetaViews.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "playerdata/PropType.h"

namespace escape {
namespace {

// ShownRewards walks this list on the outside, so a kind's place here is its place on screen, and
// a kind must be listed to appear.
constexpr PropType kShownOrder[] = {PropType::StationPlus, PropType::Rainbow, PropType::UFO,
                                    PropType::EnergyTime, PropType::Money};

}  // namespace

BattlePassBuyPanel* BattlePassBuyPanel::Create(BattlePassType type) {
  BattlePass* pass = BattlePass::GetBattlePass(type);
  if (pass == nullptr) {
    return nullptr;
  }
  auto* dialog = UIManager::AddNode<BattlePassBuyPanel>(kTemplatePath, PopupLayer2);
  if (dialog != nullptr) {
    dialog->Show(*pass);
  }
  return dialog;
}

std::vector<RewardData> BattlePassBuyPanel::ShownRewards(const BattlePass& pass) {
  std::vector<RewardData> paid;
  for (const CfgBattlePass* row : pass.GetRewardList()) {
    paid.insert(paid.end(), row->PaidReward().begin(), row->PaidReward().end());
  }
  // Two rows paying 100 and 200 Money and one Rainbow merge to Money 300, Rainbow 1; the loops
  // below then put Rainbow first.
  const std::vector<RewardData> merged = BattlePass::MergeByType(paid);
  std::vector<RewardData> shown;
  for (const PropType type : kShownOrder) {
    for (const RewardData& reward : merged) {
      if (reward.Id == static_cast<int>(type)) {
        shown.push_back(reward);
      }
    }
  }
  return shown;
}

void BattlePassBuyPanel::Show(BattlePass& pass) {
  battle_pass_ = &pass;
  if (close_button_ != nullptr) {
    close_button_->OnClick().AddListener([this](CustomButton&) { Close(); });
  }
  // The entry is kept in a member because Buy needs it after Show returns. Without one there is
  // neither price nor offer, so the dialog goes before Open.
  store_data_ = GameStoreRef::Instance().GetStoreDataById(pass.CfgBattlePassAttr().PurchaseId);
  if (store_data_ == nullptr) {
    platform::Log::Error("BattlePassBuyPanel: no store entry ", pass.CfgBattlePassAttr().PurchaseId);
    ForceClose();
    return;
  }
  MetaViews::SetText(price_text_, store_data_->Price());
  // Hiding each slot first leaves those beyond the reward count hidden. With 3 rewards and 5
  // slots, the last two stay off; with more rewards than slots, the surplus is dropped.
  for (CommonRewardItem* item : reward_items_) {
    MetaViews::SetActive(item, false);
  }
  const std::vector<RewardData> shown = ShownRewards(pass);
  for (std::size_t i = 0; i < shown.size() && i < reward_items_.size(); ++i) {
    if (CommonRewardItem* item = reward_items_[i]) {
      MetaViews::SetActive(item, true);
      item->InitData(shown[i].Id, shown[i].Count);
    }
  }
  MetaViews::StartCountdown(time_text_, pass.GetRemainingTime());
  Open();
  if (buy_button_ != nullptr) {
    buy_button_->OnClick().AddListener([this](CustomButton&) { Buy(); });
  }
}

void BattlePassBuyPanel::Buy() {
  // A tap counts as a click even when the sale is refused below; TrackBuy runs only after
  // OfferBuyer reports success.
  battle_pass_->TrackClick(kTrackType.data());
  // Checked at the tap and not in Show, since the issue can end while the dialog stands open.
  if (!battle_pass_->IsActivityOpen() || battle_pass_->IsBought()) {
    platform::Log::Error("BattlePassBuyPanel: the pass is not open for sale; no purchase");
    return;
  }
  // The purchase flow shows the waiting dialog and closes it on every answer.
  if (!OfferBuyer::Buy(*store_data_)) {
    return;
  }
  battle_pass_->TrackBuy(kTrackType.data());
  Close();
}

void BattlePassBuyPanel::OnDestroy() {
  MetaViews::KillTweens(time_text_);
  DialogBase::OnDestroy();
}

}  // namespace escape
