#pragma once

#include <string>
#include <string_view>

#include "meta/giftui/BaseGiftDialog.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

namespace escape {

class CustomButton;
class RewardItem;

// The gift dialog: title, reward cells, the price (store price with its old price, coins, or free) and, for
// a gift holding a home slot, a countdown that closes the dialog at its end.
class GiftDialog : public BaseGiftDialog {
 public:
  void Init(bool is_auto_pop, const GiftData& data, CloseCallback on_close) override;
  bool IsClosed() const { return _isDialogClosed; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

  // One cell per reward row of the items text.
  virtual void ShowItem(std::string_view items);
  virtual void ShowPrice();

  // Shows the close, then reports `taken`.
  void CloseGift(bool taken);

  // The template cell stands hidden in the dialog; its copies are made from the cell's own template.
  RewardItem* _cellItem = nullptr;
  std::string _cellItemTemplate;
  platform::GameObject* _rewardParent = nullptr;
  platform::Label* _titleTex = nullptr;
  CustomButton* _closeButton = nullptr;
  CustomButton* _goldCoinBuyButton = nullptr;
  platform::Label* _costGoldCoinTex = nullptr;
  CustomButton* _freeBuyButton = nullptr;
  platform::Label* _timerTex = nullptr;
  platform::GameObject* _timerRoot = nullptr;
  platform::GameObject* _originalPriceRoot = nullptr;
  CustomButton* _originalPriceBuyButton = nullptr;
  platform::Label* _priceTex = nullptr;
  platform::Label* _oldPriceTex = nullptr;

  bool _isDialogClosed = false;
  GiftData _giftData;
  float _duration = 0;
  float _remainingTime = 0;

 private:
  friend class GiftUIComponentTypes;
};

}  // namespace escape
