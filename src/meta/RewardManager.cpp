/*
 * Turns rewards into changes of the bag, the user and the unlimited energy time, and shows them
 * through a display that can be absent. Every reward list passes through GrantOne, which picks the
 * target by prop type, and spending goes through TrySpend. A taken offer enters at
 * DealWithRewardByDirectPurchase, which either leaves the grant to the pass or the bank, or parses
 * the item text, grants it and opens the dialog. Granting comes before showing throughout.
 */
#include "meta/RewardManager.h"

#include <cstdlib>
#include <optional>

#include "framework/ConstGroups.h"
#include "framework/RewardDataExtend.h"
#include "framework/ui/UILayerEnum.h"
#include "meta/IBattlePassPurchase.h"
#include "meta/IPigBankPurchase.h"
#include "meta/IRewardDisplay.h"
#include "meta/PurchaseType.h"
#include "meta/StaminaManager.h"
#include "meta/StoreData.h"
#include "platform/core/Log.h"
#include "playerdata/DB.h"
#include "playerdata/GameBag.h"
#include "playerdata/GameUser.h"

namespace escape {

void RewardManager::GetRewardsByRewardData(const std::vector<RewardData>& datas, std::string_view dill_id,
                                           RewardSource sign, bool is_update) {
  for (const RewardData& data : datas) {
    GrantOne(data, dill_id, sign, is_update);
  }
}

bool RewardManager::GetRewardsByString(std::string_view reward_info, std::string_view dill_id,
                                       RewardSource sign, bool is_update) {
  const std::optional<std::vector<RewardData>> datas = RewardDataExtend::TryParseList(reward_info, "|", ":");
  if (!datas) {
    return false;
  }
  GetRewardsByRewardData(*datas, dill_id, sign, is_update);
  return true;
}

void RewardManager::GrantOne(const RewardData& data, std::string_view dill_id, RewardSource sign,
                             bool is_update) {
  const auto type = static_cast<PropType>(data.Id);
  if (type == PropType::EnergyTime) {
    // The count is in minutes: a count of 30 adds 1800 seconds.
    StaminaManager::Instance().AddStaminaUnlimitedTime(dill_id, sign, data.Count * 60);
  } else if (type == PropType::AdFree) {
    // A flag has no amount, so the count is not looked at.
    DB::GameUser().SetNoAd(true);
  } else if (data.Count < 0) {
    // A count of -3 becomes a spend of 3. A refusal is not passed up, so the rest of the list is
    // still granted.
    TrySpend(type, -data.Count, sign, dill_id);
  } else {
    DB::GameBag().ModifyCount(type, data.Count, is_update, sign, dill_id);
  }
}

bool RewardManager::TrySpend(PropType type, int amount, RewardSource source, std::string_view dill_id) {
  const int held = DB::GameBag().GetPropCount(type);
  // With 2 held, taking 2 leaves 0 and taking 3 is refused whole, with no partial spend. An amount
  // of 0 or less is refused as well, since negating it below would add props.
  if (amount <= 0 || amount > held) {
    platform::Log::Error("RewardManager: taking ", amount, " of prop ", static_cast<int>(type), " (held ",
                         held, ") from ", RewardSourceName(source), " is refused");
    return false;
  }
  DB::GameBag().ModifyCount(type, -amount, true, source, dill_id);
  return true;
}

void RewardManager::AddNoviceProps() {
  if (DB::GameBag().IsSetNoviceProp()) {
    return;
  }
  // This list is granted without GrantOne, so a negative amount is not taken as a spend: abs turns
  // -2 into two props added. An AdFree row is passed over.
  for (const auto& [id, amount] : common_const::EnergyAndPropInfo) {
    const auto type = static_cast<PropType>(id);
    if (type == PropType::EnergyTime) {
      StaminaManager::Instance().AddStaminaUnlimitedTime("", RewardSource::InitialAccess, amount * 60);
    } else if (type != PropType::AdFree) {
      DB::GameBag().ModifyCount(type, std::abs(amount), true, RewardSource::InitialAccess);
    }
  }
  // Checked at the top and set after the loop, this flag makes a second call change nothing.
  DB::GameBag().SetIsSetNoviceProp(true);
}

bool RewardManager::DealWithRewardByDirectPurchase(const StoreData& store_data, std::string_view dill_id,
                                                   std::function<void()> on_completed) {
  if (!store_data.IsSellable()) {
    platform::Log::Error("RewardManager: store ", store_data.Stores().Id,
                         " is not for sale; nothing is granted");
    return false;
  }
  std::string items;
  RewardSource source = RewardSource::Stores;
  if (const GameDirectPurchase* direct = store_data.DirectPurchase()) {
    const auto type = static_cast<PurchaseType>(direct->PurchaseType);
    if (type == PurchaseType::BattlePass) {
      // The pass does its own granting, so no item text is read and no dialog opens here. A
      // missing pass gives false, which makes the purchase service leave the order unfinished.
      return battle_pass_ != nullptr && battle_pass_->BuySuccess(store_data, dill_id);
    }
    if (type == PurchaseType::Pig) {
      return pig_bank_ != nullptr && pig_bank_->GotBuyReward(dill_id);
    }
    items = direct->Items;
  } else if (const GameGift* gift = store_data.Gift()) {
    items = gift->Items;
    source = RewardSource::Gift;
  } else {
    return false;
  }
  // The whole text is parsed first, so a faulty item late in the list cannot leave the earlier
  // ones granted.
  const std::optional<std::vector<RewardData>> rewards = RewardDataExtend::TryParseList(items, "|", ":");
  if (!rewards) {
    return false;
  }
  // Granted before the dialog opens, so the rewards do not depend on the player closing it.
  GetRewardsByRewardData(*rewards, dill_id, source, true);
  // The callback moves into the lambda because the dialog can outlive this call; the dialog's bool
  // is dropped, as on_completed takes no argument.
  ShowRewardDialog(*rewards, source, PopupLayer, [on_completed = std::move(on_completed)](bool) {
    if (on_completed) {
      on_completed();
    }
  });
  return true;
}

void RewardManager::ShowRewardDialog(const std::vector<RewardData>& rewards, RewardSource source, int layer,
                                     std::function<void(bool)> close_callback) {
  if (display_ == nullptr) {
    platform::Log::Info("RewardManager: no reward display; ", rewards.size(), " rewards not shown");
    // Callers that wait for the close would otherwise never continue when there is no display.
    if (close_callback) {
      close_callback(false);
    }
    return;
  }
  display_->ShowRewardDialog(rewards, source, layer, std::move(close_callback));
}

void RewardManager::ShowRewardDialogWithGet(const std::vector<RewardData>& rewards, RewardSource source,
                                            int layer, std::function<void(bool)> close_callback) {
  // The empty id marks rewards that belong to no store order.
  GetRewardsByRewardData(rewards, "", source, true);
  ShowRewardDialog(rewards, source, layer, std::move(close_callback));
}

}  // namespace escape
