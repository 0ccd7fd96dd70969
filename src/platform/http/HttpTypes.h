#pragma once

#include "platform/http/HttpHeaders.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class HttpMethod { Get, Post, Put, Delete, Head };

std::string_view HttpMethodName(HttpMethod method);

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;
  // Sent in this order.
  HttpHeaders headers;
  std::string body;
  // The whole transfer, connection included; zero waits for ever.
  std::chrono::milliseconds timeout{60000};
  std::chrono::milliseconds connect_timeout{20000};
  // A larger response body fails the request instead of growing without bound.
  std::size_t max_body_bytes = 16 * 1024 * 1024;
};

enum class HttpResultState {
  // The server answered; see the status.
  Finished,
  Aborted,
  // Transport, protocol or local failure; see the error text.
  Failed,
  // No connection within the connect time-out.
  ConnectionTimedOut,
  // Connected, but the whole transfer took longer than the time-out.
  ProcessingTimedOut,
};

std::string_view HttpResultStateName(HttpResultState state);

struct HttpResponse {
  long status = 0;
  std::string status_message;
  HttpHeaders headers;
  // Empty for downloads, whose body went to the file.
  std::string body;

  bool IsSuccessStatus() const { return status >= 200 && status < 300; }
};

struct HttpResult {
  HttpResultState state = HttpResultState::Failed;
  // Meaningful when the state is Finished.
  HttpResponse response;
  std::string error;

  bool IsSuccess() const { return state == HttpResultState::Finished && response.IsSuccessStatus(); }
};

struct HttpProgress {
  std::uint64_t received_bytes = 0;
  // Zero while the size is unknown.
  std::uint64_t total_bytes = 0;
};

}  // namespace platform
