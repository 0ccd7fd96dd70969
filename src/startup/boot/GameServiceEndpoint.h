#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/system/AppSettings.h"
#include "startup/seam/ILocalGameService.h"

namespace escape {

// Which game service this run talks to: the host the settings name; else, unless the settings turn it off,
// a service started on this machine (its address then stands in the settings as the host); else none. Owns
// the started service: it must outlive every client of it.
class GameServiceEndpoint {
 public:
  GameServiceEndpoint(const platform::AppSettings& settings, const LocalGameServiceStarter& start,
                      const platform::WallClock& app_clock);
  ~GameServiceEndpoint();
  GameServiceEndpoint(const GameServiceEndpoint&) = delete;
  GameServiceEndpoint& operator=(const GameServiceEndpoint&) = delete;

  // The settings with the started service's host, when there is one.
  const platform::AppSettings& Settings() const { return settings_; }
  bool IsEmbedded() const { return local_ != nullptr; }

  // {host, embedded, synced, review_mode, nation}: what the run knows of the game service now.
  nlohmann::json Report() const;

 private:
  std::unique_ptr<ILocalGameService> local_;
  platform::AppSettings settings_;
};

}  // namespace escape
