/*
 * Keeps the dialog open across its purchase: the buy button only starts the take, and the later
 * purchase event for the same store id closes it as taken. Init must run with a gift that has a
 * Config, since it reads the price and sends the opening events from it.
 */
#include "meta/giftui/GiftNoAdsDialogAuto.h"

#include "adsanalytics/track/TrackEvent.h"
#include "framework/CustomButton.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/StoreData.h"
#include "meta/giftui/GiftOffer.h"
#include "platform/ui/Label.h"

namespace escape {

void GiftNoAdsDialogAuto::OnCreate() {
  BaseGiftDialog::OnCreate();
  _listener.AddListen(this, &GiftNoAdsDialogAuto::OnIAPBuySuccess);
  GiftOffer::BindClose(_closeButton, *this, _onCloseCallback);
  if (_buyButton != nullptr) {
    _buyButton->OnClick().AddListener([this](CustomButton&) {
      // No gift is held before Init, so an early click is ignored.
      if (_giftData.Config != nullptr) {
        GiftOffer::Take(*this, _onCloseCallback, *_giftData.Config,
                        {.click_first = true, .check_network = true});
      }
    });
  }
}

void GiftNoAdsDialogAuto::OnDestroy() {
  _listener.Dispose();
  BaseGiftDialog::OnDestroy();
}

void GiftNoAdsDialogAuto::Init(bool /*is_auto_pop*/, const GiftData& data, CloseCallback on_close) {
  _giftData = data;
  _onCloseCallback = std::move(on_close);
  if (_priceText != nullptr) {
    _priceText->SetText(data.Config->Price());
  }
  Open();
  // The is_auto_pop argument is ignored and true is passed, because SendShow sends nothing for
  // false.
  GiftOffer::SendShow(true, *data.Config);
  if (TrackEvent* events = GiftOffer::Services().events) {
    events->Ads_NoAdsOpen("Level");
  }
}

void GiftNoAdsDialogAuto::OnIAPBuySuccess(const IAPBuySuccessEvent& event) {
  // Purchases of other offers also arrive here; comparing store ids keeps them from closing this
  // dialog.
  if (_giftData.Config != nullptr && event.GetStoreData().Stores().Id == _giftData.Config->Stores().Id) {
    GiftOffer::Close(*this, _onCloseCallback, true);
  }
}

}  // namespace escape
