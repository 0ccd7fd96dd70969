#pragma once

#include <memory>
#include <string>
#include <thread>

#include "GameServiceHandler.h"

namespace httplib {
class Server;
}

namespace gameservice {

// The game service over plain HTTP on 127.0.0.1, answering from a thread of its own until destroyed. Bodies
// over 64 KiB are refused; log lines name the method, the path, the status and a refusal's envelope, never
// the query.
class GameServiceServer {
 public:
  static constexpr std::size_t kMaxBodyBytes = 64 * 1024;

  // `port` 0: the system picks a free one. Throws std::runtime_error when it cannot listen.
  GameServiceServer(GameServiceSecrets secrets, GameServiceData data, ServiceClock clock, int port = 0);
  ~GameServiceServer();
  GameServiceServer(const GameServiceServer&) = delete;
  GameServiceServer& operator=(const GameServiceServer&) = delete;

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>": the game service host to put in the settings.
  std::string BaseUrl() const;
  GameServiceHandler& Handler() { return handler_; }

 private:
  GameServiceHandler handler_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace gameservice
