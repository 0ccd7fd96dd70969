#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/BattlePassType.h"
#include "framework/RewardData.h"
#include "framework/ui/DialogBase.h"

namespace platform {
class Label;
}

namespace escape {

class BattlePass;
class CommonRewardItem;
class CustomButton;
class StoreData;

// Sells the pass offer: its price, the paid rewards of the issue summed by kind, the time left. It starts a
// purchase only while the pass runs and is not bought, and closes at once when the offer is missing.
class BattlePassBuyPanel final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/HomeBattlePassBuyPanel";
  static constexpr std::string_view kTrackType = "PurchasePoster";

  static BattlePassBuyPanel* Create(BattlePassType type);
  // The paid rewards of the rows summed by kind, in the shown order StationPlus, Rainbow, UFO, EnergyTime,
  // Money; other kinds are not shown.
  static std::vector<RewardData> ShownRewards(const BattlePass& pass);

 protected:
  void OnDestroy() override;

 private:
  friend class BattlePassComponentTypes;

  void Show(BattlePass& pass);
  void Buy();

  CustomButton* close_button_ = nullptr;
  CustomButton* buy_button_ = nullptr;
  platform::Label* price_text_ = nullptr;
  std::vector<CommonRewardItem*> reward_items_;
  platform::Label* time_text_ = nullptr;
  BattlePass* battle_pass_ = nullptr;
  std::shared_ptr<StoreData> store_data_;
};

}  // namespace escape
