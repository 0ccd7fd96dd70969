/*
 * Plays an app store from the player's request to the finished order. BeginPurchase parks one
 * product, Answer turns the reply into a queued update, and Poll hands the queue to the listener.
 * Paid and pending orders are also kept as JSON text in the preference store and reread at each
 * use, so they outlast the process; the queue and the set of delivered ids live in memory only. A
 * paid order is written before its success is queued, and it stays stored until FinishTransaction
 * removes it.
 */
#include "platform/store/SandboxStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/PreferenceTransaction.h"

namespace platform {

namespace {

// Holds a JSON array of objects with "id", "product" and "paid", in the order of purchase.
constexpr std::string_view kOrdersKey = "SandboxStore.orders";
constexpr std::string_view kNextOrderKey = "SandboxStore.nextOrder";

}  // namespace

SandboxStore::SandboxStore(PreferenceStore& orders) : orders_(orders) {}

// The waiting purchase is dropped because awaiting_ is an index into the list being replaced.
// Updates already queued stay and go to the new listener, and delivered_ keeps a second call in
// the same run from queueing those orders twice.
void SandboxStore::Initialize(std::vector<StoreProduct> products, IStoreListener* listener) {
  products_ = std::move(products);
  listener_ = listener;
  initialized_ = true;
  initialized_announced_ = false;
  awaiting_.reset();
  for (const Order& order : ReadOrders()) {
    if (order.paid && !delivered_.contains(order.transaction_id)) {
      QueueDelivery(order);
    }
  }
}

std::optional<std::string> SandboxStore::GetPriceText(std::string_view product_id) const {
  if (!initialized_) {
    return std::nullopt;
  }
  const StoreProduct* product = FindProduct(product_id);
  if (product == nullptr) {
    return std::nullopt;
  }
  return FormatUsDollars(product->us_dollar_price);
}

bool SandboxStore::BeginPurchase(std::string_view product_id) {
  if (!initialized_) {
    Log::Warning("SandboxStore: a purchase of ", product_id, " before initialisation");
    return false;
  }
  if (awaiting_) {
    Log::Warning("SandboxStore: a purchase of ", product_id, " while another waits");
    return false;
  }
  const StoreProduct* product = FindProduct(product_id);
  if (product == nullptr) {
    Log::Warning("SandboxStore: unknown product ", product_id);
    return false;
  }
  // Kept as an index, so it has a meaning only for the present products_: the third product gives
  // 2.
  awaiting_ = static_cast<std::size_t>(product - products_.data());
  return true;
}

// Points into products_, so the result is good only until the next Initialize.
const StoreProduct* SandboxStore::AwaitingAnswer() const {
  return awaiting_ ? &products_[*awaiting_] : nullptr;
}

bool SandboxStore::Answer(SandboxAnswer answer) {
  if (!awaiting_) {
    return false;
  }
  const std::string product_id = products_[*awaiting_].product_id;
  awaiting_.reset();
  switch (answer) {
    case SandboxAnswer::Buy:
    case SandboxAnswer::Defer: {
      // Makes the raised order number and the new list entry one commit; NextTransactionId's own
      // transaction joins this one.
      PreferenceTransaction transaction(orders_);
      Order order{NextTransactionId(), product_id, answer == SandboxAnswer::Buy};
      std::vector<Order> orders = ReadOrders();
      orders.push_back(order);
      WriteOrders(orders);
      if (order.paid) {
        QueueDelivery(order);
      } else {
        // Not entered in delivered_: the success is still to come, from SettleDeferred under the
        // same transaction id.
        due_.push_back({product_id, PurchaseOutcome::Pending, order.transaction_id, {}});
      }
      break;
    }
    case SandboxAnswer::Cancel:
      due_.push_back({product_id, PurchaseOutcome::Cancelled, {}, "cancelled by the player"});
      break;
    case SandboxAnswer::Fail:
      due_.push_back({product_id, PurchaseOutcome::Failed, {}, "the payment was declined"});
      break;
  }
  return true;
}

bool SandboxStore::SettleDeferred() {
  std::vector<Order> orders = ReadOrders();
  // New orders are appended, so the first unpaid one is the oldest.
  const auto pending =
      std::find_if(orders.begin(), orders.end(), [](const Order& order) { return !order.paid; });
  if (pending == orders.end()) {
    return false;
  }
  pending->paid = true;
  const Order settled = *pending;
  WriteOrders(orders);
  QueueDelivery(settled);
  return true;
}

void SandboxStore::FinishTransaction(std::string_view transaction_id) {
  std::vector<Order> orders = ReadOrders();
  // A pending order is kept even when its id matches, since only a paid one can be finished. An
  // unknown or already finished id leaves the store unwritten.
  const auto finished = std::remove_if(orders.begin(), orders.end(), [&](const Order& order) {
    return order.paid && order.transaction_id == transaction_id;
  });
  if (finished == orders.end()) {
    return;
  }
  orders.erase(finished, orders.end());
  WriteOrders(orders);
}

void SandboxStore::Poll() {
  if (!initialized_announced_) {
    // Set before the call, so a listener that calls Initialize from inside it gets a fresh
    // announcement on the next poll.
    initialized_announced_ = true;
    if (listener_ != nullptr) {
      listener_->OnStoreInitialized();
    }
  }
  // Answers given from inside the listener wait for the next poll.
  std::deque<PurchaseUpdate> due;
  due.swap(due_);
  for (const PurchaseUpdate& update : due) {
    if (listener_ != nullptr) {
      listener_->OnPurchaseUpdated(update);
    }
  }
}

std::vector<std::string> SandboxStore::UnfinishedTransactionIds() const {
  std::vector<std::string> ids;
  for (const Order& order : ReadOrders()) {
    if (order.paid) {
      ids.push_back(order.transaction_id);
    }
  }
  return ids;
}

std::string SandboxStore::FormatUsDollars(double price) {
  if (!std::isfinite(price) || price < 0.0) {
    price = 0.0;
  }
  std::array<char, 32> digits{};
  const auto result =
      std::to_chars(digits.data(), digits.data() + digits.size(), price, std::chars_format::fixed, 2);
  return "$" + std::string(digits.data(), result.ptr);
}

const StoreProduct* SandboxStore::FindProduct(std::string_view product_id) const {
  const auto found = std::find_if(products_.begin(), products_.end(), [&](const StoreProduct& product) {
    return product.product_id == product_id;
  });
  return found == products_.end() ? nullptr : &*found;
}

std::vector<SandboxStore::Order> SandboxStore::ReadOrders() const {
  std::vector<Order> orders;
  const std::string text = orders_.GetString(kOrdersKey, "[]");
  // With exceptions off, broken text gives a discarded value, which is not an array and so takes
  // the error path below. A store without the key reads as an empty list.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_array()) {
    Log::Error("SandboxStore: the stored orders do not parse; none are delivered");
    return orders;
  }
  for (const nlohmann::json& entry : parsed) {
    if (!entry.is_object() || !entry.value("id", nlohmann::json()).is_string() ||
        !entry.value("product", nlohmann::json()).is_string() ||
        !entry.value("paid", nlohmann::json()).is_boolean()) {
      Log::Error("SandboxStore: a stored order is not readable; skipped");
      continue;
    }
    orders.push_back(
        {entry["id"].get<std::string>(), entry["product"].get<std::string>(), entry["paid"].get<bool>()});
  }
  return orders;
}

void SandboxStore::WriteOrders(const std::vector<Order>& orders) {
  // Started as an array so that an empty list is written as [] and not as null, which ReadOrders
  // would refuse.
  nlohmann::json list = nlohmann::json::array();
  for (const Order& order : orders) {
    list.push_back({{"id", order.transaction_id}, {"product", order.product_id}, {"paid", order.paid}});
  }
  orders_.SetString(kOrdersKey, list.dump());
}

std::string SandboxStore::NextTransactionId() {
  PreferenceTransaction transaction(orders_);
  // The first order takes 1, becomes "sandbox.1" and leaves 2 stored for the next.
  const int number = orders_.GetInt(kNextOrderKey, 1);
  orders_.SetInt(kNextOrderKey, number + 1);
  return "sandbox." + std::to_string(number);
}

void SandboxStore::QueueDelivery(const Order& order) {
  delivered_.insert(order.transaction_id);
  due_.push_back({order.product_id, PurchaseOutcome::Success, order.transaction_id, {}});
}

}  // namespace platform
