#pragma once

#include "framework/SingletonRegistry.h"
#include "platform/LocalHttpServer.h"
#include "platform/core/Engine.h"
#include "platform/http/HttpClient.h"
#include "playerdata/GameServiceConnection.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace escape::testing {

// An engine, a fake game service on 127.0.0.1 and the HTTP client polled by the engine, bound as the game
// service with dummy settings. Tick steps one scaled second; Pump lets answers arrive without moving time.
class GameServiceTestBed : public ::testing::Test {
 protected:
  static constexpr const char* kVersion = "1.0.5";

  GameServiceTestBed() {
    engine_.AddUpdater(platform::FramePhase::Input, *client_);
    GameServiceSettings settings;
    settings.host = server_.Url("");
    settings.application_version = kVersion;
    settings.signing_constant = platform::SecretText(std::string(36, '0'));
    settings.service_token = platform::SecretText("0123456789abcdef0123456789abcdef");
    settings.client_id = platform::SecretText("test-client");
    GameServiceConnection::Bind(client_, settings);
  }
  ~GameServiceTestBed() override {
    SingletonRegistry::ResetAll();
    // The destroyed managers' aborts are delivered and dropped.
    engine_.Step(0);
    engine_.RemoveUpdater(*client_);
    GameServiceConnection::Unbind();
  }

  // Steps frames without time until no transfer is left waiting for its completion, or `limit` frames ran.
  void Pump(int limit = 2000) {
    for (int round = 0; round < limit && client_->PendingCount() > 0; ++round) {
      client_->WaitForActivity(std::chrono::milliseconds(10));
      engine_.Step(0);
    }
  }
  // Until the server has received `count` requests in all.
  void PumpUntilHits(int count, int limit = 2000) {
    for (int round = 0; round < limit && hits_.load() < count; ++round) {
      client_->WaitForActivity(std::chrono::milliseconds(10));
      engine_.Step(0);
    }
  }
  // One scaled second, then the answers it caused. While the server holds its answers, only the frames that
  // deliver aborts run, so the client's own time-outs never come into play.
  void Tick() {
    engine_.Step(1.0);
    if (server_holds_answers_) {
      Settle();
    } else {
      Pump();
    }
  }
  // Two frames without time: enough to deliver aborted transfers.
  void Settle() {
    engine_.Step(0);
    engine_.Step(0);
  }

  // Declared before the client, so the client's connections close before the server stops.
  platform::testing::LocalHttpServer server_;
  std::shared_ptr<platform::HttpClient> client_ = std::make_shared<platform::HttpClient>();
  platform::Engine engine_;
  std::atomic<int> hits_{0};
  bool server_holds_answers_ = false;
};

}  // namespace escape::testing
