#pragma once

#include <memory>

#include "game_service/GameServiceServer.h"
#include "startup/seam/ILocalGameService.h"

namespace escape {

// The game service embedded in the app: the service's server on a free port of 127.0.0.1, with the secrets
// of the app's settings and the service's shipped data file, on the machine's clock set to the app's wall
// clock at the start.
class EmbeddedGameService final : public ILocalGameService {
 public:
  // Null (logged) when the data file cannot be read or no port can be had.
  static std::unique_ptr<ILocalGameService> Start(const platform::AppSettings& settings,
                                                  const platform::WallClock& app_clock);

  explicit EmbeddedGameService(std::unique_ptr<gameservice::GameServiceServer> server);
  std::string BaseUrl() const override { return server_->BaseUrl(); }

 private:
  std::unique_ptr<gameservice::GameServiceServer> server_;
};

}  // namespace escape
