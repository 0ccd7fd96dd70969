#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/EventListener.h"
#include "meta/home/PassiveMainSceneEntrance.h"

namespace escape {

class CustomButton;
class IAPBuySuccessEvent;
class IAPInitFinishedEvent;
class StoreData;

// The home icon offering the ad removal to a player who still sees ads and has been shown an interstitial.
class NoAdsEntrance final : public PassiveMainSceneEntrance {
 public:
  using Entries = std::vector<std::shared_ptr<StoreData>>;
  // The entries of the store's Ad row. Default: the catalogue's ad-removal offers.
  using AdRowSource = std::function<Entries()>;
  // Opens "Prefabs/GiftNoAdsDialog" on layer 140 with the entry, not auto-popped. Default: a log line.
  using DialogOpener = std::function<void(const std::shared_ptr<StoreData>&)>;

  static void SetAdRowSource(AdRowSource source) { AdRowSourceRef() = std::move(source); }
  static void SetDialogOpener(DialogOpener opener) { DialogOpenerRef() = std::move(opener); }

  // The entry with the smallest store id; null when there is none.
  static std::shared_ptr<StoreData> GetAdsStoreInfo();
  static bool IsUnlock();

  MainSceneEntranceType EntranceType() const override { return MainSceneEntranceType::NoAds; }
  void Init(ISceneMainContent& content) override;
  void SetActiveState(bool is_active) override;
  void OnClick();

 protected:
  void OnCreate() override;

 private:
  friend class HomeComponentTypes;

  static AdRowSource& AdRowSourceRef();
  static DialogOpener& DialogOpenerRef();
  void OnIAPInitFinished(const IAPInitFinishedEvent& event);
  void OnIAPBuySuccess(const IAPBuySuccessEvent& event);

  CustomButton* entrance_button_ = nullptr;
  ISceneMainContent* main_content_ = nullptr;
  std::shared_ptr<StoreData> ads_store_info_;
  EventListener event_listener_;
  bool is_click_registered_ = false;
};

}  // namespace escape
