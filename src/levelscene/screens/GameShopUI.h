#pragma once

#include "framework/ui/DialogBase.h"

namespace platform {
class GameObject;
}

namespace escape {

class CustomButton;
struct EndScreenContext;

// The coin shop over a level's dialog: a close button and the store page, which the store fills through the
// context's seam under _storePanel.
class GameShopUI final : public DialogBase {
 public:
  static constexpr const char* kTemplate = "EscapeUI/GameShopUI";
  static constexpr int kLayer = 140;

  static GameShopUI* Create(bool is_money_enough, EndScreenContext& context);

  CustomButton* closeButton = nullptr;
  platform::GameObject* _storePanel = nullptr;
};

}  // namespace escape
