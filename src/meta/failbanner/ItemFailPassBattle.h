#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace platform {
class Label;
}

namespace escape {

class CustomButton;
class StoreData;

// The season pass's banner content: the pass purchase's price and its buy button.
class ItemFailPassBattle final : public platform::Component {
 public:
  const std::shared_ptr<const StoreData>& GetStoreData() const { return _storeData; }

 protected:
  void OnCreate() override;

 private:
  friend class FailBannerComponentTypes;

  CustomButton* buyBtn = nullptr;
  platform::Label* priceText = nullptr;
  std::shared_ptr<const StoreData> _storeData;
};

}  // namespace escape
