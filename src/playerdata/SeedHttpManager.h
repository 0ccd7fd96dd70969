#pragma once

#include <functional>
#include <string>

#include "platform/http/HttpTypes.h"

namespace escape {

// Unmanaged requests with logging, for calls outside the game service (the install-attribution fetch). They
// go through the bound HTTP client; nothing retries them.
class SeedHttpManager {
 public:
  // The response only after a successful status; null after an error status, an error, an abort or a
  // time-out.
  using Callback =
      std::function<void(const platform::HttpRequest& request, const platform::HttpResponse* response)>;

  // A request made but not yet sent: the caller adds headers, then sends it once.
  class PendingRequest {
   public:
    PendingRequest(platform::HttpRequest request, Callback callback)
        : request_(std::move(request)), callback_(std::move(callback)) {}
    platform::HttpRequest& Request() { return request_; }
    // Nothing (logged) when no client is bound.
    void Send() const;

   private:
    platform::HttpRequest request_;
    Callback callback_;
  };

  static PendingRequest Request(std::string url, platform::HttpMethod method_type, Callback callback);
  static PendingRequest Post(std::string url, Callback callback);
  static PendingRequest Get(std::string url, Callback callback);

 private:
  static void OnFinished(const platform::HttpRequest& request, const platform::HttpResult& result,
                         const Callback& callback);
};

}  // namespace escape
