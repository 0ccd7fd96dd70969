#pragma once

#include <mutex>

#include "GameServiceData.h"
#include "GameServiceExchange.h"
#include "GameServiceSecrets.h"
#include "ServiceClock.h"
#include "SignedRequestCheck.h"

namespace gameservice {

// Answers the game's requests: GET "/common/time" (service token, "format"), POST
// "/utils/api/v1/getUserNation", POST "/utils/api/v1/getExamineVersions" (signed) and GET
// "/install_data/v4.0/<application id>" (dev key and device id). Every game-service request must carry
// "client-version". Answers are the envelope {code, msg, data, tag}, except the install data, which is the
// conversion data object itself as the attribution pull reads it. HEAD or GET "/" answers 200 with no body,
// for the game's reachability check. Safe to call from several threads.
class GameServiceHandler {
 public:
  GameServiceHandler(GameServiceSecrets secrets, GameServiceData data, ServiceClock clock);

  GameServiceAnswer Handle(const GameServiceRequest& request);
  static bool IsReachabilityProbe(const GameServiceRequest& request);
  // Later answers come from the new data (tests change the nation or the versions under review).
  void SetData(GameServiceData data);
  const ServiceClock& Clock() const { return clock_; }

 private:
  GameServiceAnswer ServerTime(const GameServiceRequest& request) const;
  GameServiceAnswer UserNation(const GameServiceRequest& request) const;
  GameServiceAnswer ExamineVersions(const GameServiceRequest& request);
  GameServiceAnswer InstallData(const GameServiceRequest& request) const;
  GameServiceData DataCopy() const;

  GameServiceSecrets secrets_;
  ServiceClock clock_;
  SignedRequestCheck signed_check_;
  mutable std::mutex data_mutex_;
  GameServiceData data_;
};

}  // namespace gameservice
