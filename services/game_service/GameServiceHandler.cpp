/*
 * Routes a request to one of four answers or a refusal, cheapest tests first. Handle settles the
 * reachability probe and the install-data prefix, then matches the path, the method and
 * "client-version" before it picks an answer method. Each of those methods does its own credential
 * check, if it has one, and then builds its body from the clock or from a copy of the data. The
 * secrets and the clock stay as constructed, while the data can be replaced between requests and
 * is therefore read through DataCopy.
 */
#include "GameServiceHandler.h"

#include <nlohmann/json.hpp>

namespace gameservice {
namespace {

constexpr std::string_view kTimePath = "/common/time";
constexpr std::string_view kNationPath = "/utils/api/v1/getUserNation";
constexpr std::string_view kExamineVersionsPath = "/utils/api/v1/getExamineVersions";
// The closing slash is part of the prefix: "/install_data/v4.0" without it falls through to the
// exact paths and is refused as unknown.
constexpr std::string_view kInstallDataPrefix = "/install_data/v4.0/";
constexpr const char* kDefaultTimeFormat = "yyyyMMddHHmmss";

GameServiceAnswer Rejected(GameServiceError error, std::string msg) {
  return GameServiceAnswer::Rejected({error, std::move(msg)});
}

}  // namespace

// The secrets are copied into secrets_ first and moved into signed_check_ afterwards. Members are
// initialised in the order the header declares them, so secrets_ must stay declared before
// signed_check_, or it would copy from a moved-from value.
GameServiceHandler::GameServiceHandler(GameServiceSecrets secrets, GameServiceData data, ServiceClock clock)
    : secrets_(secrets),
      clock_(std::move(clock)),
      signed_check_(std::move(secrets)),
      data_(std::move(data)) {}

void GameServiceHandler::SetData(GameServiceData data) {
  const std::lock_guard lock(data_mutex_);
  data_ = std::move(data);
}

// Returns a whole copy so that the lock is held for the copy alone, not while an answer is built.
// A request already under way keeps the data it took when SetData runs.
GameServiceData GameServiceHandler::DataCopy() const {
  const std::lock_guard lock(data_mutex_);
  return data_;
}

bool GameServiceHandler::IsReachabilityProbe(const GameServiceRequest& request) {
  return request.path == "/" && (request.method == "HEAD" || request.method == "GET");
}

GameServiceAnswer GameServiceHandler::Handle(const GameServiceRequest& request) {
  // Comes first because the probe carries no "client-version" and "/" is not one of the known
  // paths; further down it would be refused.
  if (IsReachabilityProbe(request)) {
    return {200, ""};
  }
  // Branches off before the "client-version" test, so an install-data request is answered without
  // that header.
  if (request.path.starts_with(kInstallDataPrefix)) {
    if (request.method != "GET") {
      return Rejected(GameServiceError::MethodNotAllowed, "method not allowed");
    }
    return InstallData(request);
  }
  const bool is_time = request.path == kTimePath;
  const bool is_nation = request.path == kNationPath;
  const bool is_versions = request.path == kExamineVersionsPath;
  // The path is judged before the method: a PUT to an unlisted path gets 1404, a PUT to a listed
  // one 1405.
  if (!is_time && !is_nation && !is_versions) {
    return Rejected(GameServiceError::UnknownPath, "unknown path");
  }
  // The time is read with GET and the other two paths with POST, so a POST to "/common/time" gets
  // 1405.
  if (request.method != (is_time ? "GET" : "POST")) {
    return Rejected(GameServiceError::MethodNotAllowed, "method not allowed");
  }
  if (!request.headers.Has("client-version")) {
    return Rejected(GameServiceError::Malformed,
                    "malformed request: the header \"client-version\" is missing");
  }
  if (is_time) {
    return ServerTime(request);
  }
  if (is_nation) {
    return UserNation(request);
  }
  return ExamineVersions(request);
}

GameServiceAnswer GameServiceHandler::ServerTime(const GameServiceRequest& request) const {
  const std::optional<std::string> token = request.headers.Get("CommonServiceToken");
  // With no token configured every request is refused; otherwise an empty header would equal the
  // empty secret and pass.
  if (secrets_.service_token.IsEmpty() || !token || !MatchesSecret(*token, secrets_.service_token)) {
    return Rejected(GameServiceError::BadServiceToken, "invalid service token");
  }
  const auto format = request.query.find("format");
  // The default stands in for an absent "format" alone. A "format=" with no value reaches Format
  // as empty text, which gives nothing and so ends in BadTimeFormat.
  const std::optional<std::string> time = ServiceClock::Format(
      clock_.ReportedUtcSeconds(), format != request.query.end() ? format->second : kDefaultTimeFormat);
  if (!time) {
    return Rejected(GameServiceError::BadTimeFormat,
                    "unsupported time format: use yyyy, MM, dd, HH, mm and ss (at most 64 characters)");
  }
  return GameServiceAnswer::Success(*time);
}

GameServiceAnswer GameServiceHandler::UserNation(const GameServiceRequest& request) const {
  return GameServiceAnswer::Success(
      {{"ip", request.remote_address}, {"nation", DataCopy().NationFor(request.remote_address)}});
}

GameServiceAnswer GameServiceHandler::ExamineVersions(const GameServiceRequest& request) {
  // Freshness is measured on the machine's time, not the reported one: with an offset of one day
  // the reported time would be 86400 s away from the client's stamp, far beyond the 300 s window.
  if (auto rejected = signed_check_.Check(request, clock_.MachineUtcSeconds())) {
    return GameServiceAnswer::Rejected(*rejected);
  }
  return GameServiceAnswer::Success({{"versions", DataCopy().review_versions}});
}

GameServiceAnswer GameServiceHandler::InstallData(const GameServiceRequest& request) const {
  // "/install_data/v4.0/abc" leaves "abc". A further slash, as in "abc/def", is refused below, so
  // the id is a single path segment.
  const std::string application_id = request.path.substr(kInstallDataPrefix.size());
  const auto devkey = request.query.find("devkey");
  const auto device_id = request.query.find("device_id");
  if (application_id.empty() || application_id.find('/') != std::string::npos ||
      devkey == request.query.end() || device_id == request.query.end() || device_id->second.empty()) {
    return Rejected(GameServiceError::Malformed,
                    "malformed request: an application id, \"devkey\" and \"device_id\" are needed");
  }
  if (!MatchesSecret(devkey->second, secrets_.attribution_dev_key)) {
    return Rejected(GameServiceError::BadDevKey, "invalid devkey");
  }
  return {200, DataCopy().install_data.dump()};
}

}  // namespace gameservice
