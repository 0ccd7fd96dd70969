#pragma once

#include <memory>

#include "framework/EventBase.h"
#include "meta/StoreData.h"

namespace escape {

// Taking the offer failed or was cancelled.
class IAPBuyFailEvent : public EventBase<std::shared_ptr<const StoreData>> {
 public:
  const StoreData& GetStoreData() const { return *Field1(); }
};

}  // namespace escape
