#pragma once

#include "platform/store/StoreTypes.h"

namespace platform {

// Hears a store service's answers, always from its poll, never inside the call that asked.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  // The products are known and their price texts final.
  virtual void OnStoreInitialized() = 0;
  // A purchase changed: answers to BeginPurchase, and orders paid earlier but not finished (delivered again
  // after Initialize, as at every start of the app).
  virtual void OnPurchaseUpdated(const PurchaseUpdate& update) = 0;
};

}  // namespace platform
