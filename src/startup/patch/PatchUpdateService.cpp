/*
 * Sets up patch updating only when a usable host is configured, and takes it down again in the
 * reverse direction. The constructor leaves client_ and updater_ null when the host is empty or
 * the address is refused. The destructor and the probe test those pointers, so a disabled service
 * registers nothing and has nothing to undo.
 */
#include "startup/patch/PatchUpdateService.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "startup/package/ContentPackageController.h"
#include "startup/patch/ContentPackageUpdater.h"

namespace escape {

PatchUpdateService::PatchUpdateService(platform::Engine& engine, ContentPackageController& controller,
                                       std::string_view patch_host, std::string_view application_version,
                                       std::function<bool()> is_reachable)
    : engine_(engine), controller_(controller) {
  if (patch_host.empty()) {
    platform::Log::Info("patch update: no patch host in the settings; packages are not updated");
    return;
  }
  auto storage = PatchStorage::Make(patch_host, application_version);
  if (!storage) {
    return;
  }
  client_ = std::make_unique<platform::HttpClient>();
  engine_.AddUpdater(platform::FramePhase::Input, *client_);
  controller_.SetHttpClient(client_.get());
  updater_ = std::make_unique<ContentPackageUpdater>(controller_, *client_, std::move(*storage),
                                                     engine_.GetClock(), std::move(is_reachable));
}

PatchUpdateService::~PatchUpdateService() {
  if (!client_) {
    return;
  }
  // The controller may have gone with its scene object first.
  if (ContentPackageController::HasInstance() && &ContentPackageController::Instance() == &controller_) {
    controller_.SetHttpClient(nullptr);
  }
  // The client is still alive here, as members are destroyed only after this body. updater_,
  // declared last, then goes before the client it was built with.
  engine_.RemoveUpdater(*client_);
}

platform::ProgressTask PatchUpdateService::LoadVersionInfo() {
  return updater_ ? updater_->LoadVersionInfo() : platform::ProgressTask();
}

}  // namespace escape
