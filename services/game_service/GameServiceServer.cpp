#include "GameServiceServer.h"

#include <httplib.h>

#include <stdexcept>

#include "platform/core/Log.h"

namespace gameservice {
namespace {

GameServiceRequest FromHttp(const httplib::Request& http) {
  GameServiceRequest request;
  request.method = http.method;
  request.path = http.path;
  for (const auto& [name, value] : http.params) {
    request.query.emplace(name, value);
  }
  for (const auto& [name, value] : http.headers) {
    request.headers.Add(name, value);
  }
  request.body = http.body;
  request.remote_address = http.remote_addr;
  return request;
}

}  // namespace

GameServiceServer::GameServiceServer(GameServiceSecrets secrets, GameServiceData data, ServiceClock clock,
                                     int port)
    : handler_(std::move(secrets), std::move(data), std::move(clock)),
      server_(std::make_unique<httplib::Server>()) {
  server_->set_keep_alive_timeout(1);
  server_->set_payload_max_length(kMaxBodyBytes);
  // Small answers go out at once: with Nagle on, each waited for the client's delayed acknowledgement (about
  // 40 ms), long enough for the start-up's review-versions request to time out in fast frames.
  server_->set_tcp_nodelay(true);
  const auto answer = [this](const httplib::Request& http, httplib::Response& response) {
    const GameServiceRequest request = FromHttp(http);
    const GameServiceAnswer answered = handler_.Handle(request);
    response.status = answered.status;
    response.set_content(answered.body, "application/json");
    // The game's reachability check asks every 30 s; a line each time would bury the requests.
    if (GameServiceHandler::IsReachabilityProbe(request)) {
      return;
    }
    // A refusal's envelope says why, and holds nothing the client did not send.
    platform::Log::Info("game service: ", http.method, " ", http.path, " -> ", answered.status,
                        answered.status == 200 ? "" : " " + answered.body);
  };
  server_->Get(".*", answer);
  server_->Post(".*", answer);
  server_->Put(".*", answer);
  server_->Delete(".*", answer);
  server_->Patch(".*", answer);
  if (port == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
  } else if (server_->bind_to_port("127.0.0.1", port)) {
    port_ = port;
  }
  if (port_ <= 0) {
    throw std::runtime_error("game service: cannot listen on 127.0.0.1");
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop before the accept loop has started would be lost and the join would never return.
  while (!server_->is_running()) {
    std::this_thread::yield();
  }
}

GameServiceServer::~GameServiceServer() {
  server_->stop();
  thread_.join();
}

std::string GameServiceServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

}  // namespace gameservice
