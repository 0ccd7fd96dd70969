#pragma once

#include <memory>

namespace platform {
class AppSettings;
class Engine;
class HttpClient;
}  // namespace platform

namespace escape {

// Binds the game-service requests to an HTTP client that the engine polls, for as long as it lives. Without a
// configured host nothing is bound: the server time, the player's country and the review mode stay unknown,
// and what waits for the server clock (the timed activities) does not start.
class GameServiceLink {
 public:
  GameServiceLink(platform::Engine& engine, const platform::AppSettings& settings);
  ~GameServiceLink();
  GameServiceLink(const GameServiceLink&) = delete;
  GameServiceLink& operator=(const GameServiceLink&) = delete;

  bool IsBound() const { return client_ != nullptr; }

 private:
  platform::Engine& engine_;
  std::shared_ptr<platform::HttpClient> client_;
};

}  // namespace escape
