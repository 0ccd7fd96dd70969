#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/IFrameUpdater.h"
#include "platform/store/IStoreService.h"

namespace platform {

class PreferenceStore;

// What the player answers on the sandbox's confirmation sheet; Defer stands for a payment the store accepts
// but settles later (a pending order).
enum class SandboxAnswer { Buy, Cancel, Fail, Defer };

// A store that takes no money, standing in for the phone's. A purchase waits for the player's answer (the
// confirmation sheet, or a test), and the answer reaches the listener on the next poll. Paid orders are kept
// in the given preference store under "SandboxStore." keys until finished, so an order paid just before the
// process died is delivered again after the next Initialize, as a real store does. Transaction ids are
// "sandbox." + an order number that never repeats. Main thread only.
class SandboxStore final : public IStoreService, public IFrameUpdater {
 public:
  // The orders' store must outlive this one.
  explicit SandboxStore(PreferenceStore& orders);

  void Initialize(std::vector<StoreProduct> products, IStoreListener* listener) override;
  bool IsInitialized() const override { return initialized_; }
  std::optional<std::string> GetPriceText(std::string_view product_id) const override;
  bool BeginPurchase(std::string_view product_id) override;
  void FinishTransaction(std::string_view transaction_id) override;
  void Poll() override;

  void FrameUpdate(const Clock&) override { Poll(); }
  std::string UpdaterName() const override { return "sandbox store"; }

  // The product whose purchase waits for the player's answer; null when none waits.
  const StoreProduct* AwaitingAnswer() const;
  // Answers the waiting purchase; false when none waits. Buy records the order as paid before anything is
  // delivered; Defer records it as pending.
  bool Answer(SandboxAnswer answer);
  // Settles the oldest pending order as paid (its success is delivered on the next poll); false when none.
  bool SettleDeferred();
  // Transaction ids of the orders paid but not finished, oldest first.
  std::vector<std::string> UnfinishedTransactionIds() const;

  // "$" and two decimals whatever the locale: 4.99 -> "$4.99", 2 -> "$2.00".
  static std::string FormatUsDollars(double price);

 private:
  struct Order {
    std::string transaction_id;
    std::string product_id;
    bool paid = false;
  };

  const StoreProduct* FindProduct(std::string_view product_id) const;
  std::vector<Order> ReadOrders() const;
  void WriteOrders(const std::vector<Order>& orders);
  std::string NextTransactionId();
  void QueueDelivery(const Order& order);

  PreferenceStore& orders_;
  std::vector<StoreProduct> products_;
  IStoreListener* listener_ = nullptr;
  bool initialized_ = false;
  bool initialized_announced_ = true;
  std::optional<std::size_t> awaiting_;
  std::deque<PurchaseUpdate> due_;
  // Orders handed to the listener in this run; delivered again only by a new process.
  std::set<std::string> delivered_;
};

}  // namespace platform
