#pragma once

#include <functional>
#include <string_view>

#include "framework/ui/DialogBase.h"

namespace escape {

class CustomButton;

// Reminds of unclaimed rewards when an ending panel is closed: its close buttons keep the panel, its OK
// button closes the reminder at once and runs the close callback (which closes the panel).
class BattlePassTipClose final : public DialogBase {
 public:
  static constexpr std::string_view kTemplatePath = "Prefabs/BattlePassTipClose";

  static BattlePassTipClose* Create(std::function<void()> close_callback);

 private:
  friend class BattlePassComponentTypes;

  void Show(std::function<void()> close_callback);

  CustomButton* close1_button_ = nullptr;
  CustomButton* close2_button_ = nullptr;
  CustomButton* ok_button_ = nullptr;
  std::function<void()> close_callback_;
};

}  // namespace escape
