#pragma once

#include <string>

#include "meta/giftui/GiftDialog.h"

namespace escape {

// The one-off gift: big cells for the coins and the energy time, one group cell for the rest, and the price
// split into its symbol, its whole part and its first two decimals.
class GiftOnlyDialog final : public GiftDialog {
 protected:
  void ShowItem(std::string_view items) override;
  void ShowPrice() override;

 private:
  friend class GiftUIComponentTypes;

  platform::GameObject* _rewardParentRoot = nullptr;
  platform::Label* _priceSymbolText = nullptr;
  platform::Label* _priceFirstText = nullptr;
  platform::Label* _priceOtherText = nullptr;
  std::string _cellBigOneItemTemplate;
  std::string _cellGroupItemTemplate;
};

}  // namespace escape
