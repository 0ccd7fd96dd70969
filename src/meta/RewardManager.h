#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/RewardData.h"
#include "framework/RewardSource.h"
#include "framework/Singleton.h"
#include "playerdata/PropType.h"

namespace escape {

class IBattlePassPurchase;
class IPigBankPurchase;
class IRewardDisplay;
class StoreData;

// Turns reward lists into player data: bag counts, unlimited-energy time, the no-ads flag; the starter props;
// the grant of a taken offer with its dialog. No bag count goes below 0 through a reward or a spend here:
// such an item is refused and logged.
class RewardManager final : public Singleton<RewardManager> {
 public:
  // Not owned; null: rewards are not shown (the close callback runs at once), pass and piggy offers grant
  // nothing.
  static void SetDisplay(IRewardDisplay* display) { display_ = display; }
  static void SetBattlePassPurchase(IBattlePassPurchase* pass) { battle_pass_ = pass; }
  static void SetPigBankPurchase(IPigBankPurchase* pig_bank) { pig_bank_ = pig_bank; }

  // Grants item by item in list order; dill_id is the taken offer's transaction id, empty elsewhere.
  void GetRewardsByRewardData(const std::vector<RewardData>& datas, std::string_view dill_id,
                              RewardSource sign, bool is_update);
  // The whole text is parsed before anything is granted; false (logged, nothing granted) when it does not
  // parse.
  bool GetRewardsByString(std::string_view reward_info, std::string_view dill_id, RewardSource sign,
                          bool is_update);
  // The starter props of common_const.EnergyAndPropInfo, once per player.
  void AddNoviceProps();
  // The grant of a taken offer, by its kind; on_completed runs when the rewards dialog closes (not for the
  // pass and piggy offers). False when nothing was granted: no offer row, an entry not for sale, a refusing
  // pass or bank.
  bool DealWithRewardByDirectPurchase(const StoreData& store_data, std::string_view dill_id,
                                      std::function<void()> on_completed);
  // Display only.
  void ShowRewardDialog(const std::vector<RewardData>& rewards, RewardSource source, int layer,
                        std::function<void(bool)> close_callback);
  // Grants with no transaction id, then shows.
  void ShowRewardDialogWithGet(const std::vector<RewardData>& rewards, RewardSource source, int layer,
                               std::function<void(bool)> close_callback);
  // Takes amount (> 0) of the prop when the bag holds that much; false and logged otherwise.
  bool TrySpend(PropType type, int amount, RewardSource source, std::string_view dill_id = {});

 private:
  void GrantOne(const RewardData& data, std::string_view dill_id, RewardSource sign, bool is_update);

  inline static IRewardDisplay* display_ = nullptr;
  inline static IBattlePassPurchase* battle_pass_ = nullptr;
  inline static IPigBankPurchase* pig_bank_ = nullptr;
};

}  // namespace escape
