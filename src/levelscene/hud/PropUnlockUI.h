#pragma once

#include <vector>

#include "framework/ui/DialogBase.h"
#include "playerdata/PropType.h"

namespace platform {
class GameObject;
}

namespace escape {

class CustomButton;

// Tells that a prop unlocked; the claim starts its tutorial.
class PropUnlockUI final : public DialogBase {
 public:
  static constexpr const char* kTemplate = "EscapeUI/PropUnlockUI";
  static constexpr int kLayer = 140;

  static PropUnlockUI* Create(PropType prop);
  void OnClaimClick();

  CustomButton* claimButton = nullptr;
  std::vector<platform::GameObject*> propInfoObjs;

 private:
  PropType _propType = PropType::Holder;
};

}  // namespace escape
