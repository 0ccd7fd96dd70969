/*
 * Lets curl parse a URL and puts it back together from its scheme, host, port and path alone. Part
 * turns each piece into a string, and the two deleters free the handle and curl's strings on every
 * way out.
 */
#include "platform/http/UrlForLog.h"

#include <curl/curl.h>

#include <memory>

namespace platform {
namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

struct CurlTextDeleter {
  void operator()(char* text) const { curl_free(text); }
};

std::string Part(CURLU* url, CURLUPart part) {
  char* raw = nullptr;
  // With flags 0 curl reports an unwritten port as an error, so it comes back empty.
  if (curl_url_get(url, part, &raw, 0) != CURLUE_OK || raw == nullptr) {
    return {};
  }
  const std::unique_ptr<char, CurlTextDeleter> text(raw);
  return text.get();
}

}  // namespace

std::string UrlForLog(std::string_view url) {
  const std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  // curl needs a terminated string, which a string_view does not promise.
  const std::string text(url);
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
    return "<unparsable url>";
  }
  std::string result = Part(parsed.get(), CURLUPART_SCHEME) + "://" + Part(parsed.get(), CURLUPART_HOST);
  const std::string port = Part(parsed.get(), CURLUPART_PORT);
  if (!port.empty()) {
    result += ":" + port;
  }
  return result + Part(parsed.get(), CURLUPART_PATH);
}

}  // namespace platform
