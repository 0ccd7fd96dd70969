/*
 * Sends one-off requests through the bound HTTP client and logs how each ends. Request, Post and
 * Get only build a PendingRequest; nothing goes out until its Send passes the request to the
 * client. OnFinished then reduces the outcome to a response pointer and calls the callback.
 */
#include "playerdata/SeedHttpManager.h"

#include "platform/core/Log.h"
#include "platform/http/HttpClient.h"
#include "platform/http/UrlForLog.h"
#include "playerdata/GameServiceConnection.h"

namespace escape {

SeedHttpManager::PendingRequest SeedHttpManager::Request(std::string url, platform::HttpMethod method_type,
                                                         Callback callback) {
  // Logged before url is moved into the request, which leaves it unspecified.
  platform::Log::Info("====HTTPMgr.Request sUrl:", platform::UrlForLog(url));
  platform::HttpRequest request;
  request.method = method_type;
  request.url = std::move(url);
  return PendingRequest(std::move(request), std::move(callback));
}

SeedHttpManager::PendingRequest SeedHttpManager::Post(std::string url, Callback callback) {
  return Request(std::move(url), platform::HttpMethod::Post, std::move(callback));
}

SeedHttpManager::PendingRequest SeedHttpManager::Get(std::string url, Callback callback) {
  return Request(std::move(url), platform::HttpMethod::Get, std::move(callback));
}

void SeedHttpManager::PendingRequest::Send() const {
  const std::shared_ptr<platform::HttpClient>& client = GameServiceConnection::Client();
  // The callback does not run in this case, so a caller must not count on it to end a wait.
  if (!client) {
    GameServiceConnection::LogNotSent("====HTTPMgr.Request", request_.url);
    return;
  }
  // The closure holds its own copies, so the PendingRequest may be destroyed while the transfer
  // runs.
  client->Send(request_, [request = request_, callback = callback_](const platform::HttpResult& result) {
    OnFinished(request, result, callback);
  });
}

void SeedHttpManager::OnFinished(const platform::HttpRequest& request, const platform::HttpResult& result,
                                 const Callback& callback) {
  // Stays null unless the status is a success. It points into result, so a callback that needs the
  // response later must copy it before returning.
  const platform::HttpResponse* response = nullptr;
  switch (result.state) {
    case platform::HttpResultState::Finished:
      // Finished means only that an answer arrived: a 404 lands in the else branch, which logs the
      // body's size, not its text.
      if (result.response.IsSuccessStatus()) {
        platform::Log::Info("====HTTPMgr.Request finished Successfully");
        response = &result.response;
      } else {
        platform::Log::Warning("Request finished Successfully, but the server sent an error. Status Code: ",
                               result.response.status, "-", result.response.status_message, " Message: <",
                               result.response.body.size(), " bytes>");
      }
      break;
    case platform::HttpResultState::Failed:
      platform::Log::Error("Request Finished with Error! ",
                           result.error.empty() ? "No Exception" : result.error);
      break;
    case platform::HttpResultState::Aborted:
      platform::Log::Warning("Request Aborted!");
      break;
    case platform::HttpResultState::ConnectionTimedOut:
      platform::Log::Error("Connection Timed Out!");
      break;
    case platform::HttpResultState::ProcessingTimedOut:
      platform::Log::Error("Processing the request Timed Out!");
      break;
  }
  // Calling an empty std::function would throw, so a request without a callback is only logged.
  if (callback) {
    callback(request, response);
  }
}

}  // namespace escape
