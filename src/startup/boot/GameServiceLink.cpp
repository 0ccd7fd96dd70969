/*
 * Sets up the game service connection in the constructor, either switched off or bound to a new
 * client that the engine updates in its Input phase. The destructor undoes only what this link set
 * and what still stands.
 */
#include "startup/boot/GameServiceLink.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/system/AppSettings.h"
#include "playerdata/GameServiceConnection.h"

namespace escape {

GameServiceLink::GameServiceLink(platform::Engine& engine, const platform::AppSettings& settings)
    : engine_(engine) {
  if (settings.GameServiceHost().empty()) {
    platform::Log::Info("start-up: no game service host is set; the game plays without the server's time");
    GameServiceConnection::SwitchOff();
    return;
  }
  client_ = std::make_shared<platform::HttpClient>();
  engine_.AddUpdater(platform::FramePhase::Input, *client_);
  GameServiceConnection::Bind(client_, GameServiceSettings::FromApp(settings, engine_.GetDevice()));
}

GameServiceLink::~GameServiceLink() {
  if (client_ == nullptr) {
    if (GameServiceConnection::IsSwitchedOff()) {
      GameServiceConnection::Unbind();
    }
    return;
  }
  // Another client may have been bound since; its binding is left in place, while this link's own
  // updater is removed either way.
  if (GameServiceConnection::Client() == client_) {
    GameServiceConnection::Unbind();
  }
  engine_.RemoveUpdater(*client_);
}

}  // namespace escape
