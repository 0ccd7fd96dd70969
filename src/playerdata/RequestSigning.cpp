/*
 * Builds the headers and the signature of a game-service request. The common headers come first;
 * Sign then gathers them with the body parameters, joins the values in key order, hashes the text
 * and adds the result as "sign". Keys decide the order but are not part of the hashed text.
 * Headers that should count must be set before signing, and the body must be made from the same
 * parameters that were signed.
 */
#include "playerdata/RequestSigning.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "framework/TimeTool.h"
#include "platform/core/Log.h"
#include "platform/system/Digest.h"
#include "platform/system/Guid.h"
#include "playerdata/GameServiceConnection.h"

namespace escape {
namespace {

bool IsLetters(std::string_view key) {
  return !key.empty() &&
         std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF.
char Folded(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Letters alphabetically with case ignored; on a tie the first differing letter puts lower case first.
bool KeyLess(const std::string& left, const std::string& right) {
  // When neither key is less in either direction, they differ at most in case, as "userId" and
  // "userid" do; the first differing letter then puts "userid" first.
  const auto folded = std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                                   [](char a, char b) { return Folded(a) < Folded(b); });
  const auto folded_back = std::lexicographical_compare(right.begin(), right.end(), left.begin(), left.end(),
                                                        [](char a, char b) { return Folded(a) < Folded(b); });
  if (folded || folded_back) {
    return folded;
  }
  // Identical keys reach left.end() and give false, as a sort's ordering requires of equal
  // elements.
  const auto differ = std::mismatch(left.begin(), left.end(), right.begin(), right.end());
  return differ.first != left.end() && std::islower(static_cast<unsigned char>(*differ.first)) != 0;
}

}  // namespace

platform::HttpHeaders RequestSigning::GetCommonHeaders() {
  return CommonHeaders(GameServiceConnection::Settings().client_id.Reveal(), GetLocalTimeStamp(),
                       platform::Guid::NewText());
}

platform::HttpHeaders RequestSigning::CommonHeaders(std::string_view client_id, std::int64_t timestamp,
                                                    std::string_view request_id) {
  platform::HttpHeaders headers;
  headers.Set("Content-Type", "application/json");
  headers.Set("clientId", client_id);
  headers.Set("timestamp", std::to_string(timestamp));
  headers.Set("requestId", request_id);
  // The same value as "clientId", but SignIgnoreHeader keeps this copy out of the signature.
  headers.Set("solt", client_id);
  return headers;
}

std::optional<std::string> RequestSigning::Sign(platform::HttpHeaders& headers, const SignParameters& param) {
  // "sign" is not among the ignored headers, so an existing one would be hashed as one more value.
  if (headers.Has("sign")) {
    platform::Log::Error("signed request: the headers are already signed");
    return std::nullopt;
  }
  const GameServiceSettings& settings = GameServiceConnection::Settings();
  std::optional<std::string> sign =
      Signature(settings.signing_constant.Reveal(), settings.client_id.Reveal(), headers, param);
  if (sign) {
    headers.Set("sign", *sign);
  }
  return sign;
}

std::optional<std::string> RequestSigning::Signature(std::string_view signing_constant,
                                                     std::string_view client_id,
                                                     const platform::HttpHeaders& headers,
                                                     const SignParameters& param) {
  std::vector<std::pair<std::string, std::string>> signing_map;
  const auto add = [&signing_map](const std::string& key, std::string value) {
    if (!IsLetters(key)) {
      platform::Log::Error("signed request: the key \"", key, "\" is not made of letters");
      return false;
    }
    // The comparison respects case, so "userId" and "userid" may both enter. Headers go in before
    // parameters, so a parameter named "timestamp" is refused when the common headers are present.
    const bool repeated = std::any_of(signing_map.begin(), signing_map.end(),
                                      [&key](const auto& entry) { return entry.first == key; });
    if (repeated) {
      platform::Log::Error("signed request: the key \"", key, "\" is given twice");
      return false;
    }
    signing_map.emplace_back(key, std::move(value));
    return true;
  };
  for (const auto& [key, value] : headers.Entries()) {
    // Ignored headers skip the letters check too, which "Content-Type" would fail because of its
    // hyphen.
    if (!SignIgnoreHeader(key) && !add(key, value)) {
      return std::nullopt;
    }
  }
  for (const auto& [key, value] : param) {
    if (!add(key, ValueText(value))) {
      return std::nullopt;
    }
  }
  // With the common headers and a parameter level = 5, the parts are the constant, the client id,
  // the client id again (from "clientId"), 5, the request id and the timestamp.
  return SHA256EncryptString(std::string(signing_constant) + "|" + std::string(client_id) + "|" +
                             GetDictionaryAsciiValue(std::move(signing_map)));
}

std::int64_t RequestSigning::GetLocalTimeStamp() {
  const double seconds = static_cast<double>(TimeTool::UtcNow().MillisecondsSince1970()) /
                         static_cast<double>(DateTime::kMillisecondsPerSecond);
  // In the default rounding mode, 1500 ms and 2500 ms both give 2.
  return static_cast<std::int64_t>(std::nearbyint(seconds));
}

std::string RequestSigning::GetSolt() {
  return GameServiceConnection::Settings().client_id.Reveal();
}

bool RequestSigning::SignIgnoreHeader(std::string_view key) {
  return key == "Content-Type" || key == "solt" || key == "client_secret" || key == "Authorization";
}

std::string RequestSigning::GetDictionaryAsciiValue(
    std::vector<std::pair<std::string, std::string>> params_map) {
  // Stability matters only for callers that pass repeated keys, whose values then keep their given
  // order; Signature has already refused repeats.
  std::stable_sort(params_map.begin(), params_map.end(),
                   [](const auto& left, const auto& right) { return KeyLess(left.first, right.first); });
  std::string joined;
  for (std::size_t index = 0; index < params_map.size(); ++index) {
    // An empty value still takes its place between separators: "a", "" and "b" give "a||b".
    if (index > 0) {
      joined += "|";
    }
    joined += params_map[index].second;
  }
  return joined;
}

std::string RequestSigning::SHA256EncryptString(std::string_view data) {
  return platform::Digest::Sha256Hex(data);
}

std::string RequestSigning::ValueText(const SignValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    return *text;
  }
  if (const auto* flag = std::get_if<bool>(&value)) {
    return *flag ? "true" : "false";
  }
  if (const auto* whole = std::get_if<std::int64_t>(&value)) {
    return std::to_string(*whole);
  }
  std::array<char, 64> buffer{};
  // Without a precision, to_chars writes the shortest text that reads back as the same double,
  // whatever the locale: 0.5 gives "0.5". The buffer has ample room for that form.
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::get<double>(value));
  return std::string(buffer.data(), written.ptr);
}

std::string RequestSigning::ToJsonBody(const SignParameters& param) {
  // The ordered type keeps the parameters in their given order, where plain json would sort them
  // by key.
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  for (const auto& [key, value] : param) {
    // Visiting the variant keeps JSON types: the number 5 is written as 5, not as "5".
    std::visit([&body, &key](const auto& v) { body[key] = v; }, value);
  }
  // dump() throws when a text is not valid UTF-8.
  return body.dump();
}

}  // namespace escape
