#pragma once

#include "meta/giftui/GiftDialog.h"

namespace escape {

// A coin gift: the template cell itself shows the coin reward (the last coin row when there are several);
// the other rewards are not shown.
class GiftGoldDialog final : public GiftDialog {
 protected:
  void ShowItem(std::string_view items) override;
};

}  // namespace escape
