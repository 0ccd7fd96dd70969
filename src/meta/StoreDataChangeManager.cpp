#include "meta/StoreDataChangeManager.h"

#include <algorithm>

#include "framework/TimeTool.h"
#include "meta/GameDirectPurchaseRef.h"
#include "meta/IAPBuySuccessEvent.h"
#include "meta/PurchaseType.h"
#include "playerdata/DB.h"
#include "playerdata/GameProcess.h"
#include "playerdata/GameUser.h"
#include "playerdata/GiftCombination.h"
#include "playerdata/GiftNoAds.h"
#include "playerdata/GiftStalls.h"

namespace escape {

namespace {

constexpr int kCoinPackTriggerType = 2;

}  // namespace

void StoreDataChangeManager::Init() {
  if (is_listening_) {
    return;
  }
  is_listening_ = true;
  listener_.AddListen(this, &StoreDataChangeManager::OnPropCountChange);
  listener_.AddListen(this, &StoreDataChangeManager::OnIAPBuySuccess);
}

void StoreDataChangeManager::OnPropCountChange(const GameBag::PropCountChangeEvent& event) {
  if (event.NewCount() >= event.OldCount()) {
    return;
  }
  const int spent = event.OldCount() - event.NewCount();
  GiftStalls& stalls = DB::GiftStalls();
  GiftCombination& combination = DB::GiftCombination();
  switch (event.Type()) {
    case PropType::Money:
      stalls.SetDailyConsumeMoney(stalls.DailyConsumeMoney() + spent);
      combination.SetDailyUseGoldCoinTimes(combination.DailyUseGoldCoinTimes() + 1);
      break;
    case PropType::Energy:
      stalls.SetDailyConsumeEnergy(stalls.DailyConsumeEnergy() + spent);
      break;
    case PropType::StationPlus:
      stalls.SetDailyUsedHintPropCount(stalls.DailyUsedHintPropCount() + spent);
      combination.SetDailyUsedHintPropTimes(combination.DailyUsedHintPropTimes() + 1);
      break;
    case PropType::UFO:
      stalls.SetDailyUsedFreezePropCount(stalls.DailyUsedFreezePropCount() + spent);
      combination.SetDailyUsedFreezePropTimes(combination.DailyUsedFreezePropTimes() + 1);
      break;
    default:
      break;
  }
}

void StoreDataChangeManager::OnIAPBuySuccess(const IAPBuySuccessEvent& event) {
  if (!event.IsUserBuy()) {
    return;
  }
  GiftStalls& stalls = DB::GiftStalls();
  stalls.SetLastBoughtLevel(DB::GameUser().Level());
  stalls.SetLastBoughtTime(TimeTool::ToStringFull(TimeTool::Now()));
  stalls.SetInternalPurchaseTotalCount(stalls.InternalPurchaseTotalCount() + 1);
  const GameDirectPurchase* direct = event.GetStoreData().DirectPurchase();
  if (direct == nullptr) {
    return;
  }
  const auto& ids = GameDirectPurchaseRef::Instance().DirectPurchaseIds();
  if (const auto coin_packs = ids.find(kCoinPackTriggerType);
      coin_packs != ids.end() &&
      std::ranges::find(coin_packs->second, direct->Id) != coin_packs->second.end()) {
    stalls.SetInternalPurchaseGoldCoinBuyCount(stalls.InternalPurchaseGoldCoinBuyCount() + 1);
  }
  if (direct->PurchaseType == static_cast<int>(PurchaseType::PropFreezeSpecial)) {
    stalls.SetBuyFreezePropDirectPurchaseCount(stalls.BuyFreezePropDirectPurchaseCount() + 1);
  } else if (direct->PurchaseType == static_cast<int>(PurchaseType::PropHintSpecial)) {
    stalls.SetBuyHintPropDirectPurchaseCount(stalls.BuyHintPropDirectPurchaseCount() + 1);
  }
}

void StoreDataChangeManager::AddInterstitialPlayCount(int count) {
  GiftStalls& stalls = DB::GiftStalls();
  DB::GameProcess().SetAlreadyPlayInterGameAd(true);
  stalls.SetInterstitialPlayCount(stalls.InterstitialPlayCount() + count);
  stalls.SetDailyInterstitialPlayCount(stalls.DailyInterstitialPlayCount() + count);
  GiftNoAds& no_ads = DB::GiftNoAds();
  no_ads.SetPlayInterstitialSuccessCount(no_ads.PlayInterstitialSuccessCount() + count);
}

void StoreDataChangeManager::AddReviveCount(ReviveWay way, int count) {
  GiftStalls& stalls = DB::GiftStalls();
  stalls.SetReviveCount(stalls.ReviveCount() + count);
  stalls.SetDailyReviveCount(stalls.DailyReviveCount() + count);
  if (way == ReviveWay::GoldCoin) {
    stalls.SetGoldCoinReviveCount(stalls.GoldCoinReviveCount() + count);
    stalls.SetDailyGoldCoinReviveCount(stalls.DailyGoldCoinReviveCount() + count);
  } else if (way == ReviveWay::Ad) {
    stalls.SetAdReviveCount(stalls.AdReviveCount() + count);
    stalls.SetDailyAdReviveCount(stalls.DailyAdReviveCount() + count);
  }
}

void StoreDataChangeManager::AddAdBuyPropCount(PropType type, int count) {
  GiftStalls& stalls = DB::GiftStalls();
  switch (type) {
    case PropType::UFO:
      stalls.SetAdBuyFreezePropCount(stalls.AdBuyFreezePropCount() + count);
      stalls.SetDailyAdBuyFreezePropCount(stalls.DailyAdBuyFreezePropCount() + count);
      break;
    case PropType::StationPlus:
      stalls.SetAdBuyHintPropCount(stalls.AdBuyHintPropCount() + count);
      stalls.SetDailyAdBuyHintPropCount(stalls.DailyAdBuyHintPropCount() + count);
      break;
    case PropType::Energy:
      stalls.SetAdBuyEnergyCount(stalls.AdBuyEnergyCount() + count);
      stalls.SetDailyAdBuyEnergyCount(stalls.DailyAdBuyEnergyCount() + count);
      break;
    default:
      break;
  }
}

void StoreDataChangeManager::AddUseGoldCoinBuyPropCount(PropType type, int count) {
  GiftStalls& stalls = DB::GiftStalls();
  switch (type) {
    case PropType::UFO:
      stalls.SetUseGoldCoinBuyFreezePropCount(stalls.UseGoldCoinBuyFreezePropCount() + count);
      stalls.SetDailyUseGoldCoinBuyFreezePropCount(stalls.DailyUseGoldCoinBuyFreezePropCount() + count);
      break;
    case PropType::StationPlus:
      stalls.SetUseGoldCoinBuyHintPropCount(stalls.UseGoldCoinBuyHintPropCount() + count);
      stalls.SetDailyUseGoldCoinBuyHintPropCount(stalls.DailyUseGoldCoinBuyHintPropCount() + count);
      break;
    case PropType::Energy:
      stalls.SetUseGoldCoinBuyEnergyCount(stalls.UseGoldCoinBuyEnergyCount() + count);
      stalls.SetDailyUseGoldCoinBuyEnergyCount(stalls.DailyUseGoldCoinBuyEnergyCount() + count);
      break;
    default:
      break;
  }
}

}  // namespace escape
