/*
 * Maps the end state of a transfer to the RequestState that callers act on. A success returns
 * silently; anything else first logs the URL and then a line with the cause.
 */
#include "playerdata/TransferOutcome.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/http/UrlForLog.h"

namespace escape {

void TransferOutcome::Debug(std::string_view message, bool is_error) {
  if (is_error) {
    platform::Log::Error("HTTP Request: ", message);
  } else {
    platform::Log::Info("HTTP Request: ", message);
  }
}

RequestState TransferOutcome::Judge(const platform::HttpResult& result, std::string_view url) {
  if (result.IsSuccess()) {
    return RequestState::Success;
  }
  Debug(platform::UrlForLog(url), true);
  switch (result.state) {
    // The server did reply here, but IsSuccess refused it. A 404 with a 12-byte body logs "Server
    // sent Error:404-Not Found-<12 bytes>" when that is its status message.
    case platform::HttpResultState::Finished:
      Debug("Server sent Error:" + std::to_string(result.response.status) + "-" +
                result.response.status_message + "-<" + std::to_string(result.response.body.size()) +
                " bytes>",
            true);
      return RequestState::Fail;
    case platform::HttpResultState::Failed:
      Debug("Error:" + (result.error.empty() ? std::string("No Exception") : result.error), true);
      return RequestState::Fail;
    // The one failure with a state of its own, so callers can tell an abort from a request that
    // went wrong.
    case platform::HttpResultState::Aborted:
      Debug("Request Aborted!", true);
      return RequestState::Aborted;
    case platform::HttpResultState::ConnectionTimedOut:
      Debug("Connection Timed Out!", true);
      return RequestState::Fail;
    case platform::HttpResultState::ProcessingTimedOut:
      Debug("Processing the request Timed Out!", true);
      return RequestState::Fail;
  }
  // Covers a state outside the listed cases, so that it still counts as a failure.
  Debug("Unknown error!", true);
  return RequestState::Fail;
}

}  // namespace escape
