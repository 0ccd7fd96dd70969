#pragma once

#include <string_view>

#include "framework/BattlePassType.h"
#include "meta/battlepass/BattlePassPanelTip.h"

namespace escape {

// Tells that the issue is over; its start button opens the panel for the rewards still to claim.
class BattlePassTipEnd final : public BattlePassPanelTip {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/HomeBattlePassTipEnd";

  static BattlePassTipEnd* Create(BattlePassType type);

 private:
  friend class BattlePassComponentTypes;

  CustomButton* start_button_ = nullptr;
  platform::Label* time_text_ = nullptr;
};

}  // namespace escape
