#pragma once

#include "platform/core/IFrameUpdater.h"
#include "platform/http/INetworkReachability.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class IHttpClient;

// Reachability as the hosts the game talks to answer it: every interval of real time a HEAD request goes to
// each host, and the device counts as online while the latest finished round had at least one answer (any
// HTTP status: the server was reached). Until the first round ends, and with no host at all, it answers
// reachable, since nothing says otherwise. The client must outlive it.
class HostReachability final : public INetworkReachability, public IFrameUpdater {
 public:
  static constexpr double kDefaultIntervalSeconds = 30;
  static constexpr std::chrono::milliseconds kConnectTimeout{2000};
  static constexpr std::chrono::milliseconds kTimeout{3000};

  // Hosts are scheme and authority without a trailing "/"; empty ones are dropped.
  HostReachability(IHttpClient& client, std::vector<std::string> hosts,
                   double interval_seconds = kDefaultIntervalSeconds);
  ~HostReachability() override;
  HostReachability(const HostReachability&) = delete;
  HostReachability& operator=(const HostReachability&) = delete;

  bool IsReachable() const override;
  void FrameUpdate(const Clock& clock) override;
  std::string UpdaterName() const override { return "host reachability"; }

 private:
  struct Round;

  void StartRound(double now);

  IHttpClient& client_;
  std::vector<std::string> hosts_;
  double interval_seconds_;
  double last_start_ = 0;
  bool has_started_ = false;
  bool reachable_ = true;
  // Shared with the completions, which may be delivered after this object is gone.
  std::shared_ptr<Round> round_;
};

}  // namespace platform
