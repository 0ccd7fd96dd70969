/*
 * Starts one effect per coin setting asset and gathers their landings in a shared record. Each
 * effect's finish callback holds that record, so it lives until the last coin is done, and several
 * flights can overlap without mixing their counts. Land adds up the progress, plays the sound and
 * reports to the caller.
 */
#include "framework/pfx/CoinEffectManager.h"

#include "framework/AudioManager.h"
#include "framework/ExtendAction.h"
#include "framework/pfx/PfxBehaviour.h"
#include "framework/pfx/PfxDefine.h"
#include "framework/pfx/PfxManager.h"
#include "platform/core/Log.h"

namespace escape {

struct CoinEffectManager::Flight {
  int landed = 0;
  int counted = 0;
  int amount = 0;
  CoinFlyCallback callback;
};

CoinEffectManager& CoinEffectManager::Create() {
  if (instance_) {
    return *instance_;
  }
  instance_ = std::make_unique<CoinEffectManager>();
  if (PfxManager* pfx = PfxManager::Instance()) {
    pfx->PreloadPfx(PfxDefine::kCoinFly, kCoinCount, false);
  } else {
    platform::Log::Error("CoinEffectManager.Create: no effect manager, coins not preloaded");
  }
  // There must be kCoinCount entries, because Land recognizes the last coin by that number.
  instance_->coin_info_asset_types_ = {2, 3, 4, 5, 6};
  return *instance_;
}

void CoinEffectManager::CoinFly(platform::Vector3 start, platform::Vector3 end, int coin_amount,
                                CoinFlyCallback callback) {
  auto flight = std::make_shared<Flight>();
  flight->amount = coin_amount;
  flight->callback = std::move(callback);
  PfxManager* pfx = PfxManager::Instance();
  for (const int info_asset_type : coin_info_asset_types_) {
    PfxInfo info(PfxDefine::kCoinFly);
    if (pfx != nullptr) {
      info.Parent = platform::WeakHandle<platform::GameObject>(pfx->UiParent());
    }
    info.OriginPos = start;
    info.TargetPos = end;
    info.InfoAssetType = info_asset_type;
    info.OnFinish = [flight](PfxBehaviour&) { Land(*flight); };
    // A coin that cannot fly still counts, or the last landing would never come.
    if (pfx == nullptr || !pfx->Show(info)) {
      // This runs the callback before CoinFly returns.
      Land(*flight);
    }
  }
}

void CoinEffectManager::Land(Flight& flight) {
  ++flight.landed;
  if (AudioManager::HasInstance()) {
    AudioManager::Instance().PlaySound("CoinGet");
  }
  // Integer division loses the remainder, so the last landing sets the full amount: 23 coins are
  // reported as 4, 8, 12, 16 and then 23.
  flight.counted = flight.landed == kCoinCount ? flight.amount : flight.counted + flight.amount / kCoinCount;
  if (flight.callback.IsEmpty()) {
    return;
  }
  ExtendAction::InvokeSafe(flight.callback, CoinFlyCallbackValue{flight.landed, kCoinCount, flight.counted});
}

}  // namespace escape
