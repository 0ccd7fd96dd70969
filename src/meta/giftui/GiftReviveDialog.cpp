/*
 * Offers a revive gift and waits for its purchase: the buy button starts the take, and
 * GiftManager's success event closes the dialog as taken. Both ways out go through CloseNow, which
 * closes first and then reports. Init fills the labels and cells before opening, and needs a gift
 * with a Config.
 */
#include "meta/giftui/GiftReviveDialog.h"

#include "framework/CustomButton.h"
#include "meta/StoreData.h"
#include "meta/gift/GiftTypes.h"
#include "meta/giftui/GiftOffer.h"
#include "meta/giftui/RewardCells.h"
#include "platform/ui/Label.h"

namespace escape {

void GiftReviveDialog::OnCreate() {
  BaseGiftDialog::OnCreate();
  _subscriber.AddListen(this, &GiftReviveDialog::OnGiftPurchaseSuccess);
  if (_closeButton != nullptr) {
    _closeButton->OnClick().AddListener([this](CustomButton&) { CloseNow(false); });
  }
  if (_buyButton != nullptr) {
    _buyButton->OnClick().AddListener([this](CustomButton&) {
      if (_giftData.Config != nullptr) {
        // With no steps selected, there is no click event or network check, and the dialog stays
        // open during the purchase.
        GiftOffer::Take(*this, _onCloseCallback, *_giftData.Config, {});
      }
    });
  }
}

void GiftReviveDialog::OnDestroy() {
  _subscriber.Dispose();
  BaseGiftDialog::OnDestroy();
}

void GiftReviveDialog::Init(bool /*is_auto_pop*/, const GiftData& data, CloseCallback on_close) {
  _giftData = data;
  _onCloseCallback = std::move(on_close);
  const StoreData& entry = *data.Config;
  if (_titleTex != nullptr) {
    _titleTex->SetText(entry.Name());
  }
  if (_priceTex != nullptr) {
    _priceTex->SetText(entry.Price());
  }
  RewardCells::Fill(_cellItem, _cellItemTemplate, _rewardParent, entry.Items());
  Open();
}

void GiftReviveDialog::OnGiftPurchaseSuccess(const GiftManager::GiftPurchaseSuccessEvent& event) {
  const GameGift* gift = event.Config().Gift();
  // The match is by gift type, so a purchase of another revive gift closes this dialog too.
  if (gift != nullptr && gift->Type == static_cast<int>(GiftType::Revive)) {
    CloseNow(true);
  }
}

void GiftReviveDialog::CloseNow(bool taken) {
  // Copied before closing so that the report afterwards needs no member of the dialog.
  const CloseCallback callback = _onCloseCallback;
  LayerContainer::Close();
  if (callback) {
    callback(taken);
  }
}

}  // namespace escape
