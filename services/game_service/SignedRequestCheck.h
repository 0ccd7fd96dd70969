#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "GameServiceExchange.h"
#include "GameServiceSecrets.h"

namespace gameservice {

// Checks a signed request as the game service does: the client id and its "solt", the "sign" over the
// client id, time stamp, request id and the JSON body's parameters, a time stamp within the freshness window
// of the machine's clock, and a request id not seen before. Safe to call from several threads.
class SignedRequestCheck {
 public:
  static constexpr std::int64_t kFreshnessSeconds = 300;

  explicit SignedRequestCheck(GameServiceSecrets secrets);

  // Nothing when the request passes; its request id is then spent. A request that fails any other check does
  // not spend its id.
  std::optional<GameServiceRejection> Check(const GameServiceRequest& request, std::int64_t machine_now);

 private:
  std::optional<GameServiceRejection> CheckSign(const GameServiceRequest& request) const;
  bool SpendRequestId(const std::string& request_id, std::int64_t timestamp, std::int64_t machine_now);

  GameServiceSecrets secrets_;
  std::mutex mutex_;
  // Request id to its time stamp; kept only while the stamp is fresh, as an older one is refused as stale.
  std::map<std::string, std::int64_t> seen_ids_;
};

}  // namespace gameservice
