/*
 * Carries an offer from the buy button through the store to the grant. BuyProduct starts a
 * purchase and remembers its product; the store answers later through OnPurchaseUpdated, which
 * sends a success on to Grant. DeliverUnfinished feeds orders left over in the ledger into the
 * same Grant, so both routes share its checks. The catalogue has to be built before prices are
 * refreshed or orders delivered, because products and entries are looked up there.
 */
#include "meta/PurchaseService.h"

#include <vector>

#include "adsanalytics/track/TrackEvent.h"
#include "framework/EventSender.h"
#include "meta/GameStoreRef.h"
#include "meta/IAPBuyFailEvent.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/IAPInitFinishedEvent.h"
#include "meta/IPurchaseFeedback.h"
#include "meta/PurchaseLedger.h"
#include "meta/RewardManager.h"
#include "platform/core/Log.h"
#include "platform/store/IStoreService.h"
#include "playerdata/DB.h"
#include "playerdata/DBTransaction.h"
#include "playerdata/GameUser.h"

namespace escape {

PurchaseService::PurchaseService(platform::IStoreService& store, IPurchaseFeedback& feedback)
    : store_(store), feedback_(feedback) {}

PurchaseService::~PurchaseService() {
  if (store_asked_) {
    // The first RefreshPrices gave the store a pointer to this object; this call puts a null
    // listener in its place before the object goes.
    store_.Initialize({}, nullptr);
  }
}

void PurchaseService::RefreshPrices() {
  if (!store_asked_) {
    std::vector<platform::StoreProduct> products;
    for (const auto& entry : GameStoreRef::Instance().DictionaryStoreInfos()) {
      products.push_back({entry->ProductId(), entry->Stores().UsDollor});
    }
    // Set before the call, so that a RefreshPrices reached from inside it applies prices instead
    // of asking the store a second time.
    store_asked_ = true;
    store_.Initialize(std::move(products), this);
    return;
  }
  ApplyPrices();
}

void PurchaseService::ApplyPrices() {
  for (const auto& entry : GameStoreRef::Instance().DictionaryStoreInfos()) {
    // A product the store has no price text for keeps the price its entry already has.
    if (std::optional<std::string> price = store_.GetPriceText(entry->ProductId())) {
      entry->SetPrice(std::move(*price));
    }
  }
}

void PurchaseService::DeliverUnfinished() {
  for (const PurchaseLedger::Unfinished& order : PurchaseLedger::GetUnfinished()) {
    Grant(order.transaction_id, order.store_id, false);
  }
}

bool PurchaseService::BuyProduct(const StoreData& store_data) {
  if (!store_data.IsSellable()) {
    platform::Log::Error("PurchaseService: store ", store_data.Stores().Id, " is not for sale");
    return false;
  }
  feedback_.OpenWaiting();
  // One purchase at a time: while a product is awaited, the store is not even asked.
  if (awaiting_product_ || !store_.BeginPurchase(store_data.ProductId())) {
    platform::Log::Warning("PurchaseService: the purchase of ", store_data.ProductId(), " cannot start");
    feedback_.CloseWaiting();
    return false;
  }
  // Set only once the store has accepted, so a refused start leaves no product behind that would
  // block the next purchase.
  awaiting_product_ = store_data.ProductId();
  return true;
}

void PurchaseService::OnStoreInitialized() {
  // The price texts and the flag come before the event, so its listeners already read the store's
  // prices and find the service initialised.
  ApplyPrices();
  initialized_ = true;
  EventSender::ScheduleEvent<IAPInitFinishedEvent>(nullptr);
}

void PurchaseService::OnPurchaseUpdated(const platform::PurchaseUpdate& update) {
  // An empty awaiting_product_ equals no product id. An update for product B while A is awaited is
  // therefore handled as an order without a button, and A's waiting goes on.
  const bool answers_button = awaiting_product_ == update.product_id;
  if (answers_button) {
    awaiting_product_.reset();
    feedback_.CloseWaiting();
  }
  const GameStoreRef::Entry entry = GameStoreRef::Instance().GetStoreDataByProductId(update.product_id);
  switch (update.outcome) {
    case platform::PurchaseOutcome::Success:
      if (entry == nullptr) {
        // Still owed by the store; a later catalogue may know the product.
        platform::Log::Error("PurchaseService: a paid order for unknown product ", update.product_id,
                             " is kept");
        return;
      }
      Grant(update.transaction_id, entry->Stores().Id, answers_button);
      return;
    case platform::PurchaseOutcome::Pending:
      if (answers_button) {
        feedback_.ShowMessage(kPendingMessage);
      }
      return;
    case platform::PurchaseOutcome::Failed:
      platform::Log::Warning("PurchaseService: the purchase of ", update.product_id,
                             " failed: ", update.message);
      if (answers_button) {
        feedback_.ShowMessage(kFailureMessage);
      }
      // Failed and Cancelled both go on to the fail event below; a cancellation shows no message,
      // and a pending order posts no event because it may still succeed.
      break;
    case platform::PurchaseOutcome::Cancelled:
      break;
  }
  if (entry != nullptr) {
    EventSender::ScheduleEvent<IAPBuyFailEvent>(nullptr, std::shared_ptr<const StoreData>(entry));
  }
}

void PurchaseService::Grant(const std::string& transaction_id, int store_id, bool is_user_buy) {
  if (!PurchaseLedger::IsValidTransactionId(transaction_id)) {
    platform::Log::Error("PurchaseService: a success for store ", store_id,
                         " without a valid transaction id");
    return;
  }
  // The last run may have stopped after the commit but before the store was told, so the order is
  // finished again here without a second grant.
  if (PurchaseLedger::GetState(transaction_id) == PurchaseLedger::State::Granted) {
    platform::Log::Info("PurchaseService: order ", transaction_id, " was granted before; nothing more");
    store_.FinishTransaction(transaction_id);
    return;
  }
  const GameStoreRef::Entry entry = GameStoreRef::Instance().GetStoreDataById(store_id);
  if (entry == nullptr) {
    platform::Log::Error("PurchaseService: order ", transaction_id, " is for store ", store_id,
                         ", which the catalogue lacks; kept for later");
    return;
  }
  // Written before the transaction opens, so a stop during the grant leaves the order as paid,
  // where GetUnfinished finds it.
  PurchaseLedger::RecordPaid(transaction_id, store_id);
  {
    // The scope ends before the event and FinishTransaction, so the rewards, the granted mark and
    // the subscriber fields are committed before anyone hears of them.
    DBTransaction transaction;
    if (!RewardManager::Instance().DealWithRewardByDirectPurchase(*entry, transaction_id, {})) {
      // Nothing granted: the order stays owed and unfinished, so the store never keeps the money for it.
      platform::Log::Error("PurchaseService: order ", transaction_id, " for store ", store_id,
                           " granted nothing; it stays unfinished");
      return;
    }
    PurchaseLedger::MarkGranted(transaction_id, store_id);
    GameUser& user = DB::GameUser();
    // The first granted order alone records the player's level; later ones leave it unchanged.
    if (!user.IsSubscriber()) {
      user.SetIsSubscriber(true);
      user.SetFirstConsumptionLevel(user.Level());
    }
  }
  if (track_ != nullptr) {
    track_->LogEventAdRevenueOrIap(entry->Stores().UsDollor, true);
  }
  // The event shares ownership of the entry, so it stays readable even if the catalogue is rebuilt
  // before a listener runs.
  EventSender::ScheduleEvent<IAPBuySuccessEvent>(nullptr, std::shared_ptr<const StoreData>(entry),
                                                 is_user_buy, transaction_id);
  // Comes last: after a stop before this line the store can deliver the order again, and the
  // Granted branch above then merely finishes it.
  store_.FinishTransaction(transaction_id);
}

}  // namespace escape
