#pragma once

#include "platform/core/Component.h"

namespace escape {

class CustomButton;
class FailBannerControl;

// The fail dialog's arrows that page the offer carousel; shown only while it is open with two banners or
// more.
class GameFailUI_BannerArrow final : public platform::Component {
 public:
  // Null: no carousel, the arrows stay hidden. The carousel lives as long as the dialog.
  void Init(FailBannerControl* control);

  CustomButton* leftBtn = nullptr;
  CustomButton* rightBtn = nullptr;

 private:
  FailBannerControl* control_ = nullptr;
  bool bound_ = false;
};

}  // namespace escape
