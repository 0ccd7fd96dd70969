/*
 * Settles the game service once, at construction, by starting a local one or leaving the settings
 * as they came. Clients then read the outcome from Settings(), and Report() adds the live state of
 * the clock, review mode and country.
 */
#include "startup/boot/GameServiceEndpoint.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "playerdata/AppStoreReviewMode.h"
#include "playerdata/ServerDateTime.h"
#include "playerdata/UserLabelGetCountry.h"

namespace escape {
namespace {

// Returns null when a host is configured, the mode is Off, no starter is given, or the starter
// itself returns null. A configured host is checked first, so it wins even over Off.
std::unique_ptr<ILocalGameService> StartLocal(const platform::AppSettings& settings,
                                              const LocalGameServiceStarter& start,
                                              const platform::WallClock& app_clock) {
  if (!settings.GameServiceHost().empty()) {
    return nullptr;
  }
  if (settings.GameService() == platform::GameServiceMode::Off) {
    platform::Log::Info("start-up: the settings turn the embedded game service off");
    return nullptr;
  }
  if (!start) {
    return nullptr;
  }
  std::unique_ptr<ILocalGameService> local = start(settings, app_clock);
  if (local != nullptr) {
    platform::Log::Info("start-up: the embedded game service answers at ", local->BaseUrl());
  }
  return local;
}

}  // namespace

// Relies on local_ being declared before settings_: the second initialiser reads the service the
// first one started.
GameServiceEndpoint::GameServiceEndpoint(const platform::AppSettings& settings,
                                         const LocalGameServiceStarter& start,
                                         const platform::WallClock& app_clock)
    : local_(StartLocal(settings, start, app_clock)),
      settings_(local_ != nullptr ? settings.WithLocalGameService(local_->BaseUrl()) : settings) {}

GameServiceEndpoint::~GameServiceEndpoint() = default;

// The HasInstance checks come first so that a report does not create the singletons; without them
// nation is empty and synced is false.
nlohmann::json GameServiceEndpoint::Report() const {
  const std::string nation = UserLabelGetCountry::HasInstance() ? UserLabelGetCountry::CountryCode() : "";
  return {{"host", settings_.GameServiceHost()},
          {"embedded", IsEmbedded()},
          {"synced", ServerDateTime::HasInstance() && ServerDateTime::Instance().IsSynced()},
          {"review_mode", AppStoreReviewMode::IsOn()},
          {"nation", nation}};
}

}  // namespace escape
