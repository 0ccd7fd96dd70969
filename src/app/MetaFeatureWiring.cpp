/*
 * Builds the objects behind the purchase, gift, pass, rating and notification features and
 * publishes raw pointers to them through static setters and singletons. Setup only prepares the
 * catalogue: its initialisation and the delivery of unfinished purchases wait for the
 * configuration load hooks. The engine drives the sandbox store, the review and the notification
 * queue as Input-phase updaters. Shutdown withdraws the updaters and the published pointers before
 * it destroys the purchase service, because the statics live longer than this object.
 */
#include "app/MetaFeatureWiring.h"

#include "framework/ConfigManager.h"
#include "framework/FrameworkComponentTypes.h"
#include "framework/ui/LayerController.h"
#include "framework/ui/ScreenComponentTypes.h"
#include "meta/GameDirectPurchaseRef.h"
#include "meta/GameStoreRef.h"
#include "meta/PassAndPiggyFeatures.h"
#include "meta/PurchaseService.h"
#include "meta/RewardManager.h"
#include "meta/failbanner/FailBannerControl.h"
#include "meta/gift/GiftManager.h"
#include "meta/giftui/GiftOffer.h"
#include "meta/notification/NotificationMessageManager.h"
#include "meta/rate/RateUsManager.h"
#include "meta/store/GameStoreListManager.h"
#include "meta/store/StoreBuyFlow.h"
#include "meta/store/StoreScrollView.h"
#include "meta/ui/MetaComponentTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/host/GameHost.h"
#include "platform/notifications/LocalNotificationQueue.h"
#include "platform/store/SandboxStore.h"
#include "platform/store/SandboxStoreSheet.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/devtools/GMController.h"

namespace escape {

MetaFeatureWiring::MetaFeatureWiring() = default;
MetaFeatureWiring::~MetaFeatureWiring() = default;

void MetaFeatureWiring::Setup(platform::GameHost& host, platform::PreferenceStore& orders,
                              TrackEvent* events) {
  host_ = &host;
  // The component types are registered before the instantiator is given the registry, so templates
  // can be resolved from its first use.
  FrameworkComponentTypes::Register(registry_);
  ScreenComponentTypes::Register(registry_);
  MetaComponentTypes::Register(registry_);
  resources_ = std::make_unique<platform::Resources>(host.content_folder / "resources");
  instantiator_ = std::make_unique<platform::TemplateInstantiator>(host.engine, *resources_, registry_);
  StoreScrollView::SetLoader(instantiator_.get());

  RewardManager::SetDisplay(&reward_display_);
  GameStoreListManager::Instance().SetPassState(&pass_sale_);
  // The callback captures this object, so Shutdown has to clear it.
  FailBannerControl::SetPassOnSale([this] { return pass_sale_.IsOpenAndNotBought(); });
  // The sandbox comes before the purchase service, which is built on a reference to it.
  sandbox_ = std::make_unique<platform::SandboxStore>(orders);
  host.engine.AddUpdater(platform::FramePhase::Input, *sandbox_);
  purchases_ = std::make_unique<PurchaseService>(*sandbox_, dialogs_);
  purchases_->SetTrack(events);
  StoreBuyFlow::SetServices(purchases_.get(), events);
  GiftOffer::SetServices({purchases_.get(), events});
  GiftManager::SetStoreReadiness(purchases_.get());
  PassAndPiggyFeatures::Wire(purchases_.get(), events);
  // The first hook is left empty. The last one initialises the store catalogue and only then runs
  // OnConfigurationLoaded, so prices are refreshed after the catalogue's Init.
  ConfigManager::SetLoadHooks({{},
                               [] { GameDirectPurchaseRef::Instance().Init(); },
                               [this] {
                                 GameStoreRef::Instance().Init();
                                 OnConfigurationLoaded();
                               }});

  host.engine.AddUpdater(platform::FramePhase::Input, review_);
  RateUsManager::Instance().SetServices(&review_, events);

  notifications_ = std::make_unique<platform::LocalNotificationQueue>(host.engine, host.data_folder);
  // The hook keeps a plain pointer to the queue without owning it, so it is valid only until the
  // queue is destroyed.
  GMController::SetAccountResetHook([queue = notifications_.get()] { queue->CancelAllNotifications(); });
  host.engine.AddUpdater(platform::FramePhase::Input, *notifications_);
  platform::GameObject& services = host.engine.CreateObject("MetaFeatureServices");
  // The manager must keep running when scenes change, so its object is kept out of scene clean-up.
  services.SetSurvivesSceneChange(true);
  services.AddComponent<NotificationMessageManager>(*notifications_, events);
  // Only a weak handle is kept: the object may be gone by Shutdown, and the handle then gives
  // null.
  services_object_ = services.Handle();

  // The sheet covers the screen above every layer while the sandbox asks the player.
  platform::GameObject& sheet =
      host.engine.CreateObject("SandboxStoreSheet", &LayerController::Instance().GetGameObject());
  sheet.AddComponent<platform::RectTransform>();
  sheet.AddComponent<platform::SandboxStoreSheet>(*sandbox_);
  sheet_object_ = sheet.Handle();
}

void MetaFeatureWiring::OnConfigurationLoaded() {
  // The first load delivers unfinished purchases and refreshes prices; a second or third load only
  // refreshes. The flag is set before the delivery, so a load triggered from within it would not
  // deliver again.
  if (!delivered_unfinished_) {
    delivered_unfinished_ = true;
    purchases_->DeliverUnfinished();
  }
  purchases_->RefreshPrices();
}

void MetaFeatureWiring::Shutdown() {
  // host_ doubles as the "is set up" mark, so a Shutdown without a Setup, or a repeated one, does
  // nothing.
  if (host_ == nullptr) {
    return;
  }
  platform::Engine& engine = host_->engine;
  // These objects carry components built on references to the queue and the sandbox, so they are
  // told to go before the updaters are withdrawn.
  for (platform::GameObject* object : {services_object_.Get(), sheet_object_.Get()}) {
    if (object != nullptr) {
      object->Destroy();
    }
  }
  // The engine was given references to these three, so they leave its list while they still exist.
  engine.RemoveUpdater(*notifications_);
  engine.RemoveUpdater(review_);
  engine.RemoveUpdater(*sandbox_);
  RateUsManager::Instance().SetServices(nullptr, nullptr);
  ConfigManager::SetLoadHooks({});
  StoreBuyFlow::SetServices(nullptr, nullptr);
  GiftOffer::SetServices({});
  GiftManager::SetStoreReadiness(nullptr);
  GMController::SetAccountResetHook({});
  PassAndPiggyFeatures::Wire(nullptr, nullptr);
  RewardManager::SetDisplay(nullptr);
  FailBannerControl::SetPassOnSale({});
  GameStoreListManager::Instance().SetPassState(nullptr);
  StoreScrollView::SetLoader(nullptr);
  // The store flow, gift and pass code held this pointer until the calls above cleared it, so the
  // reset has to come after them.
  purchases_.reset();
  host_ = nullptr;
}

}  // namespace escape
