/*
 * Assembles the running game from the start-up context. Boot registers the component types, opens
 * the preference store, builds the boot scene, and then connects packages, configuration, UI and
 * network services before handing the start-up services to GameLoader. The boot scene's
 * AppInitManager later calls OnBootStart, which shows the loading screen and any warning about
 * saved progress. Several singletons hold callbacks or pointers set here, and the destructor takes
 * back those that would otherwise refer to objects this class owns.
 */
#include "startup/boot/GameStartup.h"

#include "adsanalytics/AdsComponentTypes.h"
#include "levelscene/EscapeLevelSceneComponentTypes.h"
#include "meta/failbanner/FailBannerComponentTypes.h"
#include "meta/giftui/GiftUIComponentTypes.h"
#include "meta/ui/MetaComponentTypes.h"

#include "framework/AudioManager.h"
#include "framework/AudioManagerSettings.h"
#include "framework/CameraManager.h"
#include "framework/ConfigManager.h"
#include "framework/FrameworkComponentTypes.h"
#include "framework/PrefsStorageManager.h"
#include "framework/QualityOptimize.h"
#include "framework/ui/LayerController.h"
#include "framework/ui/MessageBox.h"
#include "framework/ui/ScreenComponentTypes.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/VersionDisplay.h"
#include "levelscene/EscapeLevelSceneComponentTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/template/Resources.h"
#include "platform/template/TemplateInstantiator.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/NetworkInspectionManager.h"
#include "playerdata/UserLabelGetCountry.h"
#include "playerdata/UserLabelManager.h"
#include "playerdata/devtools/DevToolComponentTypes.h"
#include "playerdata/devtools/GMController.h"
#include "startup/boot/AppInitManager.h"
#include "startup/boot/GameServiceLink.h"
#include "startup/boot/GameStartUpServices.h"
#include "startup/boot/NetworkCheckLink.h"
#include "startup/boot/StartupComponentTypes.h"
#include "startup/home/PlayerManager.h"
#include "startup/package/ContentPackageController.h"
#include "startup/package/PackageTextAssetSource.h"
#include "startup/patch/PatchUpdateService.h"
#include "startup/sequence/GameLoader.h"
#include "startup/sequence/SceneLoading.h"

