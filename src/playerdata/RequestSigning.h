#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/http/HttpHeaders.h"

namespace escape {

// A body parameter of a signed request: text, a whole or decimal number, or a Boolean.
using SignValue = std::variant<std::string, std::int64_t, double, bool>;
// In the order they are given; the body is their JSON object.
using SignParameters = std::vector<std::pair<std::string, SignValue>>;

// The signed layer's common headers and its "sign" header: the lower-case hex SHA-256 of the signing
// constant, the client id and the signed values ordered by key, joined by "|". Keys that enter the signature
// must be made of letters only, so their order is the same under any collation.
class RequestSigning {
 public:
  // "Content-Type", "clientId", "timestamp" (UTC now), "requestId" (a new GUID) and "solt", in this order.
  static platform::HttpHeaders GetCommonHeaders();
  static platform::HttpHeaders CommonHeaders(std::string_view client_id, std::int64_t timestamp,
                                             std::string_view request_id);
  // Adds "sign" after all other headers and gives it; nothing (logged) when a parameter repeats a signed
  // key, a signed key is not made of letters, or the headers are already signed.
  static std::optional<std::string> Sign(platform::HttpHeaders& headers, const SignParameters& param);
  // The "sign" value of the headers and parameters under the given constant and client id; the service side
  // checks a request with it. Nothing (logged) in the cases Sign refuses.
  static std::optional<std::string> Signature(std::string_view signing_constant, std::string_view client_id,
                                              const platform::HttpHeaders& headers,
                                              const SignParameters& param);

  // Device UTC seconds since 1970, rounded half to even.
  static std::int64_t GetLocalTimeStamp();
  static std::string GetSolt();
  static bool SignIgnoreHeader(std::string_view key);
  // The values ordered by key (letters by the alphabet, case ignored first, lower case first on a tie).
  static std::string GetDictionaryAsciiValue(std::vector<std::pair<std::string, std::string>> params_map);
  static std::string SHA256EncryptString(std::string_view data);

  static std::string ValueText(const SignValue& value);
  static std::string ToJsonBody(const SignParameters& param);
};

}  // namespace escape
