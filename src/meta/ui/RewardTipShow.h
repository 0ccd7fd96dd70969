#pragma once

#include <string_view>
#include <vector>

#include "framework/RewardData.h"
#include "framework/ui/DialogBase.h"
#include "platform/math/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace escape {

class CommonRewardItem;
class CustomButton;

// A bubble listing the contents of a reward at a tapped position, on the tip layer; a tap anywhere closes it.
// Its cells are the CommonRewardItem children of `content` in the template: the first ones show the rewards,
// the rest are hidden.
class RewardTipShow final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/RewardTipShow";
  static constexpr std::string_view kLeftTemplatePath = "Prefabs/RewardLeftTipShow";
  static constexpr std::string_view kRightTemplatePath = "Prefabs/RewardRightTipShow";

  // Null (logged) when the template cannot be placed.
  static RewardTipShow* Create(const std::vector<RewardData>& rewards, platform::Vector3 position);
  static RewardTipShow* Create(const std::vector<RewardData>& rewards, platform::Vector3 position,
                               bool is_right);
  static RewardTipShow* CreateRight(const std::vector<RewardData>& rewards, platform::Vector3 position);

  void Init(const std::vector<RewardData>& rewards, platform::Vector3 position);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  friend class MetaComponentTypes;

  static RewardTipShow* CreateFrom(std::string_view path, const std::vector<RewardData>& rewards,
                                   platform::Vector3 position);

  CustomButton* button_ = nullptr;
  platform::Transform* show_content_ = nullptr;
  platform::Transform* content_ = nullptr;
  platform::RectTransform* arrow_controll_ = nullptr;
  platform::RectTransform* bg_trans_ = nullptr;
  platform::RectTransform* arrow_ = nullptr;
  // Frames until the arrow bar takes the bubble's size; -1 when it does not.
  int arrow_sizing_frames_ = -1;
};

}  // namespace escape
