#pragma once

#include <string_view>

#include "platform/system/SecretText.h"

namespace platform {
class AppSettings;
}

namespace gameservice {

// The values the service shares with the game: the same settings the client reads.
struct GameServiceSecrets {
  platform::SecretText signing_constant;
  platform::SecretText service_token;
  platform::SecretText client_id;
  platform::SecretText attribution_dev_key;

  static GameServiceSecrets FromApp(const platform::AppSettings& settings);
};

// Compares a sent value with a secret in time that does not depend on where they differ.
bool MatchesSecret(std::string_view sent, const platform::SecretText& secret);

}  // namespace gameservice
