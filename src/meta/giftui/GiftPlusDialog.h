#pragma once

#include <string>

#include "meta/giftui/GiftDialog.h"

namespace escape {

// A gift of many rewards, laid out in rows of four: each row is a copy of the row template under the root.
class GiftPlusDialog final : public GiftDialog {
 public:
  static constexpr int kCellsPerRow = 4;

 protected:
  void ShowItem(std::string_view items) override;

 private:
  friend class GiftUIComponentTypes;

  platform::GameObject* _rewardParentRoot = nullptr;
  // The template of one row (a copy of the reward parent).
  std::string _rewardRowTemplate;
};

}  // namespace escape
