#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/giftui/BaseGiftDialog.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

namespace escape {

class CustomButton;
class StoreData;

// The combination offer: the main gift and its associated gifts side by side, each with its reward rows and
// its own buy button, and the main gift's countdown. It never closes by itself.
class GiftCombinationDialog final : public BaseGiftDialog {
 public:
  // One offer of the combination, set in the template.
  struct GiftItem {
    // Its position in the list; its button takes the offer of the item at that position.
    int Index = 0;
    // Reward rows to lay out.
    int Count = 0;
    CustomButton* BuyButton = nullptr;
    platform::Label* PriceTex = nullptr;
    platform::GameObject* RewardParent = nullptr;
    std::shared_ptr<const StoreData> Config;
  };

  // For `count` rows and `rewards` rewards: whether each placed row holds one cell (true) or two.
  static std::vector<bool> RowLayout(int count, int rewards);

  void Init(bool is_auto_pop, const GiftData& data, CloseCallback on_close) override;
  const std::vector<GiftItem>& Items() const { return _giftsItem; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  friend class GiftUIComponentTypes;

  void ShowItem(GiftItem& item, std::shared_ptr<const StoreData> entry);
  // The card of an offer: the template's holder of its buy button.
  static platform::GameObject* OfferCard(const GiftItem& item);
  // Shows the cards of the offers filled and hides the others.
  void ArrangeOfferCards();

  std::string _doubleItemTemplate;
  std::string _itemTemplate;
  CustomButton* _closeButton = nullptr;
  std::vector<GiftItem> _giftsItem;
  platform::Label* _timeTex = nullptr;
  float _duration = 0;
  float _remainingTime = 0;
};

}  // namespace escape
