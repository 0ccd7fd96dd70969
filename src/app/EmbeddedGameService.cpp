/*
 * Starts the game service inside the app's own process and owns its server. Start loads the data,
 * then builds the server from the settings' secrets, that data and a clock; missing data or a
 * runtime error is logged and becomes null, so the app can go on without the service.
 */
#include "app/EmbeddedGameService.h"

#include <filesystem>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "platform/system/AppSettings.h"

namespace escape {

std::unique_ptr<ILocalGameService> EmbeddedGameService::Start(const platform::AppSettings& settings,
                                                              const platform::WallClock& app_clock) {
  const std::filesystem::path& named = settings.GameServiceData();
  // A path named in the settings wins over the one fixed at build time.
  std::optional<gameservice::GameServiceData> data = gameservice::GameServiceData::Load(
      named.empty() ? std::filesystem::path(ESCAPE_GAME_SERVICE_DATA) : named);
  if (!data) {
    platform::Log::Error("start-up: the embedded game service has no data; the game plays without it");
    return nullptr;
  }
  try {
    // The clock starts from whole seconds: 1500 ms becomes 1.
    return std::make_unique<EmbeddedGameService>(std::make_unique<gameservice::GameServiceServer>(
        gameservice::GameServiceSecrets::FromApp(settings), std::move(*data),
        gameservice::ServiceClock::MachineFrom(app_clock.UtcNowMilliseconds() / 1000)));
  } catch (const std::runtime_error& error) {
    platform::Log::Error("start-up: ", error.what(), "; the game plays without the game service");
    return nullptr;
  }
}

EmbeddedGameService::EmbeddedGameService(std::unique_ptr<gameservice::GameServiceServer> server)
    : server_(std::move(server)) {}

}  // namespace escape
