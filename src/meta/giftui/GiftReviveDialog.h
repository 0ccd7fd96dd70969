#pragma once

#include <string>

#include "framework/EventListener.h"
#include "meta/gift/GiftManager.h"
#include "meta/giftui/BaseGiftDialog.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

namespace escape {

class CustomButton;
class RewardItem;

// The revive offer of the fail screen: it stays open while its purchase runs and closes at once, taken, when
// a revive gift's purchase completes.
class GiftReviveDialog final : public BaseGiftDialog {
 public:
  void Init(bool is_auto_pop, const GiftData& data, CloseCallback on_close) override;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class GiftUIComponentTypes;

  void OnGiftPurchaseSuccess(const GiftManager::GiftPurchaseSuccessEvent& event);
  // At once, without the close animation.
  void CloseNow(bool taken);

  CustomButton* _closeButton = nullptr;
  CustomButton* _buyButton = nullptr;
  platform::Label* _priceTex = nullptr;
  RewardItem* _cellItem = nullptr;
  std::string _cellItemTemplate;
  platform::GameObject* _rewardParent = nullptr;
  platform::Label* _titleTex = nullptr;
  GiftData _giftData;
  EventListener _subscriber;
};

}  // namespace escape
