/*
 * Holds one process-wide connection: an HTTP client, its settings and a switched-off flag. Bind,
 * SwitchOff and Unbind each replace the whole state, so nothing from an earlier binding lingers;
 * the other methods read it.
 */
#include "playerdata/GameServiceConnection.h"

#include "platform/core/Device.h"
#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/http/UrlForLog.h"
#include "platform/system/AppSettings.h"

namespace escape {
namespace {

struct Binding {
  std::shared_ptr<platform::HttpClient> client;
  GameServiceSettings settings;
  bool switched_off = false;
};

Binding& State() {
  static Binding binding;
  return binding;
}

}  // namespace

GameServiceSettings GameServiceSettings::FromApp(const platform::AppSettings& settings,
                                                 const platform::Device& device) {
  // Filled by position, so the order must match the fields of GameServiceSettings.
  return {settings.GameServiceHost(), device.ApplicationVersion(), settings.SigningConstant(),
          settings.ServiceToken(), settings.ClientId()};
}

void GameServiceConnection::Bind(std::shared_ptr<platform::HttpClient> client, GameServiceSettings settings) {
  State() = Binding{std::move(client), std::move(settings)};
}

void GameServiceConnection::SwitchOff() {
  // Leaves no client, as Unbind does, but the flag makes LogNotSent report an unsent request as
  // information instead of an error.
  State() = Binding{nullptr, {}, true};
}

void GameServiceConnection::Unbind() {
  State() = Binding{};
}

bool GameServiceConnection::IsSwitchedOff() {
  return State().switched_off;
}

void GameServiceConnection::LogNotSent(std::string_view sender, std::string_view url) {
  if (IsSwitchedOff()) {
    platform::Log::Info(sender, " skipped, the game service is off: ", platform::UrlForLog(url));
  } else {
    platform::Log::Error(sender, " no HTTP client bound; not sent: ", platform::UrlForLog(url));
  }
}

// Refers to the shared state itself, so a later Bind or Unbind changes what the caller sees; copy
// the pointer to keep the client.
const std::shared_ptr<platform::HttpClient>& GameServiceConnection::Client() {
  return State().client;
}

const GameServiceSettings& GameServiceConnection::Settings() {
  return State().settings;
}

std::string GameServiceConnection::Url(std::string_view path) {
  // Joins the two as they stand, adding no slash between them.
  return State().settings.host + std::string(path);
}

}  // namespace escape
