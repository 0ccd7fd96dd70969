/*
 * Finds out whether the network works by asking a list of hosts in rounds. FrameUpdate first
 * closes a round whose requests have all been answered and takes over its verdict, then starts the
 * next one once the interval has passed. Completions touch just the shared round; the public
 * answer changes in FrameUpdate.
 */
#include "platform/http/HostReachability.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/http/IHttpClient.h"

#include <algorithm>
#include <utility>

namespace platform {

struct HostReachability::Round {
  std::vector<HttpRequestId> requests;
  std::size_t answered = 0;
  bool any_reached = false;
  // Failures and timeouts count as answers too, so a round ends even when no host is reached.
  bool IsOver() const { return answered == requests.size(); }
};

HostReachability::HostReachability(IHttpClient& client, std::vector<std::string> hosts,
                                   double interval_seconds)
    : client_(client), hosts_(std::move(hosts)), interval_seconds_(interval_seconds) {
  std::erase_if(hosts_, [](const std::string& host) { return host.empty(); });
  if (hosts_.empty()) {
    Log::Info("reachability: no host to ask; the device counts as online");
  }
}

HostReachability::~HostReachability() {
  if (round_ != nullptr) {
    for (const HttpRequestId id : round_->requests) {
      client_.Abort(id);
    }
  }
}

bool HostReachability::IsReachable() const {
  return reachable_;
}

void HostReachability::FrameUpdate(const Clock& clock) {
  if (round_ != nullptr && round_->IsOver()) {
    if (reachable_ != round_->any_reached) {
      Log::Info("reachability: the device is ", round_->any_reached ? "online" : "offline");
    }
    reachable_ = round_->any_reached;
    round_.reset();
  }
  const double now = clock.RealTimeSinceStartup();
  // The interval runs from start to start: with 30 seconds and a round begun at 100, the next
  // begins at 130 or later, and not while one is still open.
  if (hosts_.empty() || round_ != nullptr || (has_started_ && now - last_start_ < interval_seconds_)) {
    return;
  }
  StartRound(now);
}

void HostReachability::StartRound(double now) {
  has_started_ = true;
  last_start_ = now;
  round_ = std::make_shared<Round>();
  for (const std::string& host : hosts_) {
    HttpRequest request;
    request.method = HttpMethod::Head;
    request.url = host + "/";
    request.connect_timeout = kConnectTimeout;
    request.timeout = kTimeout;
    // Weak, so a completion that arrives after the round is gone finds nothing to count.
    const std::weak_ptr<Round> round = round_;
    round_->requests.push_back(client_.Send(std::move(request), [round](const HttpResult& result) {
      if (const std::shared_ptr<Round> live = round.lock()) {
        ++live->answered;
        live->any_reached = live->any_reached || result.state == HttpResultState::Finished;
      }
    }));
  }
}

}  // namespace platform
