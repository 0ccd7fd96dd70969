/*
 * Fetches a list of version texts from the game service and turns it into the app's review mode.
 * The signed request goes out through RequestsMgr, whose callback leaves the outcome in static
 * fields; a coroutine polls those fields and then hands AppStoreReviewMode one of three results.
 * The request has to be started before the wait: with none running, the wait ends at once and uses
 * what the fields hold, which is RequestFail on a fresh start.
 */
#include "playerdata/RemoteReviewModeLoader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "playerdata/AppStoreReviewMode.h"
#include "playerdata/GameServiceConnection.h"
#include "playerdata/RequestSigning.h"
#include "playerdata/RequestsMgr.h"

namespace escape {
namespace {

// The "versions" list of the reply's "data", or nothing when the reply has no readable list.
std::optional<std::vector<std::string>> ReadVersions(const std::string& body) {
  // With exceptions turned off, malformed or empty text parses to a discarded value, which
  // is_object() rejects below.
  const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
  // On a const json, operator[] needs the key to exist, so each contains() has to come before the
  // lookup it guards.
  if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object() ||
      !reply["data"].contains("versions")) {
    platform::Log::Warning("review versions: the answer holds no versions");
    return std::nullopt;
  }
  const nlohmann::json& versions = reply["data"]["versions"];
  // An empty array passes, since all_of holds for no elements; it then replaces an earlier list
  // and the check gives Off. A single number among the texts rejects the whole list.
  const bool is_text_list =
      versions.is_array() &&
      std::all_of(versions.begin(), versions.end(), [](const auto& item) { return item.is_string(); });
  if (!is_text_list) {
    platform::Log::Warning("review versions: \"versions\" is not a list of texts");
    return std::nullopt;
  }
  return versions.get<std::vector<std::string>>();
}

}  // namespace

void RemoteReviewModeLoader::RequestRemoteExamineVersions() {
  const SignParameters param;
  platform::HttpHeaders headers = RequestSigning::GetCommonHeaders();
  // Nothing is sent when signing fails, so OnCallback will not run for this call and both flags
  // are settled here.
  if (!RequestSigning::Sign(headers, param)) {
    response_ok_ = false;
    is_loading_ = false;
    return;
  }
  const auto http = RequestsMgr::Instance().Create(
      platform::HttpMethod::Post, GameServiceConnection::Url("/utils/api/v1/getExamineVersions"),
      &OnCallback);
  for (const auto& [name, value] : headers.Entries()) {
    http->AddHeader(name, value);
  }
  http->AddParameter(RequestSigning::ToJsonBody(param));
  http->AddCustomTimeout(kCustomTimeout);
  http->Send();
  is_loading_ = true;
}

void RemoteReviewModeLoader::OnCallback(const ResultInfo& result) {
  is_loading_ = false;
  if (result.State != RequestState::Success) {
    response_ok_ = false;
    if (result.Response) {
      platform::Log::Error("review versions: ", result.Response->status_message);
    }
    return;
  }
  // Any successful HTTP answer counts, whatever its code; one without a list keeps the list of an earlier
  // one.
  response_ok_ = true;
  if (auto versions = ReadVersions(result.Response ? result.Response->body : std::string())) {
    open_version_ = std::move(*versions);
  }
}

RemoteReviewModeLoader::ResultType RemoteReviewModeLoader::CheckContainCurrentVersion() {
  if (!response_ok_) {
    return ResultType::RequestFail;
  }
  if (open_version_.empty()) {
    return ResultType::Off;
  }
  // The match is on the whole text: with application version "1.2.0" the list must hold exactly
  // "android_1.2.0".
  const std::string current = "android_" + GameServiceConnection::Settings().application_version;
  return std::find(open_version_.begin(), open_version_.end(), current) != open_version_.end()
             ? ResultType::On
             : ResultType::Off;
}

platform::ProgressTask RemoteReviewModeLoader::WaitForReviewMode() {
  while (is_loading_) {
    co_yield 0.4f;
  }
  AppStoreReviewMode::Set(CheckContainCurrentVersion());
}

void RemoteReviewModeLoader::Reset() {
  is_loading_ = false;
  open_version_.clear();
  response_ok_ = false;
}

}  // namespace escape
