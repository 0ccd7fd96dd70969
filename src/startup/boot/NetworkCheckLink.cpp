/*
 * Feeds the network check and the shared message boxes with live answers for as long as the object
 * exists. The constructor either pins the device as offline or runs an HTTP client and a
 * reachability probe in the engine's Input phase, then hands hooks and box openers to process-wide
 * holders. The destructor empties those holders before it takes the updaters off the engine. Both
 * openers go through one helper, so a caller waiting for its callback gets it even when no box
 * appears.
 */
#include "startup/boot/NetworkCheckLink.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "adsanalytics/ads/GlobalModule.h"
#include "levelscene/hud/GameCommonMsgUI.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/http/HostReachability.h"
#include "platform/http/HttpClient.h"
#include "platform/system/AppSettings.h"
#include "playerdata/GameServiceConnection.h"
#include "playerdata/NetWorkTipBox.h"
#include "playerdata/NetWorkTipBoxDialog.h"
#include "playerdata/NetworkInspectionManager.h"

namespace escape {
namespace {

// The callback runs once the box has closed, or at once when the box cannot be placed.
template <typename Open>
void OpenOrCall(std::function<void()> callback, Open open) {
  // Held in a shared pointer because the box and the fallback below both need the same callback:
  // the box receives a copy of `call`, and a failed open still has it to run. An empty callback is
  // accepted and does nothing.
  auto shared = std::make_shared<std::function<void()>>(std::move(callback));
  const std::function<void()> call = [shared] {
    if (*shared) {
      (*shared)();
    }
  };
  if (!open(call)) {
    call();
  }
}

}  // namespace

NetworkCheckLink::NetworkCheckLink(platform::Engine& engine, const platform::AppSettings& settings)
    : engine_(engine) {
  NetworkInspectionHooks hooks;
  if (settings.ForceOffline()) {
    platform::Log::Warning("network: \"force_offline\" is set; the device counts as offline");
    hooks.is_reachable = [] { return false; };
  } else {
    // The host list is fixed here: the patch storage is asked in every case, the game service only
    // if its client is already bound at this moment.
    std::vector<std::string> hosts{settings.PatchStorageHost()};
    if (GameServiceConnection::Client() != nullptr) {
      hosts.push_back(GameServiceConnection::Settings().host);
    }
    client_ = std::make_unique<platform::HttpClient>();
    reachability_ = std::make_unique<platform::HostReachability>(*client_, std::move(hosts));
    engine_.AddUpdater(platform::FramePhase::Input, *client_);
    engine_.AddUpdater(platform::FramePhase::Input, *reachability_);
    // The hook holds a plain pointer to the probe, so it must be cleared before the probe is
    // destroyed.
    hooks.is_reachable = [reachability = reachability_.get()] { return reachability->IsReachable(); };
  }
  hooks.open_message_box = &GlobalModule::CreateMsgBoxDialog;
  NetworkInspectionManager::Instance().SetHooks(std::move(hooks));
  GlobalModule::SetMsgBoxOpener(
      [](const std::string& content, const std::string& title, std::function<void()> callback) {
        OpenOrCall(std::move(callback), [&](const std::function<void()>& on_close) {
          return GameCommonMsgUI::Create(content, title, on_close) != nullptr;
        });
      });
  NetWorkTipBox::SetOpener([](bool is_disable_games, std::function<void()> on_close) {
    OpenOrCall(std::move(on_close), [&](const std::function<void()>& call) {
      return NetWorkTipBoxDialog::Create(is_disable_games, call);
    });
  });
}

NetworkCheckLink::~NetworkCheckLink() {
  NetWorkTipBox::SetOpener({});
  GlobalModule::SetMsgBoxOpener({});
  if (NetworkInspectionManager::HasInstance()) {
    NetworkInspectionManager::Instance().SetHooks({});
  }
  // Null when the device was pinned offline; nothing was added to the engine then.
  if (reachability_ != nullptr) {
    engine_.RemoveUpdater(*reachability_);
    engine_.RemoveUpdater(*client_);
  }
}

}  // namespace escape
