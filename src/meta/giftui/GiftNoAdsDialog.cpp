/*
 * Ties one store entry to the dialog's two buttons: Init stores it and opens the dialog, and the
 * buy button sends it through GiftOffer::Take. The dialog closes as taken before the purchase
 * starts.
 */
#include "meta/giftui/GiftNoAdsDialog.h"

#include "framework/CustomButton.h"
#include "meta/StoreData.h"
#include "meta/giftui/GiftOffer.h"
#include "platform/ui/Label.h"

namespace escape {

void GiftNoAdsDialog::OnCreate() {
  DialogBase::OnCreate();
  GiftOffer::BindClose(_closeButton, *this, _onCloseCallback);
  if (_buyButton != nullptr) {
    _buyButton->OnClick().AddListener([this](CustomButton&) {
      if (_storeData != nullptr) {
        // Take starts closing the dialog and still reads the entry afterwards; this copy keeps it
        // alive through the whole call.
        const std::shared_ptr<const StoreData> entry = _storeData;
        GiftOffer::Take(*this, _onCloseCallback, *entry,
                        {.click_first = true, .check_network = true, .close_as_taken = true});
      }
    });
  }
}

void GiftNoAdsDialog::Init(bool /*is_auto_pop*/, std::shared_ptr<const StoreData> store_data,
                           CloseCallback on_close) {
  _storeData = std::move(store_data);
  _onCloseCallback = std::move(on_close);
  if (_priceText != nullptr && _storeData != nullptr) {
    _priceText->SetText(_storeData->Price());
  }
  Open();
}

}  // namespace escape