namespace escape {
namespace {

constexpr int kTweenCapacity = 500;
constexpr int kSequenceCapacity = 50;
constexpr const char* kCannotSaveMessage =
    "Your progress cannot be saved on this device. You can play, but it will be lost when the game closes.";
constexpr const char* kDamagedStoreMessage =
    "Your saved progress was damaged and could not be read. It has been kept aside, and the game starts "
    "anew.";

}  // namespace

GameStartup::GameStartup(AppStartUpContext context) : context_(std::move(context)) {}

// The body runs before the members are destroyed, so GameLoader and PrefsStorageManager let go of
// services_ and store_ while both still exist. The comparisons leave alone whatever someone else
// has set there since.
GameStartup::~GameStartup() {
  VersionDisplay::SetPackageVersionSource({});
  GMController::SetReloadGame({});
  if (GameLoader::HasInstance() && GameLoader::Instance().Services() == services_.get()) {
    GameLoader::Instance().SetServices(nullptr);
  }
  if (PrefsStorageManager::BoundStore() == store_) {
    PrefsStorageManager::Unbind();
  }
}

// With a packages directory "data", the package roots are "data/resources" and "data/streaming";
// the persistent directory is passed through unchanged, along with the build's version macro.
ContentPackageRoots GameStartup::PackageRoots(const std::filesystem::path& packages_dir,
                                              const std::filesystem::path& persistent_dir) {
  return {packages_dir / "resources", packages_dir / "streaming", persistent_dir, ESCAPE_VERSION};
}

// Works once per object: the flag is set before any work, so a second call, even one made during
// the first, returns at once.
void GameStartup::Boot() {
  if (booted_) {
    return;
  }
  booted_ = true;
  // Numbers are formatted through the classic locale everywhere: the global locale is left alone.
  platform::Log::SetEnabled(context_.keep_logging);
  // All component types are registered before the first game object is created and before
  // UIManager receives the templates.
  FrameworkComponentTypes::Register(context_.registry);
  ScreenComponentTypes::Register(context_.registry);
  StartupComponentTypes::Register(context_.registry);
  // The in-level HUD and its dialogs open on the layers of this UI root.
  AdsComponentTypes::Register(context_.registry);
  MetaComponentTypes::Register(context_.registry);
  GiftUIComponentTypes::Register(context_.registry);
  FailBannerComponentTypes::Register(context_.registry);
  EscapeLevelSceneComponentTypes::Register(context_.registry);
  DevToolComponentTypes::Register(context_.registry);
  OpenPreferenceStore();
  // Creates layers_, which is dereferenced further down to add the layer loader.
  MakeBootScene();

  ContentPackageController& packages = ContentPackageController::Instance();
  packages.Init(context_.packages, ContentPackageController::kLocalVersionFileRelativePath,
                context_.settings.PackageKey());
  // Reads through the controller, so it is made after Init and installed before GameLoader gets
  // the services that load the configuration.
  package_source_ = std::make_shared<PackageTextAssetSource>(packages);
  VersionDisplay::SetPackageVersionSource(
      [] { return ContentPackageController::Instance().VersionNumber(); });
  ConfigManager::SetTextSource(package_source_);
  UserLabelManager::InstallAsConfigPathReplacer();
  context_.tweens.SetCapacity(kTweenCapacity, kSequenceCapacity);
  QualityOptimize::Setup(context_.engine.GetDevice());
  GMController::SetReloadGame(&PlayerManager::ReloadGame);
  layers_->AddLayerLoader(UIManager::LayerLoader(context_.templates));
  UIManager::SetTemplates(&context_.templates);

  game_service_ = std::make_unique<GameServiceLink>(context_.engine, context_.settings);
  network_check_ = std::make_unique<NetworkCheckLink>(context_.engine, context_.settings);
  // The network state is asked through a callback, so each query gets the current answer rather
  // than the one at boot.
  patch_update_ = std::make_unique<PatchUpdateService>(
      context_.engine, packages, context_.settings.PatchStorageHost(), context_.packages.application_version,
      [] { return NetworkInspectionManager::Instance().IsHaveNetwork(); });
  services_ = std::make_unique<GameStartUpServices>(context_.seams);
  // The services keep a plain pointer, so patch_update_ must exist before this call and stay alive
  // while they use it.
  services_->SetPatchUpdate(patch_update_.get());
  GameLoader& loader = GameLoader::Instance();
  loader.SetServices(services_.get());
  // Only raises a flag, leaving the reload itself to whoever watches it. The lambda captures
  // nothing from this object and so does not depend on its lifetime.
  UserLabelGetCountry::Instance().SetCountryChangedHook([] { GameLoader::Instance().ReloadConfig().Set(); });
}

// Uses the store given in the context, or else opens the file named in the settings. If another
// process holds that file, an in-memory store takes its place: the game runs, but its progress
// ends with the process. Other exceptions from opening the file pass through to the caller.
void GameStartup::OpenPreferenceStore() {
  if (context_.store != nullptr) {
    store_ = context_.store;
  } else {
    try {
      owned_store_ = std::make_unique<platform::PreferenceStore>(context_.settings.PreferenceStoreFile());
    } catch (const platform::PreferenceStoreInUse& error) {
      platform::Log::Error("start-up: the preference store is in use by another process: ", error.what());
      owned_store_ = std::make_unique<platform::PreferenceStore>(platform::PreferenceStore::InMemory());
      // Needed because the in-memory replacement may itself accept writes; with the flag set,
      // CanSave answers false regardless.
      store_in_use_elsewhere_ = true;
    }
    store_ = owned_store_.get();
  }
  PrefsStorageManager::Bind(*store_);
  if (!CanSave()) {
    platform::Log::Error("start-up: the player's progress cannot be saved");
  }
  // A store that stops saving later (a full disk) tells the player once, like one that never could.
  store_->SetWriteFailureHandler([](const std::string&) { MessageBox::Create(kCannotSaveMessage, false); });
}

// A missing store or one held by another process settles the answer first. After that the can_save
// seam, when set, replaces the store's own IsWritable rather than adding to it.
bool GameStartup::CanSave() const {
  if (store_ == nullptr || store_in_use_elsewhere_) {
    return false;
  }
  return context_.seams.can_save ? context_.seams.can_save() : store_->IsWritable();
}

// Before Boot has created the services, the answer is "loading", the same value they start with.
std::string GameStartup::SceneName() const {
  return services_ ? services_->SceneName() : std::string("loading");
}

ConfigReloadFlag& GameStartup::ReloadConfig() {
  return GameLoader::Instance().ReloadConfig();
}

// Builds the cameras, the UI root and the sound manager before the AppInitManager object whose
// start opens the loading screen. Both cameras are kept across scene changes.
void GameStartup::MakeBootScene() {
  platform::Engine& engine = context_.engine;
  platform::GameObject& main_camera = engine.CreateObject("MainCamera");
  main_camera.SetSurvivesSceneChange(true);
  platform::GameObject& ui_camera = engine.CreateObject("UICamera");
  ui_camera.SetSurvivesSceneChange(true);
  CameraManager::Setup(*main_camera.AddComponent<platform::Camera>(),
                       *ui_camera.AddComponent<platform::Camera>());

  platform::GameObject& ui_root = engine.CreateObject("UIRoot");
  ui_root.AddComponent<platform::RectTransform>();
  ui_root.AddComponent<platform::Canvas>();
  auto* scaler = ui_root.AddComponent<platform::CanvasScaler>();
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetLetterbox(true);
  // A plain pointer to a component owned by the UI root object.
  layers_ = ui_root.AddComponent<LayerController>();

  // The shipped sound manager, with its pool and sound table, before anything asks for the manager.
  engine.CreateObject("AudioManager")
      .AddComponent<AudioManager>(AudioManagerSettings::LoadShipped(context_.templates.Assets().Root()));

  platform::GameObject& boot = engine.CreateObject("AppInitManager");
  // The callback is stored after the component is added but before its OnStart runs. It captures
  // this, so the GameStartup object must still exist when the start comes.
  boot.AddComponent<AppInitManager>()->SetOnStart([this] { OnBootStart(); });
}

// The basic UI values are set before the loading screen opens, and a message box is created only
// after that screen has been requested.
void GameStartup::OnBootStart() {
  UIManager::UpdateBasicValues(layers_->GetTransform());
  UIManager::LoadScene(SceneLoading::kTemplatePath, SceneLoading::kLayer);
  // At most one warning appears: being unable to save takes precedence over a damaged store that
  // was moved aside. CanSave is false for a null store, so the second branch can dereference
  // store_.
  if (!CanSave()) {
    MessageBox::Create(kCannotSaveMessage, false);
  } else if (!store_->MovedAsideFile().empty()) {
    MessageBox::Create(kDamagedStoreMessage, false);
  }
}

}  // namespace escape
