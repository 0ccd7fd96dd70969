/*
 * Keeps one text preference per transaction and reads an order's state back from the prefix of
 * that text. The purchase service calls RecordPaid before a grant and MarkGranted inside it; both
 * write the same key, so the second text replaces the first and the order drops out of
 * GetUnfinished.
 */
#include "meta/PurchaseLedger.h"

#include <charconv>

#include "framework/PrefsStorageManager.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace escape {

namespace {

constexpr std::string_view kKeyPrefix = "PurchaseLedger.";
constexpr std::string_view kPaid = "paid:";
constexpr std::string_view kGranted = "granted:";

std::string KeyOf(std::string_view transaction_id) {
  return std::string(kKeyPrefix) + std::string(transaction_id);
}

}  // namespace

bool PurchaseLedger::IsValidTransactionId(std::string_view transaction_id) {
  if (transaction_id.empty() || transaction_id.size() > 128) {
    return false;
  }
  for (const char c : transaction_id) {
    // Space (0x20) and DEL (0x7f) fall just outside the range. Bytes above ASCII are refused too:
    // a signed char makes them negative, an unsigned one puts them above 0x7e.
    if (c < 0x21 || c > 0x7e) {
      return false;
    }
  }
  return true;
}

PurchaseLedger::State PurchaseLedger::GetState(std::string_view transaction_id) {
  const std::string value = PrefsStorageManager::GetString(KeyOf(transaction_id), "");
  if (value.starts_with(kGranted)) {
    return State::Granted;
  }
  return value.starts_with(kPaid) ? State::Paid : State::Unknown;
}

void PurchaseLedger::RecordPaid(std::string_view transaction_id, int store_id) {
  PrefsStorageManager::SetString(KeyOf(transaction_id), std::string(kPaid) + std::to_string(store_id));
}

void PurchaseLedger::MarkGranted(std::string_view transaction_id, int store_id) {
  PrefsStorageManager::SetString(KeyOf(transaction_id), std::string(kGranted) + std::to_string(store_id));
}

std::vector<PurchaseLedger::Unfinished> PurchaseLedger::GetUnfinished() {
  std::vector<Unfinished> unfinished;
  const platform::PreferenceStore* store = PrefsStorageManager::BoundStore();
  if (store == nullptr) {
    return unfinished;
  }
  for (const std::string& key : store->Keys()) {
    if (!key.starts_with(kKeyPrefix)) {
      continue;
    }
    const std::string value = store->GetString(key);
    if (!value.starts_with(kPaid)) {
      continue;
    }
    const std::string_view number = std::string_view(value).substr(kPaid.size());
    int store_id = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), store_id);
    // The whole rest must be one number: "paid:12" gives 12, while "paid:", "paid:12x" or a value
    // too large for int is logged and skipped.
    if (error != std::errc{} || end != number.data() + number.size()) {
      platform::Log::Error("PurchaseLedger: ", key, " holds an unreadable store id; not delivered");
      continue;
    }
    // Cutting off the key prefix gives back the transaction id that RecordPaid was called with.
    unfinished.push_back({key.substr(kKeyPrefix.size()), store_id});
  }
  return unfinished;
}

}  // namespace escape
