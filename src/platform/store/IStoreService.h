#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/IStoreListener.h"

namespace platform {

// The app store's billing: the seam between the game and whatever takes the player's money. Answers arrive
// through the listener from Poll, which the owner runs once a frame.
class IStoreService {
 public:
  virtual ~IStoreService() = default;
  // Sets the products and the listener (not owned; null hears nothing). Calling it again replaces both.
  virtual void Initialize(std::vector<StoreProduct> products, IStoreListener* listener) = 0;
  virtual bool IsInitialized() const = 0;
  // The store's own price label of a product; none before initialisation or for an unknown product.
  virtual std::optional<std::string> GetPriceText(std::string_view product_id) const = 0;
  // Asks the player to pay for the product. False (and no answer) when it cannot start: not initialised,
  // unknown product, or another purchase still waiting.
  virtual bool BeginPurchase(std::string_view product_id) = 0;
  // The goods of a paid order have been handed over; the store stops delivering it.
  virtual void FinishTransaction(std::string_view transaction_id) = 0;
  // Delivers the answers that are due.
  virtual void Poll() = 0;
};

}  // namespace platform
