#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace escape {

// The game's own record of store orders, one preference key "PurchaseLedger." + transaction id each, holding
// "paid:<store id>" from the moment the store reports the payment until the grant, then "granted:<store id>"
// for good, so that a repeated transaction id grants nothing. Needs the bound preference store.
class PurchaseLedger {
 public:
  enum class State { Unknown, Paid, Granted };

  struct Unfinished {
    std::string transaction_id;
    int store_id = 0;
  };

  // A transaction id the ledger accepts: 1 to 128 printable ASCII characters.
  static bool IsValidTransactionId(std::string_view transaction_id);
  static State GetState(std::string_view transaction_id);
  // Committed before it returns.
  static void RecordPaid(std::string_view transaction_id, int store_id);
  // Part of the grant's commit.
  static void MarkGranted(std::string_view transaction_id, int store_id);
  // Orders paid and never granted, in key order.
  static std::vector<Unfinished> GetUnfinished();
};

}  // namespace escape
