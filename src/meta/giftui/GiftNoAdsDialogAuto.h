#pragma once

#include "framework/EventListener.h"
#include "meta/giftui/BaseGiftDialog.h"

namespace platform {
class Label;
}

namespace escape {

class CustomButton;
class IAPBuySuccessEvent;

// The no-ads gift that pops in a level: it stays open while its purchase runs and closes, taken, when the
// purchase of its own offer completes.
class GiftNoAdsDialogAuto final : public BaseGiftDialog {
 public:
  void Init(bool is_auto_pop, const GiftData& data, CloseCallback on_close) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class GiftUIComponentTypes;

  void OnIAPBuySuccess(const IAPBuySuccessEvent& event);

  CustomButton* _closeButton = nullptr;
  CustomButton* _buyButton = nullptr;
  platform::Label* _priceText = nullptr;
  GiftData _giftData;
  EventListener _listener;
};

}  // namespace escape
