#pragma once

#include <map>
#include <string>

#include "framework/OfferConfigRecords.h"
#include "platform/core/Component.h"

namespace platform {
class InputField;
}

namespace escape {

class CustomButton;

// The gift panel of the ad box: the gift table by name, the first row of each name. Its fields and buttons
// do nothing.
class GMBoxGift final : public platform::Component {
 public:
  const std::map<std::string, GameGift>& GiftCache() const { return _giftCache; }

 protected:
  void OnCreate() override;

 private:
  friend class DevToolComponentTypes;

  platform::InputField* _inputField = nullptr;
  CustomButton* _openGiftByName = nullptr;
  platform::InputField* _inputFieldId = nullptr;
  CustomButton* _openGiftById = nullptr;
  std::map<std::string, GameGift> _giftCache;
};

}  // namespace escape
