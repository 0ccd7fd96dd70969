/*
 * Shapes every answer of the service as an HTTP status and a JSON body with the same four fields,
 * for success and rejection alike.
 */
#include "GameServiceExchange.h"

#include <nlohmann/json.hpp>

namespace gameservice {
namespace {

// The ordered type keeps the fields as written here; the plain one would sort them by name. dump
// throws if msg or data holds invalid UTF-8.
std::string Envelope(int code, const std::string& msg, const nlohmann::json& data) {
  return nlohmann::ordered_json{{"code", code}, {"msg", msg}, {"data", data}, {"tag", nullptr}}.dump();
}

}  // namespace

int GameServiceRejection::HttpStatus() const {
  switch (error) {
    case GameServiceError::BadServiceToken:
    case GameServiceError::BadSign:
    case GameServiceError::UnknownClient:
    case GameServiceError::BadDevKey:
      return 401;
    case GameServiceError::ReusedRequestId:
      return 409;
    case GameServiceError::UnknownPath:
      return 404;
    case GameServiceError::MethodNotAllowed:
      return 405;
    case GameServiceError::StaleTimestamp:
    case GameServiceError::Malformed:
    case GameServiceError::BadTimeFormat:
      return 400;
  }
  // Reached only by a value outside the cases above.
  return 400;
}

GameServiceAnswer GameServiceAnswer::Success(const nlohmann::json& data) {
  return {200, Envelope(1, "success", data)};
}

GameServiceAnswer GameServiceAnswer::Rejected(const GameServiceRejection& rejection) {
  // The enumerator's number goes out as the body's code, so renumbering the enum changes what
  // clients receive.
  return {rejection.HttpStatus(), Envelope(static_cast<int>(rejection.error), rejection.msg, nullptr)};
}

}  // namespace gameservice
