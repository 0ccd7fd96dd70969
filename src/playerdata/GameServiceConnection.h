#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/system/SecretText.h"

namespace platform {
class AppSettings;
class Device;
class HttpClient;
}  // namespace platform

namespace escape {

// What the game-service requests need from the settings file and the device.
struct GameServiceSettings {
  // Scheme and host without a trailing "/"; empty when not configured.
  std::string host;
  // Sent as "client-version" and compared with the versions under review.
  std::string application_version;
  platform::SecretText signing_constant;
  platform::SecretText service_token;
  platform::SecretText client_id;

  static GameServiceSettings FromApp(const platform::AppSettings& settings, const platform::Device& device);
};

// The HTTP client and settings every game-service request uses. Start-up binds them, or switches the
// connection off when the settings name no service; until then requests are made but never sent (with an
// error line, or an info line while switched off). Requests keep the client alive while they hold a transfer.
class GameServiceConnection {
 public:
  static void Bind(std::shared_ptr<platform::HttpClient> client, GameServiceSettings settings);
  static void SwitchOff();
  static void Unbind();
  static bool IsSwitchedOff();
  // The line for a request that found no client.
  static void LogNotSent(std::string_view sender, std::string_view url);

  // Null while unbound.
  static const std::shared_ptr<platform::HttpClient>& Client();
  static const GameServiceSettings& Settings();
  // The host followed by the path.
  static std::string Url(std::string_view path);
};

}  // namespace escape
