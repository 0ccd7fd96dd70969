#pragma once

#include <string>

namespace platform {

// A product the game sells, with the price the store falls back on when it has none of its own.
struct StoreProduct {
  std::string product_id;
  double us_dollar_price = 0.0;
};

enum class PurchaseOutcome {
  // Paid: the transaction id names the order. The goods are owed until FinishTransaction.
  Success,
  Failed,
  Cancelled,
  // Accepted but not paid yet; a later Success of the same product delivers it.
  Pending,
};

// One answer of the store about a purchase.
struct PurchaseUpdate {
  std::string product_id;
  PurchaseOutcome outcome = PurchaseOutcome::Failed;
  // Set for Success and Pending; empty otherwise.
  std::string transaction_id;
  // Why a purchase failed, for the log; never shown as it stands.
  std::string message;
};

}  // namespace platform
