#pragma once

#include <memory>
#include <string>

#include "framework/EventBase.h"
#include "meta/StoreData.h"

namespace escape {

// An offer was taken and its rewards are already granted. IsUserBuy: a buy button of this run took it (false
// for an order delivered without one: pending, or paid before the app last stopped).
class IAPBuySuccessEvent : public EventBase<std::shared_ptr<const StoreData>, bool, std::string> {
 public:
  const StoreData& GetStoreData() const { return *Field1(); }
  bool IsUserBuy() const { return Field2(); }
  const std::string& DillID() const { return Field3(); }
};

}  // namespace escape
