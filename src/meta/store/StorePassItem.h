#pragma once

#include "meta/store/StoreOfferItem.h"

namespace platform {
class Label;
}

namespace escape {

// The season pass: its price ("" without an entry); the template's buy button takes it.
class StorePassItem final : public StoreOfferItem {
 public:
  using StoreOfferItem::Init;
  void Init(std::shared_ptr<const StoreData> config) override;

 private:
  friend class StoreComponentTypes;

  platform::Label* price_tex_ = nullptr;
};

}  // namespace escape
