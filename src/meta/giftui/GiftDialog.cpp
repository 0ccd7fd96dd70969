/*
 * Shows one gift with the controls of its buy type (store price, gold coins or free) and closes
 * itself when a shown countdown runs out. Init fills the dialog and starts the timer, which
 * OnUpdate advances. The buy buttons and the timer set _isDialogClosed, which keeps OnUpdate from
 * closing a dialog already on its way out. Coin and free gifts close first and are then granted
 * through GiftManager, while a store purchase goes through GiftOffer::Take.
 */
#include "meta/giftui/GiftDialog.h"

#include "framework/CustomButton.h"
#include "framework/TimeTool.h"
#include "meta/gift/GiftManager.h"
#include "meta/giftui/GiftOffer.h"
#include "meta/giftui/RewardCells.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"

namespace escape {
namespace {

// Template references may be unset, and switching a missing one does nothing.
void SetActive(platform::GameObject* object, bool active) {
  if (object != nullptr) {
    object->SetActive(active);
  }
}

void SetButtonActive(CustomButton* button, bool active) {
  if (button != nullptr) {
    button->GetGameObject().SetActive(active);
  }
}

}  // namespace

void GiftDialog::OnCreate() {
  BaseGiftDialog::OnCreate();
  GiftOffer::BindClose(_closeButton, *this, _onCloseCallback);
  if (_originalPriceBuyButton != nullptr) {
    _originalPriceBuyButton->OnClick().AddListener([this](CustomButton&) {
      // Stops the countdown before the purchase starts, so running out of time meanwhile cannot
      // close the dialog as not taken.
      _isDialogClosed = true;
      GiftOffer::Take(*this, _onCloseCallback, *_giftData.Config,
                      {.close_as_taken = true, .click_before_purchase = true});
    });
  }
  if (_goldCoinBuyButton != nullptr) {
    _goldCoinBuyButton->OnClick().AddListener([this](CustomButton&) {
      // Copied before closing, because the grant needs the gift at a point where the dialog and
      // its _giftData may be gone.
      const GiftData data = _giftData;
      CloseGift(true);
      GiftManager::Instance().GoldCoinPurchaseSuccess(data);
    });
  }
  if (_freeBuyButton != nullptr) {
    _freeBuyButton->OnClick().AddListener([this](CustomButton&) {
      const GiftData data = _giftData;
      CloseGift(true);
      GiftManager::Instance().FreePurchaseSuccess(data);
    });
  }
}

void GiftDialog::Init(bool is_auto_pop, const GiftData& data, CloseCallback on_close) {
  _isDialogClosed = false;
  _giftData = data;
  _onCloseCallback = std::move(on_close);
  // data.Config must be set; it is used without a check from here on.
  const StoreData& entry = *data.Config;
  if (_titleTex != nullptr) {
    _titleTex->SetText(entry.Name());
  }
  ShowItem(entry.Items());
  // Must precede ShowPrice, which does its work only while this root is active.
  SetActive(_originalPriceRoot, data.BuyType == GiftBuyType::OriginalPrice);
  SetButtonActive(_goldCoinBuyButton, data.BuyType == GiftBuyType::GoldCoin);
  if (_costGoldCoinTex != nullptr) {
    _costGoldCoinTex->SetText(std::to_string(data.BuyCostGoldCoin));
  }
  SetButtonActive(_freeBuyButton, data.BuyType == GiftBuyType::Free);
  ShowPrice();
  SetActive(_timerRoot, data.IsShowContinueTime);
  if (data.IsShowContinueTime) {
    // A gift started at 5000 with 300 seconds to run, opened at 5120, has 180 left.
    _remainingTime = static_cast<float>(data.StartShowTimeInMainScene + data.ContinueTime -
                                        TimeTool::TotalSeconds(TimeTool::Now()));
    _duration = 0;
  }
  Open();
  GiftOffer::SendShow(is_auto_pop, entry);
  GiftOffer::SendFrameOpen(is_auto_pop, entry);
}

void GiftDialog::OnUpdate() {
  // An active timer root marks a timed gift. Without this test an untimed gift would be measured
  // against a _remainingTime that Init did not set for it, and would close.
  if (_timerRoot == nullptr || !_timerRoot->ActiveSelf() || _isDialogClosed || _giftData.Config == nullptr) {
    return;
  }
  if (_duration > _remainingTime) {
    CloseGift(false);
    return;
  }
  _duration += static_cast<float>(GetEngine().GetClock().DeltaTime());
  if (_timerTex != nullptr) {
    _timerTex->SetText(GiftOffer::CountdownText(_remainingTime - _duration));
  }
}

void GiftDialog::ShowItem(std::string_view items) {
  RewardCells::Fill(_cellItem, _cellItemTemplate, _rewardParent, items);
}

void GiftDialog::ShowPrice() {
  // Coin and free gifts have no store price to show.
  if (_originalPriceRoot == nullptr || !_originalPriceRoot->ActiveSelf()) {
    return;
  }
  const StoreData& entry = *_giftData.Config;
  if (_priceTex != nullptr) {
    _priceTex->SetText(entry.Price());
  }
  if (_oldPriceTex != nullptr) {
    // A discount of 0 means no old price, so its label is hidden; otherwise the old price is
    // worked out from the current price and the discount.
    _oldPriceTex->GetGameObject().SetActive(entry.Discount() != 0);
    if (entry.Discount() != 0) {
      _oldPriceTex->SetText(GiftManager::MoneyStrSale(entry.Price(), static_cast<float>(entry.Discount())));
    }
  }
}

void GiftDialog::CloseGift(bool taken) {
  // Set before closing, so a further OnUpdate cannot close and report again.
  _isDialogClosed = true;
  GiftOffer::Close(*this, _onCloseCallback, taken);
}

}  // namespace escape
