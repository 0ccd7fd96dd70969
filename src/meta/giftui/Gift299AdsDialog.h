#pragma once

#include "meta/giftui/BaseGiftDialog.h"

namespace platform {
class Label;
}

namespace escape {

class CustomButton;

// A small-amount offer with a title and one buy button.
class Gift299AdsDialog final : public BaseGiftDialog {
 public:
  void Init(bool is_auto_pop, const GiftData& data, CloseCallback on_close) override;

 protected:
  void OnCreate() override;

 private:
  friend class GiftUIComponentTypes;

  platform::Label* _titleTex = nullptr;
  CustomButton* _closeButton = nullptr;
  CustomButton* _buyButton = nullptr;
  platform::Label* _priceText = nullptr;
  GiftData _giftData;
};

}  // namespace escape
