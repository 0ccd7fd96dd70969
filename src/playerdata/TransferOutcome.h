#pragma once

#include <string_view>

#include "platform/http/HttpTypes.h"
#include "playerdata/ResultInfo.h"

namespace escape {

// How both request layers judge a finished transfer: the request state, and the error lines that name the
// request (URL without its query) and what went wrong. Answer bodies are never logged, only their size.
class TransferOutcome {
 public:
  static RequestState Judge(const platform::HttpResult& result, std::string_view url);
  // "HTTP Request: " + message, at error level when is_error.
  static void Debug(std::string_view message, bool is_error);
};

}  // namespace escape
