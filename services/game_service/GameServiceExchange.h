#pragma once

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/http/HttpHeaders.h"

namespace gameservice {

// One request as the service sees it, whatever the transport.
struct GameServiceRequest {
  std::string method;
  // Without the query.
  std::string path;
  // The first value of each query parameter, percent-decoded.
  std::map<std::string, std::string> query;
  platform::HttpHeaders headers;
  std::string body;
  std::string remote_address;
};

// The envelope codes beside 1 (success); each goes with the HTTP status of its answer.
enum class GameServiceError {
  BadServiceToken = 1001,
  BadSign = 1002,
  StaleTimestamp = 1003,
  ReusedRequestId = 1004,
  Malformed = 1005,
  UnknownClient = 1006,
  BadTimeFormat = 1007,
  BadDevKey = 1008,
  UnknownPath = 1404,
  MethodNotAllowed = 1405,
};

struct GameServiceRejection {
  GameServiceError error;
  std::string msg;

  int HttpStatus() const;
};

struct GameServiceAnswer {
  int status = 200;
  std::string body;

  // {code 1, msg "success", data, tag null}.
  static GameServiceAnswer Success(const nlohmann::json& data);
  // {code, msg, data null, tag null} with the rejection's HTTP status.
  static GameServiceAnswer Rejected(const GameServiceRejection& rejection);
};

}  // namespace gameservice
