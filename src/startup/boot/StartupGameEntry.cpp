/*
 * Runs the game inside the desktop host. Setup builds a chain in which later objects use earlier
 * ones: templates, settings and game service, optional simulated services, then the start-up,
 * which is booted before the report sections are attached. Shutdown freezes the report's values,
 * saves the player's records and takes the chain down from the start-up back to the game service.
 */
#include "startup/boot/StartupGameEntry.h"

#include "adsanalytics/devtools/GMBox.h"
#include "framework/ui/LayerContainer.h"
#include "framework/ui/LayerController.h"
#include "framework/ui/LayerControllerBase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/host/GameHost.h"
#include "platform/host/RunReport.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/system/AppSettings.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "startup/boot/DeveloperToolsKey.h"
#include "startup/boot/GameServiceEndpoint.h"
#include "startup/boot/GameStartup.h"
#include "startup/services/GameServices.h"

namespace escape {
namespace {

constexpr const char* kApplicationFolder = "escape";
// Layers are numbered up to the loading screen's 155 and the top pop-ups' 170; a little room above.
constexpr int kHighestLayer = 200;

// Lists the current container of each occupied layer in ascending layer order, from 0 up to and
// including kHighestLayer. Layers without a controller or a current container are left out, and
// before the layer controller exists the result is an empty array, not null.
nlohmann::json OpenScreens() {
  nlohmann::json screens = nlohmann::json::array();
  if (!LayerController::HasInstance()) {
    return screens;
  }
  const LayerController& layers = LayerController::Instance();
  for (int layer = 0; layer <= kHighestLayer; ++layer) {
    const LayerControllerBase* controller = layers.GetLayerController(layer);
    const LayerContainer* current = controller != nullptr ? controller->CurrentContainer() : nullptr;
    if (current != nullptr) {
      nlohmann::json screen = nlohmann::json::object();
      screen["layer"] = layer;
      screen["screen"] = current->GetGameObject().Name();
      screens.push_back(std::move(screen));
    }
  }
  return screens;
}

nlohmann::json ServicesReport(const GameServiceEndpoint& game_service) {
  return {{"game_service", game_service.Report()}};
}

}  // namespace

StartupGameEntry::StartupGameEntry(std::filesystem::path packages_folder, StartUpSeams seams,
                                   StartupServices services)
    : packages_folder_(std::move(packages_folder)), seams_(std::move(seams)), services_mode_(services) {}

StartupGameEntry::~StartupGameEntry() = default;

// The order matters: the instantiator needs the resources, the services need the instantiator and
// the settings, and the start-up takes references to nearly all of them.
void StartupGameEntry::Setup(platform::GameHost& host) {
  resources_ = std::make_unique<platform::Resources>(host.content_folder / "resources");
  instantiator_ = std::make_unique<platform::TemplateInstantiator>(host.engine, *resources_, registry_);
  platform::AppSettingsSearch search =
      platform::AppSettingsSearch::FromEnvironment(host.content_folder, kApplicationFolder);
  // The player's records live with the rest of the run's data unless the settings name a file.
  search.default_preference_file = host.data_folder / "preferences.db";
  // The loaded settings go into the endpoint, and everything after this reads them back from
  // there, so the services and the start-up work from the same settings as the game service.
  game_service_ = std::make_unique<GameServiceEndpoint>(
      platform::AppSettings::Load(search), seams_.start_game_service, host.engine.GetWallClock());
  const platform::AppSettings& settings = game_service_->Settings();
  // A copy is filled, so `seams_` keeps what the constructor was given.
  StartUpSeams seams = seams_;
  if (services_mode_ == StartupServices::SimulatedAndroid) {
    services_ =
        std::make_unique<GameServices>(host.engine, settings, host.data_folder, *instantiator_, *resources_);
    services_->FillSeams(seams);
  }
  // The two last values are the store and the logging switch: null opens the store file of the
  // settings, true keeps logging on.
  startup_ = std::make_unique<GameStartup>(AppStartUpContext{
      host.engine, host.tweens, registry_, *instantiator_, settings,
      GameStartup::PackageRoots(packages_folder_, host.data_folder / "packages"), seams, nullptr, true});
  // The flag belongs to the start-up, so the services can be connected only once that is
  // constructed; doing it ahead of Boot means they hold the flag before the start-up sequence
  // runs.
  if (services_) {
    services_->ConnectReloadFlag(startup_->ReloadConfig());
  }
  startup_->Boot();
  DeveloperToolsKey::Attach(host.engine, host.developer_key, settings.DeveloperTools());
  GMBox::SetAds(services_ ? &services_->Ads() : nullptr);
  report_ = &host.report;
  // The sections capture plain pointers and are evaluated whenever the report is built, so
  // Shutdown has to replace them before these objects go.
  GameStartup* startup = startup_.get();
  report_->AddSection("scene", [startup] { return nlohmann::json(startup->SceneName()); });
  report_->AddSection("open_screens", [] { return OpenScreens(); });
  const GameServiceEndpoint* game_service = game_service_.get();
  report_->AddSection("services", [game_service] { return ServicesReport(*game_service); });
}

// Does nothing before Setup, and nothing on a second call, because the first one leaves `startup_`
// null.
void StartupGameEntry::Shutdown() {
  if (!startup_) {
    return;
  }
  // The report may be built after the game is gone: its sections keep the values of the last frame.
  const nlohmann::json scene(startup_->SceneName());
  // Taken by value while the screens and the game service still exist; the replacement sections
  // below return these copies.
  const nlohmann::json screens = OpenScreens();
  const nlohmann::json services = ServicesReport(*game_service_);
  report_->RemoveSection("scene");
  report_->RemoveSection("open_screens");
  report_->RemoveSection("services");
  report_->AddSection("scene", [scene] { return scene; });
  report_->AddSection("open_screens", [screens] { return screens; });
  report_->AddSection("services", [services] { return services; });
  // The store is reached through the start-up and may be owned by it, so saving comes before the
  // reset.
  startup_->Store().Save();
  startup_.reset();
  // The developer box holds a pointer into the services' ads, so it is cleared before the services
  // are destroyed. The game service goes last because their HTTP clients talk to it.
  GMBox::SetAds(nullptr);
  services_.reset();
  game_service_.reset();
}

}  // namespace escape
