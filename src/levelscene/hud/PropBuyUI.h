#pragma once

#include <vector>

#include "framework/ui/DialogBase.h"
#include "playerdata/PropType.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

namespace escape {

class CustomButton;
class IEscapeHudServices;

// Buys a pack of one prop for coins. Too few coins open the coin shop and keep the dialog.
class PropBuyUI final : public DialogBase {
 public:
  static constexpr const char* kTemplate = "EscapeUI/PropBuyUI";
  static constexpr int kLayer = 140;

  static PropBuyUI* Create(PropType prop, IEscapeHudServices& services);

  // Price and pack size from common_const; 0 and 0 for a prop that is not sold.
  void SetData(PropType prop);
  void ShowInfo();
  void OnBuyClick();
  int PropCostValue() const { return _propCostValue; }
  int PropAddCount() const { return _propAddCount; }

  CustomButton* closeButton = nullptr;
  CustomButton* buyButton = nullptr;
  platform::Label* goldValueText = nullptr;
  std::vector<platform::GameObject*> propInfoObjs;
  platform::Label* propValueText = nullptr;

 private:
  IEscapeHudServices* services_ = nullptr;
  PropType _propType = PropType::Holder;
  int _propCostValue = 0;
  int _propAddCount = 0;
};

}  // namespace escape
