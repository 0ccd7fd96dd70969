#include "playerdata/GameServiceConnection.h"

#include "platform/core/Device.h"
#include "platform/http/HttpClient.h"
#include "platform/system/AppSettings.h"

namespace escape {
namespace {

struct Binding {
  std::shared_ptr<platform::HttpClient> client;
  GameServiceSettings settings;
};

Binding& State() {
  static Binding binding;
  return binding;
}

}  // namespace

GameServiceSettings GameServiceSettings::FromApp(const platform::AppSettings& settings,
                                                 const platform::Device& device) {
  return {settings.GameServiceHost(), device.ApplicationVersion(), settings.SigningConstant(),
          settings.ServiceToken(), settings.ClientId()};
}

void GameServiceConnection::Bind(std::shared_ptr<platform::HttpClient> client, GameServiceSettings settings) {
  State() = Binding{std::move(client), std::move(settings)};
}

void GameServiceConnection::Unbind() {
  State() = Binding{};
}

const std::shared_ptr<platform::HttpClient>& GameServiceConnection::Client() {
  return State().client;
}

const GameServiceSettings& GameServiceConnection::Settings() {
  return State().settings;
}

std::string GameServiceConnection::Url(std::string_view path) {
  return State().settings.host + std::string(path);
}

}  // namespace escape
