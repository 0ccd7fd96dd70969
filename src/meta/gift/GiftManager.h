#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/EventBase.h"
#include "framework/EventListener.h"
#include "framework/IEventSender.h"
#include "framework/OfferConfigRecords.h"
#include "framework/Singleton.h"
#include "meta/gift/GiftData.h"
#include "meta/gift/GiftPopConditions.h"
#include "meta/gift/GiftTypes.h"

namespace escape {

class IAPBuySuccessEvent;
class IAPInitFinishedEvent;
class IGiftDialogs;
class IStoreReadiness;

// The gift offers: the catalogue, which gift may pop at a trigger position, its dialog, the pop and take
// records, up to two store-priced gifts on the home screen with a countdown, and the price stall that picks
// the gifts in play. Every time is the device's local clock (TimeTool::Now); a day changes at local midnight.
// Every automatic pop calls its callback exactly once: when its dialog closes, or at once when nothing
// popped.
class GiftManager final : public Singleton<GiftManager>, public IEventSender {
 public:
  using Callback = std::function<void(bool)>;

  class GiftPurchaseSuccessEvent : public EventBase<std::shared_ptr<const StoreData>> {
   public:
    const StoreData& Config() const { return *Field1(); }
  };
  class GiftAutoPopEvent : public EventBase<GiftData> {
   public:
    const GiftData& Data() const { return Field1(); }
  };
  class GiftStallChangeEvent : public EventBase<> {};

  static constexpr std::size_t kMaxGiftsInMainScene = 2;
  static constexpr std::int64_t kSecondsPerHour = 3600;

  // Not owned; null: no dialog opens and every pop answers its callback with false.
  static void SetDialogs(IGiftDialogs* dialogs) { dialogs_ = dialogs; }
  // Not owned; read when Init first listens, since the store may have become ready before that.
  static void SetStoreReadiness(const IStoreReadiness* store) { store_ = store; }

  // At every configuration load; the first call also listens to purchases and to the store's start.
  void Init();
  // The upkeep of every home entry: stall decay, the daily counters, the combination and no-ads days.
  void RefreshData();
  // The first home entry ever only stamps the day; the first of each later day zeroes the daily counters.
  void ResetDailyPopConditionData();

  bool TryAutoPopGift(GiftTriggerPosition position);
  // True when a dialog opened; callback gets the dialog's taken flag, or false at once when nothing popped.
  bool TryAutoPopGift(GiftTriggerPosition position, Callback callback);
  // Opens the dialog of a known gift with no test and no record; null data answers false at once.
  void PopGift(const GiftData* data, Callback callback);
  // False (the callback called with false) when the dialog cannot open.
  bool CreateDialog(bool is_auto_pop, const GiftData& data, Callback callback);

  std::vector<const GameGift*> GetGiftConfigs(GiftTriggerPosition position);
  std::optional<GiftData> GetPopGift(GiftTriggerPosition position, const std::set<GiftType>& excluded);
  // The gift's data for a dialog; none when its store entry cannot sell it.
  std::optional<GiftData> MakeGiftData(const GameGift& gift, bool is_show_continue_time,
                                       std::int64_t start_show_time) const;

  bool IsMeetConditions(const GameGift& gift);
  bool CheckIAPInitialCompletion(const GameGift& gift) const;
  bool CheckGiftInValidTime(const GameGift& gift) const;
  bool CheckHasRemainingBuyCount(const GameGift& gift) const;
  bool CheckHasRemainingAutoPopCount(const GameGift& gift) const;
  bool CheckGiftInCooling(const GameGift& gift, int current_level) const;
  bool CheckMeetPopConditions(const GameGift& gift) { return pop_conditions_.CheckMeetPopConditions(gift); }
  bool IsIAPInitialized() const { return is_iap_initialized_; }

  void AddPopTime(const GameGift& gift);
  void AddPopLevel(const GameGift& gift, int current_level);
  void AddAutoPopCount(const GameGift& gift, int n);
  void AddBuyCount(const GameGift& gift, int n);

  // Null (logged) when there is no row.
  const GameGift* GetGiftConfig(int id) const;
  std::vector<const GameGift*> GetGiftConfig(GiftType type) const;
  std::vector<GiftData> GetFixedTypeGiftsData(GiftType type) const;
  // The catalogue's entry, logged when it is missing or carries no gift.
  std::shared_ptr<const StoreData> GetStoreInfo(int store_id) const;
  static GiftBuyType GetBuyType(const GameGift& gift);
  static int GetBuyCostGoldCoin(const GameGift& gift);
  static std::int64_t GetContinueTime(const GameGift& gift);

  // A price split at its number: the currency symbol, the number text and whether the symbol stands left.
  struct MoneyParts {
    std::string Symbol;
    std::string Number;
    bool SymbolOnLeft = true;
  };
  static MoneyParts MoneySplit(std::string_view origin_money);
  // The crossed-out old price: the price's number times `sale`, with two decimals, the symbol on its side;
  // "" for no price, the symbol and "0" (logged) when the number does not read.
  static std::string MoneyStrSale(std::string_view origin_money, float sale);

  bool AddGiftToMainScene(const GameGift& gift);
  std::int64_t GetStartShowTimeInMainScene(const GameGift& gift) const;
  std::vector<GiftData> GetGiftsInMainScene();
  void CheckGiftShowTimeEndInMainScene();
  void RemoveGiftFromMainScene(const GameGift& gift);

  // The bookkeeping of a taken gift; with is_pop_reward_dialog the items are granted and shown too.
  void PurchaseSuccess(bool is_pop_reward_dialog, const std::shared_ptr<const StoreData>& config,
                       std::string_view dill_id);
  void FreePurchaseSuccess(const GiftData& data);
  // False, nothing taken, when the player has fewer coins than the price (the dialog offers the coin shop).
  bool GoldCoinPurchaseSuccess(const GiftData& data);

  void InitStall();
  // Repairs and completes the stored stall state: a new player's default score, the clamps, the stamps. Runs
  // before every stall read and change.
  void SetDefaultData();
  int GetCurrentStall();
  const GameGiftStalls* GetGiftStallConfig();
  std::vector<int> GetGiftIdsByCurrentStall();
  int CalculateStall(int point) const;
  int CalculatePoint(int stall) const;
  void SetCurrentStall(int point, bool is_add);
  void UpStall(int point);
  // Each day without a purchase is charged once, by its rank in the no-buy streak.
  void DownStall();
  int GetReducePointByNoBuyDays(int no_buy_days);
  void StallDebugLog() const;

 private:
  bool AutoPopGift(GiftTriggerPosition position, const Callback& callback);
  void OnPurchaseSuccess(const IAPBuySuccessEvent& event);
  void OnIAPInitFinished(const IAPInitFinishedEvent& event);

  inline static IGiftDialogs* dialogs_ = nullptr;
  inline static const IStoreReadiness* store_ = nullptr;
  bool is_register_purchase_ = false;
  bool is_iap_initialized_ = false;
  EventListener subscriber_;
  GiftPopConditions pop_conditions_;
};

}  // namespace escape
