#pragma once

#include <memory>

namespace platform {
class AppSettings;
class Engine;
class HttpClient;
class HostReachability;
}  // namespace platform

namespace escape {

// Gives the network check its answers for as long as it lives: the device's reachability (the game service or
// the patch storage answering, asked in the background; never with "force_offline" in the settings), the
// common message box of the no-network prompt and the retry box. Made after the game service is bound, so
// that its host is asked too.
class NetworkCheckLink {
 public:
  NetworkCheckLink(platform::Engine& engine, const platform::AppSettings& settings);
  ~NetworkCheckLink();
  NetworkCheckLink(const NetworkCheckLink&) = delete;
  NetworkCheckLink& operator=(const NetworkCheckLink&) = delete;

 private:
  platform::Engine& engine_;
  std::unique_ptr<platform::HttpClient> client_;
  std::unique_ptr<platform::HostReachability> reachability_;
};

}  // namespace escape
