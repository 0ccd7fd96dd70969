/*
 * Shows one offer's title and price and sends its buy button to GiftOffer::Take. The buttons are
 * wired in OnCreate, while the offer arrives in Init, so the buy handler reads _giftData at the
 * click and does nothing without an offer.
 */
#include "meta/giftui/Gift299AdsDialog.h"

#include "framework/CustomButton.h"
#include "meta/StoreData.h"
#include "meta/giftui/GiftOffer.h"
#include "platform/ui/Label.h"

namespace escape {

void Gift299AdsDialog::OnCreate() {
  BaseGiftDialog::OnCreate();
  GiftOffer::BindClose(_closeButton, *this, _onCloseCallback);
  if (_buyButton != nullptr) {
    _buyButton->OnClick().AddListener([this](CustomButton&) {
      if (_giftData.Config != nullptr) {
        // A reference of its own keeps the entry alive during Take, even if the closing dialog
        // releases _giftData.
        const std::shared_ptr<const StoreData> entry = _giftData.Config;
        GiftOffer::Take(*this, _onCloseCallback, *entry,
                        {.click_first = true, .check_network = true, .close_as_taken = true});
      }
    });
  }
}

// data.Config must not be null.
void Gift299AdsDialog::Init(bool is_auto_pop, const GiftData& data, CloseCallback on_close) {
  _giftData = data;
  _onCloseCallback = std::move(on_close);
  if (_titleTex != nullptr) {
    _titleTex->SetText(data.Config->Name());
  }
  if (_priceText != nullptr) {
    _priceText->SetText(data.Config->Price());
  }
  Open();
  GiftOffer::SendShow(is_auto_pop, *data.Config);
  GiftOffer::SendFrameOpen(is_auto_pop, *data.Config);
}

}  // namespace escape
