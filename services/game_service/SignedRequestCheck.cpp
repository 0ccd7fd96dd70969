/*
 * Decides whether a signed request is accepted, returning the first reason against it. Check goes
 * from the headers' presence and form to the signature, then to the age of the time stamp, and
 * spends the request id last. The signature is recomputed from the service's own secrets, three
 * headers and the parsed body, and compared with the one sent. The ids already spent are the one
 * state shared between calls, guarded by a mutex.
 */
#include "SignedRequestCheck.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "playerdata/RequestSigning.h"

namespace gameservice {
namespace {

constexpr std::size_t kMaxRequestIdLength = 64;

GameServiceRejection Malformed(std::string why) {
  return {GameServiceError::Malformed, "malformed request: " + std::move(why)};
}

// Accepts the text when all of it is one decimal number that fits 64 bits. Empty text, "12a", "
// 12", "+12" and an overflowing number give nothing.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

// The body's parameters as the client signed them; nothing when the body is not a flat JSON object of texts,
// numbers and Booleans.
std::optional<escape::SignParameters> BodyParameters(const std::string& body) {
  // Parsing runs without exceptions: bad JSON, an empty body included, yields a discarded value
  // that is not an object. The ordered type keeps the parameters in the order they were sent.
  const nlohmann::ordered_json document = nlohmann::ordered_json::parse(body, nullptr, false);
  if (!document.is_object()) {
    return std::nullopt;
  }
  escape::SignParameters parameters;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      parameters.emplace_back(key, value.get<std::string>());
    } else if (value.is_boolean()) {
      parameters.emplace_back(key, value.get<bool>());
    } else if (value.is_number_integer() &&
               !(value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX)) {
      // Unsigned values count as integers here, so those above INT64_MAX are excluded first.
      // 9223372036854775808 matches no branch and makes the body unusable instead of wrapping to a
      // negative number.
      parameters.emplace_back(key, value.get<std::int64_t>());
    } else if (value.is_number_float()) {
      parameters.emplace_back(key, value.get<double>());
    } else {
      // Null, arrays and nested objects end here and refuse the whole body, not just the one
      // parameter.
      return std::nullopt;
    }
  }
  return parameters;
}

}  // namespace

SignedRequestCheck::SignedRequestCheck(GameServiceSecrets secrets) : secrets_(std::move(secrets)) {}

std::optional<GameServiceRejection> SignedRequestCheck::Check(const GameServiceRequest& request,
                                                              std::int64_t machine_now) {
  // Once this loop has passed, the header reads below and in CheckSign can be dereferenced without
  // a test.
  for (const char* name : {"clientId", "timestamp", "requestId", "solt", "sign"}) {
    if (!request.headers.Has(name)) {
      return Malformed(std::string("the header \"") + name + "\" is missing");
    }
  }
  const std::string client_id = *request.headers.Get("clientId");
  // "solt" has to repeat the client id exactly; a difference in either gives the same answer.
  if (!MatchesSecret(client_id, secrets_.client_id) || *request.headers.Get("solt") != client_id) {
    return GameServiceRejection{GameServiceError::UnknownClient, "unknown clientId"};
  }
  const std::optional<std::int64_t> timestamp = WholeNumber(*request.headers.Get("timestamp"));
  if (!timestamp) {
    return Malformed("\"timestamp\" is not a whole number of seconds");
  }
  const std::string request_id = *request.headers.Get("requestId");
  if (request_id.empty() || request_id.size() > kMaxRequestIdLength) {
    return Malformed("\"requestId\" is empty or longer than 64 characters");
  }
  // The signature comes before age and reuse, so an unsigned or altered request can neither learn
  // about those nor use up an id.
  if (auto rejected = CheckSign(request)) {
    return rejected;
  }
  const std::int64_t age = machine_now - *timestamp;
  // The window is open on both sides and includes its ends: stamps 300 s old or 300 s ahead pass,
  // 301 s does not.
  if (age > kFreshnessSeconds || age < -kFreshnessSeconds) {
    return GameServiceRejection{GameServiceError::StaleTimestamp,
                                "timestamp is more than 300 seconds from the service's clock"};
  }
  // Must stay the last check, because it records the id as it tests it.
  if (!SpendRequestId(request_id, *timestamp, machine_now)) {
    return GameServiceRejection{GameServiceError::ReusedRequestId, "requestId was used before"};
  }
  return std::nullopt;
}

std::optional<GameServiceRejection> SignedRequestCheck::CheckSign(const GameServiceRequest& request) const {
  const std::optional<escape::SignParameters> parameters = BodyParameters(request.body);
  if (!parameters) {
    return Malformed("the body is not a JSON object of texts, numbers and Booleans");
  }
  // Just these three headers enter the signature. "solt" is not among them, and "sign" is the
  // value being checked.
  platform::HttpHeaders signed_headers;
  for (const char* name : {"clientId", "timestamp", "requestId"}) {
    signed_headers.Set(name, *request.headers.Get(name));
  }
  const std::optional<std::string> expected = escape::RequestSigning::Signature(
      secrets_.signing_constant.Reveal(), secrets_.client_id.Reveal(), signed_headers, *parameters);
  if (!expected) {
    return Malformed("a body parameter repeats a signed key or is not made of letters");
  }
  if (!MatchesSecret(*request.headers.Get("sign"), platform::SecretText(*expected))) {
    return GameServiceRejection{GameServiceError::BadSign, "sign does not match"};
  }
  return std::nullopt;
}

bool SignedRequestCheck::SpendRequestId(const std::string& request_id, std::int64_t timestamp,
                                        std::int64_t machine_now) {
  // Cleaning, lookup and insertion share one lock, so of two simultaneous requests with the same
  // id one alone succeeds.
  const std::lock_guard lock(mutex_);
  for (auto entry = seen_ids_.begin(); entry != seen_ids_.end();) {
    // Uses the same limit as the freshness check, so an id is dropped no sooner than its stamp
    // turns stale. A stamp of 1300 accepted at 1000 is kept until the clock passes 1600.
    entry = machine_now - entry->second > kFreshnessSeconds ? seen_ids_.erase(entry) : std::next(entry);
  }
  if (seen_ids_.contains(request_id)) {
    return false;
  }
  seen_ids_.emplace(request_id, timestamp);
  return true;
}

}  // namespace gameservice
