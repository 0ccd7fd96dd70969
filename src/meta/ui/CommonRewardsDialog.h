#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/RewardData.h"
#include "framework/RewardSource.h"
#include "framework/ui/DialogBase.h"

namespace escape {

class CommonRewardItem;
class CustomButton;

// The dialog that flies received rewards into a fixed layout for 1 to 8 rewards. It grants nothing; its
// close callback runs once, with false, when it is destroyed however it closes.
class CommonRewardsDialog final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/CommonRewardsDialog";
  static constexpr std::string_view kShowSound = "ShopBuy";

  struct CellPlacement {
    int row = 0;
    double x_offset = 0;
  };
  struct Layout {
    std::vector<CellPlacement> cells;
    double scale = 1;
  };
  // The fly-in layout for a number of rewards with layout unit w; empty for any number but 1 to 8.
  static Layout LayoutFor(std::size_t count, double w);

  // Opens the template on the layer, placed and opened; null (logged) when it cannot be placed.
  static CommonRewardsDialog* Create(int layer);

  void ShowRewardsDialog(const std::vector<RewardData>& rewards, RewardSource source,
                         std::function<void(bool)> close_callback);

  const std::vector<RewardData>& RewardInfoList() const { return reward_info_list_; }
  RewardSource Source() const { return reward_source_; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class MetaComponentTypes;

  void CollectItems();
  void FlyIn();
  void Receive();

  platform::Transform* all_item_transform_ = nullptr;
  platform::Transform* all_position_ = nullptr;
  CustomButton* receive_btn_ = nullptr;
  CustomButton* ad_btn_ = nullptr;
  CustomButton* ad_receive_btn_ = nullptr;
  int item_width_ = 230;
  float item_move_time_ = 0.3f;
  std::vector<CommonRewardItem*> all_items_;
  std::vector<RewardData> reward_info_list_;
  RewardSource reward_source_ = RewardSource::None;
  std::function<void(bool)> close_callback_;
};

}  // namespace escape
