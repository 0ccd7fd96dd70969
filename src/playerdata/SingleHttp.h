#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/http/HttpClient.h"
#include "playerdata/ResultInfo.h"

namespace escape {

// One game-service request (keyed, or signed and sent once). It keeps one HTTP request for its whole life, so
// every re-send repeats the same URL, method, headers and body. Each send starts a new attempt; an attempt's
// completion is reported once, on a later frame, unless the attempt was abandoned (its time-out was already
// reported) or a newer attempt has started. Destroying the request aborts its transfer and drops the
// completion.
class SingleHttp : public std::enable_shared_from_this<SingleHttp> {
 public:
  using Callback = std::function<void(const ResultInfo&)>;

  static constexpr float kDefaultCustomTimeout = 100.0f;

  // Logs the URL (without its query) and adds "client-version".
  static std::shared_ptr<SingleHttp> Create(platform::HttpMethod type, std::string url, Callback callback);
  ~SingleHttp();
  SingleHttp(const SingleHttp&) = delete;
  SingleHttp& operator=(const SingleHttp&) = delete;

  // A header of the same name is replaced; ignored while a transfer is in flight.
  SingleHttp& AddHeader(std::string_view key, std::string_view value);
  SingleHttp& AddKey(std::string key);
  SingleHttp& AddTag(std::any tag);
  // The raw body, sent with every attempt.
  SingleHttp& AddParameter(std::string body);
  // Seconds, counted in the manager's one-second ticks.
  SingleHttp& AddCustomTimeout(float value);

  // Nothing while a transfer is in flight or no client is bound.
  void Send();
  // Aborts the transfer in flight; its completion reports Aborted.
  void ForceAbort();
  // Aborts the transfer in flight and swallows its completion, which still ends the attempt.
  void AbandonAttempt();
  // No more results reach anyone.
  void DropCallback() { callback_ = nullptr; }

  bool IsRequesting() const { return attempt_ != Attempt::Idle; }
  const std::string& Key() const { return key_; }
  // Copied into every result.
  const std::any& Tag() const { return tag_; }
  float CustomTimeout() const { return custom_timeout_; }
  platform::HttpMethod Type() const { return request_.method; }
  const platform::HttpRequest& Request() const { return request_; }

 private:
  enum class Attempt { Idle, InFlight, Abandoned };

  SingleHttp(platform::HttpMethod type, std::string url, Callback callback);
  void OnFinished(std::uint64_t attempt_number, const platform::HttpResult& result);

  std::string key_;
  std::any tag_;
  float custom_timeout_ = kDefaultCustomTimeout;
  platform::HttpRequest request_;
  Callback callback_;
  // Kept from the first send, so an abort always reaches the client that runs the transfer.
  std::shared_ptr<platform::HttpClient> client_;
  Attempt attempt_ = Attempt::Idle;
  std::uint64_t attempt_number_ = 0;
  platform::HttpRequestId transfer_ = 0;
};

}  // namespace escape
