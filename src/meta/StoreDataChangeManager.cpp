/*
 * Turns game happenings into stored counters. Bag changes and purchase successes arrive through
 * the listener that Init sets up, while interstitials, revives and prop buys are reported by
 * direct calls to the Add methods. Each path reads a counter from a DB record, adds through
 * SaturatedSum and writes it back, so the class holds no totals itself. Many facts are kept twice,
 * as a running count and as a daily one, and both must be raised together.
 */
#include "meta/StoreDataChangeManager.h"

#include <algorithm>

#include "framework/TimeTool.h"
#include "meta/GameDirectPurchaseRef.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/PurchaseType.h"
#include "playerdata/DB.h"
#include "playerdata/DBStoredRange.h"
#include "playerdata/GameProcess.h"
#include "playerdata/GameUser.h"
#include "playerdata/GiftCombination.h"
#include "playerdata/GiftNoAds.h"
#include "playerdata/GiftStalls.h"

namespace escape {

namespace {

// Key of the id list in DirectPurchaseIds whose members OnIAPBuySuccess counts as coin packs.
constexpr int kCoinPackTriggerType = 2;

}  // namespace

void StoreDataChangeManager::Init() {
  // Without this guard a second call would register the handlers again, and each spend or purchase
  // could be counted twice.
  if (is_listening_) {
    return;
  }
  is_listening_ = true;
  listener_.AddListen(this, &StoreDataChangeManager::OnPropCountChange);
  listener_.AddListen(this, &StoreDataChangeManager::OnIAPBuySuccess);
}

// Counts only falls in a prop's count. Going from 10 to 7 adds 3 to the amount spent; for money,
// hint and freeze props it also adds 1 to the number of uses, however large the fall. Energy has
// an amount but no use count here.
void StoreDataChangeManager::OnPropCountChange(const GameBag::PropCountChangeEvent& event) {
  // Gains and unchanged counts stop here, so spent below is above 0.
  if (event.NewCount() >= event.OldCount()) {
    return;
  }
  const int spent = event.OldCount() - event.NewCount();
  GiftStalls& stalls = DB::GiftStalls();
  GiftCombination& combination = DB::GiftCombination();
  switch (event.Type()) {
    case PropType::Money:
      stalls.SetDailyConsumeMoney(DBStoredRange::SaturatedSum(stalls.DailyConsumeMoney(), spent));
      combination.SetDailyUseGoldCoinTimes(
          DBStoredRange::SaturatedSum(combination.DailyUseGoldCoinTimes(), 1));
      break;
    case PropType::Energy:
      stalls.SetDailyConsumeEnergy(DBStoredRange::SaturatedSum(stalls.DailyConsumeEnergy(), spent));
      break;
    // StationPlus feeds the hint counters and UFO the freeze counters, here and in the two
    // prop-buy methods below; the three switches must keep the same pairing.
    case PropType::StationPlus:
      stalls.SetDailyUsedHintPropCount(DBStoredRange::SaturatedSum(stalls.DailyUsedHintPropCount(), spent));
      combination.SetDailyUsedHintPropTimes(
          DBStoredRange::SaturatedSum(combination.DailyUsedHintPropTimes(), 1));
      break;
    case PropType::UFO:
      stalls.SetDailyUsedFreezePropCount(
          DBStoredRange::SaturatedSum(stalls.DailyUsedFreezePropCount(), spent));
      combination.SetDailyUsedFreezePropTimes(
          DBStoredRange::SaturatedSum(combination.DailyUsedFreezePropTimes(), 1));
      break;
    default:
      break;
  }
}

// Records a purchase in widening detail: level, time and total for any user buy, then the
// coin-pack and special-prop counters for entries that carry a direct-purchase row.
void StoreDataChangeManager::OnIAPBuySuccess(const IAPBuySuccessEvent& event) {
  // Successes not marked as a user buy leave the last-bought level and time, as well as the
  // counts, untouched.
  if (!event.IsUserBuy()) {
    return;
  }
  GiftStalls& stalls = DB::GiftStalls();
  stalls.SetLastBoughtLevel(DB::GameUser().Level());
  stalls.SetLastBoughtTime(TimeTool::ToStringFull(TimeTool::Now()));
  stalls.SetInternalPurchaseTotalCount(DBStoredRange::SaturatedSum(stalls.InternalPurchaseTotalCount(), 1));
  const GameDirectPurchase* direct = event.GetStoreData().DirectPurchase();
  // An entry without a direct-purchase row, such as one holding only a gift, counts in the total
  // alone.
  if (direct == nullptr) {
    return;
  }
  const auto& ids = GameDirectPurchaseRef::Instance().DirectPurchaseIds();
  // The end check must come first, since the list is read through the iterator; with no list under
  // the key, nothing counts as a coin pack.
  if (const auto coin_packs = ids.find(kCoinPackTriggerType);
      coin_packs != ids.end() &&
      std::ranges::find(coin_packs->second, direct->Id) != coin_packs->second.end()) {
    stalls.SetInternalPurchaseGoldCoinBuyCount(
        DBStoredRange::SaturatedSum(stalls.InternalPurchaseGoldCoinBuyCount(), 1));
  }
  // Tested apart from the coin-pack list, so one purchase can raise both kinds of counter.
  if (direct->PurchaseType == static_cast<int>(PurchaseType::PropFreezeSpecial)) {
    stalls.SetBuyFreezePropDirectPurchaseCount(
        DBStoredRange::SaturatedSum(stalls.BuyFreezePropDirectPurchaseCount(), 1));
  } else if (direct->PurchaseType == static_cast<int>(PurchaseType::PropHintSpecial)) {
    stalls.SetBuyHintPropDirectPurchaseCount(
        DBStoredRange::SaturatedSum(stalls.BuyHintPropDirectPurchaseCount(), 1));
  }
}

void StoreDataChangeManager::AddInterstitialPlayCount(int count) {
  GiftStalls& stalls = DB::GiftStalls();
  // Set whatever the count is, so even a call with 0 marks an interstitial as played.
  DB::GameProcess().SetAlreadyPlayInterGameAd(true);
  stalls.SetInterstitialPlayCount(DBStoredRange::SaturatedSum(stalls.InterstitialPlayCount(), count));
  stalls.SetDailyInterstitialPlayCount(
      DBStoredRange::SaturatedSum(stalls.DailyInterstitialPlayCount(), count));
  // The no-ads offer keeps its own count in a separate record, so it has to be raised alongside
  // the two in GiftStalls.
  GiftNoAds& no_ads = DB::GiftNoAds();
  no_ads.SetPlayInterstitialSuccessCount(
      DBStoredRange::SaturatedSum(no_ads.PlayInterstitialSuccessCount(), count));
}

// The overall pair rises for every way of reviving, and the coin or ad pair on top of it. Two ad
// revives add 2 to the total, daily total, ad and daily ad counters; a way that is neither moves
// only the first two.
void StoreDataChangeManager::AddReviveCount(ReviveWay way, int count) {
  GiftStalls& stalls = DB::GiftStalls();
  stalls.SetReviveCount(DBStoredRange::SaturatedSum(stalls.ReviveCount(), count));
  stalls.SetDailyReviveCount(DBStoredRange::SaturatedSum(stalls.DailyReviveCount(), count));
  if (way == ReviveWay::GoldCoin) {
    stalls.SetGoldCoinReviveCount(DBStoredRange::SaturatedSum(stalls.GoldCoinReviveCount(), count));
    stalls.SetDailyGoldCoinReviveCount(DBStoredRange::SaturatedSum(stalls.DailyGoldCoinReviveCount(), count));
  } else if (way == ReviveWay::Ad) {
    stalls.SetAdReviveCount(DBStoredRange::SaturatedSum(stalls.AdReviveCount(), count));
    stalls.SetDailyAdReviveCount(DBStoredRange::SaturatedSum(stalls.DailyAdReviveCount(), count));
  }
}

// Counts props obtained by watching ads, for freeze, hint and energy; other types are ignored
// without a trace, so a new one needs its own case.
void StoreDataChangeManager::AddAdBuyPropCount(PropType type, int count) {
  GiftStalls& stalls = DB::GiftStalls();
  switch (type) {
    case PropType::UFO:
      stalls.SetAdBuyFreezePropCount(DBStoredRange::SaturatedSum(stalls.AdBuyFreezePropCount(), count));
      stalls.SetDailyAdBuyFreezePropCount(
          DBStoredRange::SaturatedSum(stalls.DailyAdBuyFreezePropCount(), count));
      break;
    case PropType::StationPlus:
      stalls.SetAdBuyHintPropCount(DBStoredRange::SaturatedSum(stalls.AdBuyHintPropCount(), count));
      stalls.SetDailyAdBuyHintPropCount(DBStoredRange::SaturatedSum(stalls.DailyAdBuyHintPropCount(), count));
      break;
    case PropType::Energy:
      stalls.SetAdBuyEnergyCount(DBStoredRange::SaturatedSum(stalls.AdBuyEnergyCount(), count));
      stalls.SetDailyAdBuyEnergyCount(DBStoredRange::SaturatedSum(stalls.DailyAdBuyEnergyCount(), count));
      break;
    default:
      break;
  }
}

// Mirrors AddAdBuyPropCount for props paid for in gold coins. It counts the props, not the price:
// coins leaving the bag are tallied by OnPropCountChange when the bag reports the fall.
void StoreDataChangeManager::AddUseGoldCoinBuyPropCount(PropType type, int count) {
  GiftStalls& stalls = DB::GiftStalls();
  switch (type) {
    case PropType::UFO:
      stalls.SetUseGoldCoinBuyFreezePropCount(
          DBStoredRange::SaturatedSum(stalls.UseGoldCoinBuyFreezePropCount(), count));
      stalls.SetDailyUseGoldCoinBuyFreezePropCount(
          DBStoredRange::SaturatedSum(stalls.DailyUseGoldCoinBuyFreezePropCount(), count));
      break;
    case PropType::StationPlus:
      stalls.SetUseGoldCoinBuyHintPropCount(
          DBStoredRange::SaturatedSum(stalls.UseGoldCoinBuyHintPropCount(), count));
      stalls.SetDailyUseGoldCoinBuyHintPropCount(
          DBStoredRange::SaturatedSum(stalls.DailyUseGoldCoinBuyHintPropCount(), count));
      break;
    case PropType::Energy:
      stalls.SetUseGoldCoinBuyEnergyCount(
          DBStoredRange::SaturatedSum(stalls.UseGoldCoinBuyEnergyCount(), count));
      stalls.SetDailyUseGoldCoinBuyEnergyCount(
          DBStoredRange::SaturatedSum(stalls.DailyUseGoldCoinBuyEnergyCount(), count));
      break;
    default:
      break;
  }
}

}  // namespace escape
