/*
 * Takes the shared secrets from the app's settings and compares received values with them.
 */
#include "GameServiceSecrets.h"

#include "platform/system/AppSettings.h"

namespace gameservice {

GameServiceSecrets GameServiceSecrets::FromApp(const platform::AppSettings& settings) {
  return {settings.SigningConstant(), settings.ServiceToken(), settings.ClientId(),
          settings.AttributionDevKey()};
}

bool MatchesSecret(std::string_view sent, const platform::SecretText& secret) {
  const std::string& expected = secret.Reveal();
  // Unequal lengths set a bit at the start that nothing clears, so "ab" fails against "abc"
  // although both its letters match. The loop gathers differences instead of stopping at the
  // first.
  unsigned difference = sent.size() == expected.size() ? 0U : 1U;
  for (std::size_t index = 0; index < sent.size(); ++index) {
    const char other = index < expected.size() ? expected[index] : '\0';
    difference |=
        static_cast<unsigned>(static_cast<unsigned char>(sent[index]) ^ static_cast<unsigned char>(other));
  }
  return difference == 0;
}

}  // namespace gameservice
